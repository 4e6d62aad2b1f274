#include "widgets/spread_mask.h"

#include <gtest/gtest.h>

#include "data/text.h"
#include "widgets/byte_box.h"

namespace quarvell {
namespace {

struct MaskCase {
  const char* Typed;  // the box's text after a key or a paste
  const char* Text;   // what the mask leaves
  int Caret;
};

// The mask run to rest on a text that arrived with the caret at its end.
BoxText Mask(const std::string& text) {
  return SettleBoxText(SpreadBoxRule(), text, static_cast<int>(text.size()));
}

TEST(SpreadMask, KeepsWholeAndHalfPointsBelowOneHundred) {
  // clang-format off
  const MaskCase cases[] = {
      {".", "0.5", 3},        // a lone point is half a point
      {"0", "", 0},           // a lone zero empties the box
      {"3", "3", 1},          {"3.", "3.", 2},      {"3.5", "3.5", 3},
      {"35", "35", 2},        {"35.", "35.", 3},    {"35.5", "35.5", 4},
      {"99.5", "99.5", 4},    {"0.5", "0.5", 3},    {"", "", 0},
      {"123", "12", 2},       // a third whole-number digit goes
      {"7.3", "7.", 2},       // a decimal other than 5 goes
      {"7.55", "7.5", 3},     // a second decimal goes
      {"7.50", "7.5", 3},     {"12.3", "12.", 3},   {"12.55", "12.5", 4},
      {"12.50", "12.5", 4},   {"100", "10", 2},
      {"0100", "10", 2},      // the whole number counts, not the leading zero
      {"123.5", "12", 2},     // the decimals go with the last whole digit
  };
  // clang-format on
  for (const MaskCase& c : cases) {
    const BoxText masked = Mask(c.Typed);
    EXPECT_EQ(masked.Text, c.Text) << c.Typed;
    EXPECT_EQ(masked.Caret, c.Caret) << c.Typed;
  }
}

TEST(SpreadMask, PastedNumberOfAnyLengthSettlesOnItsFirstTwoDigits) {
  const std::string forty = "1234567890123456789012345678901234567890";
  EXPECT_EQ(Mask(forty), (BoxText{"12", 2}));
  EXPECT_EQ(Mask(std::string(100000, '9') + ".5"), (BoxText{"99", 2}));
  // Each pass of rule 3 alone drops one digit; the pass goes on to the same two at once.
  EXPECT_EQ(SpreadMaskStep("12345"), (BoxText{"12", 2}));
}

TEST(SpreadMask, RefusesWhatTheKeyFilterDiscardsTypedOrPasted) {
  for (const char* refused : {"-3", "1e5", "abc", "3,5", " 3", "+3"})
    EXPECT_FALSE(ChangeBoxText(SpreadBoxRule(), refused, 1)) << refused;
  // What the mask leaves longer than a spread's four characters is refused as well.
  for (const char* refused : {"12.555", "1.2345", "..5", "000012"})
    EXPECT_FALSE(ChangeBoxText(SpreadBoxRule(), refused, 1)) << refused;
  EXPECT_EQ(ChangeBoxText(SpreadBoxRule(), "99.5", 4), (BoxText{"99.5", 4}));
  EXPECT_EQ(ChangeBoxText(SpreadBoxRule(), ".5", 2), (BoxText{".5", 2}));
  EXPECT_EQ(ChangeBoxText(SpreadBoxRule(), "6.5", 3), (BoxText{"6.5", 3}));
  EXPECT_EQ(ChangeBoxText(SpreadBoxRule(), ".", 1), (BoxText{"0.5", 3}));
}

TEST(SpreadMask, BoxTextsOfStoredSpreadsAndBack) {
  EXPECT_EQ(SpreadText(0), "");
  EXPECT_EQ(SpreadText(7), "7");
  EXPECT_EQ(SpreadText(3.5f), "3.5");
  EXPECT_EQ(SpreadText(0.5f), "0.5");
  EXPECT_EQ(SpreadText(17.5f), "17.5");
  const std::pair<const char*, float> read[] = {{"", 0},    {"3.", 3}, {"3.5", 3.5f}, {".5", 0.5f},
                                                {"12", 12}, {"..", 0}, {"x", 0}};
  for (const auto& [text, value] : read) EXPECT_EQ(SpreadOfText(text), value) << text;
  EXPECT_EQ(LeadingNumber("-3.25x"), -3.25);
}

TEST(ScoreBox, TakesTwoDigitsAndNothingElse) {
  EXPECT_EQ(ChangeBoxText(ScoreBoxRule(), "123", 3), (BoxText{"12", 2}));
  EXPECT_EQ(ChangeBoxText(ScoreBoxRule(), "21", 2), (BoxText{"21", 2}));
  EXPECT_EQ(ChangeBoxText(ScoreBoxRule(), "", 0), (BoxText{"", 0}));
  // A long paste of digits is cut the same way.
  EXPECT_EQ(ChangeBoxText(ScoreBoxRule(), std::string(40, '7'), 40), (BoxText{"77", 2}));
  for (const char* refused : {"-3", "1e5", "abc", "3.", " 7"})
    EXPECT_FALSE(ChangeBoxText(ScoreBoxRule(), refused, 1)) << refused;
  EXPECT_EQ(ScoreOfText(""), 0);
  EXPECT_EQ(ScoreOfText("07"), 7);
  EXPECT_EQ(ScoreOfText("99"), 99);
  EXPECT_EQ(ScoreOfText("123"), 99);  // never beyond what a box holds
}

}  // namespace
}  // namespace quarvell
