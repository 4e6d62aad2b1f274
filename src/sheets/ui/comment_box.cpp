#include "sheets/ui/comment_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTimer>

#include "platform/qt/control_characters.h"

namespace quarvell {

CommentBox::CommentBox(int limit, bool swallowEnter, QWidget* parent)
    : QPlainTextEdit(parent), limit_(limit), swallowEnter_(swallowEnter) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { KeepWithinLimit(); });
}

int CommentBox::Room() const {
  const QTextCursor cursor = textCursor();
  const int selected = cursor.selectionEnd() - cursor.selectionStart();
  return std::max(0, limit_ - (static_cast<int>(toPlainText().size()) - selected));
}

void CommentBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && swallowEnter_) return;  // the comment stays one line
  const bool inserts = enter || (!event->text().isEmpty() && event->text().at(0).isPrint() &&
                                 !(event->modifiers() & Qt::ControlModifier));
  if (inserts && Room() == 0) return;
  QPlainTextEdit::keyPressEvent(event);
}

void CommentBox::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  // After a mouse press has placed the cursor, so that the whole text stays selected.
  QTimer::singleShot(0, this, [this] { selectAll(); });
}

bool CommentBox::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void CommentBox::insertFromMimeData(const QMimeData* source) {
  // Line breaks go in (the stored comment makes blanks of them); other control characters
  // are left out.
  insertPlainText(WithoutControlCharacters(source->text(), true).left(Room()));
}

void CommentBox::KeepWithinLimit() {
  if (cutting_ || toPlainText().size() <= limit_) return;
  cutting_ = true;
  QTextCursor cursor(document());
  cursor.setPosition(limit_);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  cutting_ = false;
}

}  // namespace quarvell
