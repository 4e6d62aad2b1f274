#include "widgets/ui/fast_line_list.h"

#include "widgets/ui/line_model.h"

namespace quarvell {

FastLineList::FastLineList(QWidget* parent) : QListView(parent), lines_(new LineModel(this)) {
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
