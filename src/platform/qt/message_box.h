#pragma once
// Message boxes: one function taking text, title, icon and buttons, returning the button.
// A carriage return with line feed, or a lone carriage return, breaks a line.
// Tests and the scenario runner may replace the box with a handler of their own.

#include <QString>
#include <functional>
#include <optional>

namespace quarvell {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { OK, Cancel, Yes, No, Retry };

struct MessageRequest {
  QString Text;  // line breaks already turned into "\n"
  QString Title;
  MsgIcon Icon;
  MsgButtons Buttons;
  std::optional<MsgResult> Default;  // the button Enter presses; the first when none is named
};

using MessageHandler = std::function<MsgResult(const MessageRequest&)>;

// `defaultButton` names the button that has the focus and that Enter presses (No in a
// question that should not be answered Yes by a hasty Enter); none: the first button.
MsgResult ShowMessage(const QString& text, const QString& title, MsgIcon icon = MsgIcon::None,
                      MsgButtons buttons = MsgButtons::OK,
                      std::optional<MsgResult> defaultButton = std::nullopt);

// How many boxes have been shown since the program started (by the real box or a handler).
int MessagesShown();

// Replaces how boxes are shown (nullptr restores the real box). Returns the previous handler.
MessageHandler SetMessageHandler(MessageHandler handler);

// "\r\n" and a lone "\r" become "\n".
QString NormalizeLineBreaks(const QString& text);

}  // namespace quarvell
