#pragma once
// The clipboard viewer of the Tools menu: a small window of the program that shows the
// clipboard's text, read again each time the window becomes active.

#include <QWidget>

class QPlainTextEdit;

namespace quarvell {

class ClipboardViewer : public QWidget {
  Q_OBJECT

 public:
  // Shows the one viewer of the program, creating it when none is open.
  static ClipboardViewer* Open();

  QPlainTextEdit* txtClipboard = nullptr;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  ClipboardViewer();
  void Refresh();
};

}  // namespace quarvell
