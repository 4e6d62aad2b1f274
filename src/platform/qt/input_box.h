#pragma once
// The input box: a title, a prompt (CR LF or a lone CR breaks its lines), a text box holding
// the default text, OK and Cancel. It returns the text typed, or an empty text on Cancel.
// Tests and the scenario runner may answer it with a handler of their own.

#include <QString>
#include <functional>

namespace quarvell {

struct InputRequest {
  QString Prompt;  // line breaks already turned into "\n"
  QString Title;
  QString Default;
  int MaxLength = 0;  // the most characters the box takes; 0 for no limit
};

using InputHandler = std::function<QString(const InputRequest&)>;

// `maxLength`, when above 0, is the most characters the box takes, typed or pasted.
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText = {},
                 int maxLength = 0);

// Replaces how the box is shown (nullptr restores the real box). Returns the previous handler.
InputHandler SetInputHandler(InputHandler handler);

}  // namespace quarvell
