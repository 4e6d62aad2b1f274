#pragma once
// Message boxes: one function taking text, title, icon and buttons, returning the button.
// A carriage return with line feed, or a lone carriage return, breaks a line.
// Tests and the scenario runner may replace the box with a handler of their own.

#include <QString>
#include <functional>

namespace quarvell {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { OK, Cancel, Yes, No, Retry };

struct MessageRequest {
  QString Text;   // line breaks already turned into "\n"
  QString Title;
  MsgIcon Icon;
  MsgButtons Buttons;
};

using MessageHandler = std::function<MsgResult(const MessageRequest&)>;

MsgResult ShowMessage(const QString& text, const QString& title, MsgIcon icon = MsgIcon::None,
                      MsgButtons buttons = MsgButtons::OK);

// Replaces how boxes are shown (nullptr restores the real box). Returns the previous handler.
MessageHandler SetMessageHandler(MessageHandler handler);

// "\r\n" and a lone "\r" become "\n".
QString NormalizeLineBreaks(const QString& text);

}  // namespace quarvell
