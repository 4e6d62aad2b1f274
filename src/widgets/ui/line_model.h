#pragma once
// The lines of the fast lists as an item model: a count and a source, each line's text made
// only when a view asks for it. FastLineList and FastLineCombo show it.

#include <QAbstractListModel>
#include <functional>

namespace quarvell {

class LineModel : public QAbstractListModel {
 public:
  // Gives the text of line `row`, 0 .. count - 1; it must stay valid until the lines are
  // set again.
  using LineSource = std::function<QString(int row)>;

  using QAbstractListModel::QAbstractListModel;

  void Set(int count, LineSource source);
  QString Text(int row) const;

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  int count_ = 0;
  LineSource source_;
};

}  // namespace quarvell
