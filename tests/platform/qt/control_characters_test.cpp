// Control characters in text boxes: the user's pastes lose them, the program's text keeps them.
#include "platform/qt/control_characters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QTimer>

#include "platform/qt/input_box.h"

namespace quarvell {
namespace {

void PasteInto(QLineEdit& box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  box.setFocus();
  QTest::keySequence(&box, QKeySequence::Paste);
}

TEST(ControlCharacters, PastesLoseThemAndTheBoxOwnRuleStillHolds) {
  struct Case {
    QString Pasted;
    QString Kept;
  };
  const Case cases[] = {
      {"\tPhoe\tnix", "Phoenix"},
      {"New\r\nYork", "NewYork"},
      {QString("A") + QChar(1) + "b" + QChar(31) + "c", "Abc"},
      {"\t\n", ""},
  };
  for (const Case& c : cases) {
    QLineEdit box;
    KeepOutControlCharacters(&box);
    PasteInto(box, c.Pasted);
    EXPECT_EQ(box.text(), c.Kept) << c.Pasted.toStdString();
  }
  // Typed ones are refused; the caret stays after what was pasted.
  QLineEdit typed;
  KeepOutControlCharacters(&typed);
  QTest::keyClicks(&typed, "Ab");
  QTest::keyClick(&typed, Qt::Key_Tab);
  PasteInto(typed, "\tc");
  QTest::keyClicks(&typed, "d");
  EXPECT_EQ(typed.text(), "Abcd");

  // A box with a rule of its own: the rule judges what remains.
  QLineEdit letters;
  letters.setValidator(
      new QRegularExpressionValidator(QRegularExpression("[A-Za-z]{0,5}"), &letters));
  KeepOutControlCharacters(&letters);
  PasteInto(letters, "\tAb\tc");
  EXPECT_EQ(letters.text(), "Abc");
  PasteInto(letters, "defg");  // more than the rule takes: refused
  EXPECT_EQ(letters.text(), "Abc");

  // What the program puts into a box is shown as it is.
  QLineEdit shown;
  KeepOutControlCharacters(&shown);
  shown.setText("\tStored");
  EXPECT_EQ(shown.text(), "\tStored");
  EXPECT_EQ(WithoutControlCharacters("a\tb\r\nc", true), "ab\r\nc");
}

TEST(ControlCharacters, TheInputBoxLeavesThemOut) {
  const InputHandler previous = SetInputHandler(nullptr);
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* text = dialog->findChild<QLineEdit*>("txtInput");
    ASSERT_NE(text, nullptr);
    PasteInto(*text, "\tPhoe\tnix");
    dialog->accept();
  });
  EXPECT_EQ(InputBox("Name", "Add Player"), "Phoenix");
  SetInputHandler(previous);
}

}  // namespace
}  // namespace quarvell
