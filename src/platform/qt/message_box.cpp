/*
 * Shows a message box with a given icon, set of buttons and optional default, or passes the
 * request to an installed handler. Text line breaks are normalized first. Every call is counted,
 * and the enums are mapped to Qt values on the way in and back on the way out.
 */
#include "platform/qt/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace quarvell {
namespace {

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

// Counts every call, including those answered by a handler; MessagesShown reads it.
int& ShownCount() {
  static int shown = 0;
  return shown;
}

// MsgIcon::None, and any value not listed, map to NoIcon.
QMessageBox::Icon ToQt(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK:
      return QMessageBox::Ok;
    case MsgButtons::OKCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel:
      return QMessageBox::Retry | QMessageBox::Cancel;
  }
  // Any value not listed falls back to OK alone.
  return QMessageBox::Ok;
}

QMessageBox::StandardButton ToQt(MsgResult button) {
  switch (button) {
    case MsgResult::OK:
      return QMessageBox::Ok;
    case MsgResult::Cancel:
      return QMessageBox::Cancel;
    case MsgResult::Yes:
      return QMessageBox::Yes;
    case MsgResult::No:
      return QMessageBox::No;
    case MsgResult::Retry:
      return QMessageBox::Retry;
  }
  return QMessageBox::NoButton;
}

// `button` is the standard button that exec() returned.
MsgResult FromQt(int button, MsgButtons buttons) {
  switch (button) {
    case QMessageBox::Ok:
      return MsgResult::OK;
    case QMessageBox::Yes:
      return MsgResult::Yes;
    case QMessageBox::No:
      return MsgResult::No;
    case QMessageBox::Retry:
      return MsgResult::Retry;
    case QMessageBox::Cancel:
      return MsgResult::Cancel;
    default:
      break;
  }
  // Closed with Escape or the close box: the box's cancelling answer.
  switch (buttons) {
    case MsgButtons::OK:
      return MsgResult::OK;
    case MsgButtons::YesNo:
      return MsgResult::No;
    default:
      return MsgResult::Cancel;
  }
}

}  // namespace

// CR LF must be replaced first, or each pair would become two breaks. For example, "a\r\nb\rc"
// gives "a\nb\nc".
QString NormalizeLineBreaks(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QChar('\r'), QChar('\n'));
  return out;
}

MsgResult ShowMessage(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                      std::optional<MsgResult> defaultButton) {
  const MessageRequest request{NormalizeLineBreaks(text), title, icon, buttons, defaultButton};
  // Counted before the handler runs, so messages answered by a handler count too.
  ++ShownCount();
  if (Handler()) return Handler()(request);
  QMessageBox box(ToQt(icon), title, request.Text, ToQt(buttons), QApplication::activeWindow());
  box.setObjectName(QStringLiteral("MessageBox"));
  if (defaultButton) box.setDefaultButton(ToQt(*defaultButton));
  // The pressed button is mapped back, with Escape or the close box giving the cancelling answer.
  return FromQt(box.exec(), buttons);
}

int MessagesShown() { return ShownCount(); }

MessageHandler SetMessageHandler(MessageHandler handler) {
  MessageHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

}  // namespace quarvell
