#pragma once
// The pick-sheet comment box: several lines, at most kCommentLimit characters however the text
// comes in (typed, pasted or set), its whole text selected when it gets the focus, and Enter
// swallowed where the window keeps the comment on one line.

#include <QPlainTextEdit>

namespace quarvell {

class CommentBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  CommentBox(int limit, bool swallowEnter, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  int Room() const;  // characters that may still go in, in place of the selection
  void KeepWithinLimit();

  int limit_;
  bool swallowEnter_;
  bool cutting_ = false;
};

}  // namespace quarvell
