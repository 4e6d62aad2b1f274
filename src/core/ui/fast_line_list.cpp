#include "core/ui/fast_line_list.h"

#include <QAbstractListModel>

namespace quarvell {

// The lines as a model: a count and a source, the text made when a role asks for it.
class FastLineList::Lines : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void Set(int count, LineSource source) {
    beginResetModel();
    count_ = count < 0 ? 0 : count;
    source_ = std::move(source);
    endResetModel();
  }
  QString Text(int row) const {
    return row >= 0 && row < count_ && source_ ? source_(row) : QString();
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Text(index.row());
  }

 private:
  int count_ = 0;
  LineSource source_;
};

FastLineList::FastLineList(QWidget* parent) : QListView(parent), lines_(new Lines(this)) {
  setModel(lines_);
  // Every line is as high and as wide as the first: the view measures one line, not all.
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { emit lineDoubleClicked(index.row()); });
}

void FastLineList::SetLines(int count, LineSource source) {
  lines_->Set(count, std::move(source));
  scrollToTop();
}

void FastLineList::clear() { SetLines(0, {}); }

int FastLineList::count() const { return lines_->rowCount({}); }

int FastLineList::currentRow() const {
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() : -1;
}

void FastLineList::setCurrentRow(int row) {
  if (row < 0 || row >= count()) {
    setCurrentIndex({});
    clearSelection();
    return;
  }
  setCurrentIndex(lines_->index(row));
}

QString FastLineList::LineText(int row) const { return lines_->Text(row); }

}  // namespace quarvell
