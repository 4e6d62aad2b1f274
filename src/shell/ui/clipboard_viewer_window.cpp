/*
 * Shows the clipboard's text, read-only, in a single top-level window that refreshes whenever it
 * is opened or activated.
 */
#include "shell/ui/clipboard_viewer_window.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/qt/clipboard.h"
#include "widgets/ui/program_icon.h"
#include "widgets/ui/window_helpers.h"

namespace quarvell {

ClipboardViewer* ClipboardViewer::Open() {
  // The QPointer drops to null once the viewer deletes itself on close, so the next Open builds a
  // fresh one. Otherwise the existing window is refreshed and brought forward.
  static QPointer<ClipboardViewer> viewer;
  if (!viewer) {
    viewer = new ClipboardViewer;
    CenterForm(viewer);
  }
  viewer->Refresh();
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return viewer;
}

ClipboardViewer::ClipboardViewer() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("ClipboardViewer"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Clipboard Viewer"));
  setWindowIcon(ProgramIcon());
  txtClipboard = new QPlainTextEdit(this);
  txtClipboard->setObjectName(QStringLiteral("txtClipboard"));
  txtClipboard->setReadOnly(true);
  txtClipboard->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtClipboard->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(txtClipboard);
  resize(560, 360);
}

void ClipboardViewer::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Refresh();
}

void ClipboardViewer::Refresh() {
  const QString text = ClipboardText();
  // Replacing the text only when it differs keeps the cursor and scroll position while the
  // clipboard is unchanged.
  if (txtClipboard->toPlainText() != text) txtClipboard->setPlainText(text);
}

}  // namespace quarvell
