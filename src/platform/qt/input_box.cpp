/*
 * Shows a modal prompt with a one-line text box, or passes the request to an installed handler,
 * whose answer becomes the result. The handler lives in a function-local static that
 * SetInputHandler swaps.
 */
#include "platform/qt/input_box.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/qt/control_characters.h"
#include "platform/qt/message_box.h"

namespace quarvell {
namespace {

InputHandler& Handler() {
  static InputHandler handler;
  return handler;
}

}  // namespace

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                 int maxLength) {
  // The prompt's breaks are normalized as in the message box before a handler or the label sees
  // them.
  const InputRequest request{NormalizeLineBreaks(prompt), title, defaultText, maxLength};
  if (Handler()) return Handler()(request);
  // The dialog on the stack owns the layout, label, box and buttons, and deletes them on return.
  QDialog box(QApplication::activeWindow());
  box.setObjectName(QStringLiteral("InputBox"));
  box.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&box);
  auto* label = new QLabel(request.Prompt, &box);
  auto* text = new QLineEdit(defaultText, &box);
  text->setObjectName(QStringLiteral("txtInput"));
  KeepOutControlCharacters(text);
  if (maxLength > 0) text->setMaxLength(maxLength);
  // The default text is selected so the first key typed replaces it.
  text->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
  layout->addWidget(label);
  layout->addWidget(text);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  // Cancel gives an empty text, the same as an accepted empty box.
  return box.exec() == QDialog::Accepted ? text->text() : QString();
}

InputHandler SetInputHandler(InputHandler handler) {
  InputHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

}  // namespace quarvell
