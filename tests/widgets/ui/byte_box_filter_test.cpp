#include "widgets/ui/byte_box_filter.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "widgets/byte_box.h"
#include "widgets/spread_mask.h"

namespace quarvell {
namespace {

// Pastes `text` at the caret, as Ctrl+V does.
void Paste(QLineEdit& box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(&box, QKeySequence::Paste);
}

TEST(ByteBoxFilter, SpreadBoxMasksKeysAsTheyAreTyped) {
  QLineEdit box;
  UseByteBoxFilter(&box, SpreadBoxRule());
  const struct {
    const char* Keys;
    const char* Text;
    int Caret;
  } cases[] = {
      {".", "0.5", 3},     {"0", "", 0},         {"7.3", "7.", 2}, {"7.55", "7.5", 3},
      {"12.3", "12.", 3},  {"12.55", "12.5", 4}, {"123", "12", 2}, {"3.", "3.", 2},
      {"35.5", "35.5", 4}, {"6a-b5", "65", 2},  // letters and the minus sign are discarded
  };
  for (const auto& c : cases) {
    box.clear();
    QTest::keyClicks(&box, c.Keys);
    EXPECT_EQ(box.text(), c.Text) << c.Keys;
    EXPECT_EQ(box.cursorPosition(), c.Caret) << c.Keys;
  }
  // Backspace is a key like the digits.
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), "6");
}

TEST(ByteBoxFilter, PasteGoesThroughTheFilterAndTheMask) {
  QLineEdit box;
  UseByteBoxFilter(&box, SpreadBoxRule());
  QTest::keyClicks(&box, "3.5");
  for (const char* refused : {"-3", "1e5", "abc", "7 5", "  "}) {
    box.selectAll();
    Paste(box, refused);
    EXPECT_EQ(box.text(), "3.5") << refused;
  }
  // Blanks around a pasted number are left out before the rule.
  for (const char* blanked : {" 7.5 ", "7.5 ", "  7.5"}) {
    box.selectAll();
    Paste(box, blanked);
    EXPECT_EQ(box.text(), "7.5") << blanked;
    EXPECT_EQ(box.cursorPosition(), 3) << blanked;
  }
  box.selectAll();
  Paste(box, "1234567890123456789012345678901234567890");
  EXPECT_EQ(box.text(), "12");
  EXPECT_EQ(box.cursorPosition(), 2);
  box.selectAll();
  Paste(box, "12.555");  // longer than the box: its first four characters
  EXPECT_EQ(box.text(), "12.5");
  box.selectAll();
  Paste(box, ".");
  EXPECT_EQ(box.text(), "0.5");
}

// A paste longer than the box keeps the characters that fit, when the box takes them.
TEST(ByteBoxFilter, APasteLongerThanTheBoxKeepsItsFirstCharacters) {
  const struct {
    ByteBoxRule Rule;
    const char* Held;
    const char* Pasted;
    const char* Text;
  } cases[] = {
      {kTwoDigitBox, "", "123", "12"},         {kTwoDigitBox, "", "12a", "12"},
      {kTwoDigitBox, "", "1a2", ""},           {kTwoDigitBox, "1", "23", "12"},
      {kWholeByteBox, "", "2550", "255"},      {kWholeByteBox, "", "2600", ""},
      {SpreadBoxRule(), "", "12.555", "12.5"}, {SpreadBoxRule(), "3", "45.5", "34"},
  };
  for (const auto& c : cases) {
    QLineEdit box;
    UseByteBoxFilter(&box, c.Rule);
    QTest::keyClicks(&box, c.Held);
    Paste(box, c.Pasted);
    EXPECT_EQ(box.text(), c.Text) << c.Held << " + " << c.Pasted;
  }
  // A key typed into a full box changes nothing, and says nothing.
  QLineEdit box;
  UseByteBoxFilter(&box, kTwoDigitBox);
  QTest::keyClicks(&box, "12");
  int changes = 0;
  QObject::connect(&box, &QLineEdit::textChanged, [&changes] { ++changes; });
  QTest::keyClicks(&box, "3");
  EXPECT_EQ(box.text(), "12");
  EXPECT_EQ(changes, 0);
}

TEST(ByteBoxFilter, ProgramSetTextsAreMaskedToo) {
  QLineEdit box;
  UseByteBoxFilter(&box, SpreadBoxRule());
  box.setText("123");
  EXPECT_EQ(box.text(), "12");
  box.setText("0");
  EXPECT_EQ(box.text(), "");
  // A stored value the keys could not give stays shown; keys cannot add to it.
  box.setText("-3");
  EXPECT_EQ(box.text(), "-3");
  box.end(false);
  QTest::keyClicks(&box, "5");
  EXPECT_EQ(box.text(), "-3");
}

TEST(ByteBoxFilter, ScoreBoxKeepsTwoDigits) {
  QLineEdit box;
  UseByteBoxFilter(&box, ScoreBoxRule());
  QTest::keyClicks(&box, "1x23");
  EXPECT_EQ(box.text(), "12");
  EXPECT_EQ(box.cursorPosition(), 2);
  box.selectAll();
  Paste(box, "-3");
  EXPECT_EQ(box.text(), "12");
  box.selectAll();
  Paste(box, "987");
  EXPECT_EQ(box.text(), "98");
}

}  // namespace
}  // namespace quarvell
