#include "widgets/ui/fast_line_list.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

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

void FastLineList::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  if (!(hasFocus() || viewport()->hasFocus()) || currentIndex().isValid()) return;
  // The mark as the current line's is drawn (the style's item focus frame).
  QStyleOptionFocusRect mark;
  mark.initFrom(this);
  mark.rect = FirstLineRect();
  mark.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Item;
  mark.backgroundColor = palette().color(QPalette::Base);
  QPainter painter(viewport());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

QRect FastLineList::FirstLineRect() const {
  if (count() > 0) return visualRect(lines_->index(0));
  // No line to measure: one as high as a line of one letter, across the list.
  QStyleOptionViewItem line;
  initViewItemOption(&line);
  line.features |= QStyleOptionViewItem::HasDisplay;
  line.text = QStringLiteral("X");
  const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), this);
  return QRect(0, 0, viewport()->width(), size.height());
}

}  // namespace quarvell
