/*
 * Serves a count of lines as a flat list model, each line's text made by the source only when a
 * view or Text asks for it.
 */
#include "widgets/ui/line_model.h"

namespace quarvell {

void LineModel::Set(int count, LineSource source) {
  beginResetModel();
  // A negative count gives an empty list.
  count_ = count < 0 ? 0 : count;
  source_ = std::move(source);
  endResetModel();
}

QString LineModel::Text(int row) const {
  return row >= 0 && row < count_ && source_ ? source_(row) : QString();
}

int LineModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count_; }

QVariant LineModel::data(const QModelIndex& index, int role) const {
  if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid()) return {};
  return Text(index.row());
}

}  // namespace quarvell
