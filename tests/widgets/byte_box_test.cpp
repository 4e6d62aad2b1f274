#include "widgets/byte_box.h"

#include <gtest/gtest.h>

#include "widgets/box_limit.h"

namespace quarvell {
namespace {

TEST(ByteBox, TakesOnlyWhatFitsTheField) {
  struct Case {
    const char* Text;
    ByteBoxRule Rule;
    bool Accepted;
  } cases[] = {
      {"", kTwoDigitBox, true},      {"7", kTwoDigitBox, true},      {"99", kTwoDigitBox, true},
      {"123", kTwoDigitBox, false},  {"-5", kTwoDigitBox, false},    {"a", kTwoDigitBox, false},
      {"5 ", kTwoDigitBox, false},   {"255", kWholeByteBox, true},   {"256", kWholeByteBox, false},
      {"123", kWholeByteBox, true},  {"1234", kWholeByteBox, false}, {"1.5", kWholeByteBox, false},
      {"10.5", {4, 99, true}, true}, {"1.5.", {4, 99, true}, false}, {"-3", {4, 99, true}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(ByteBoxAccepts(c.Text, c.Rule), c.Accepted) << c.Text;
}

// A change that overfills a box keeps the first characters it put in: those before the caret.
TEST(ByteBox, BlanksAroundAPasteAreLeftOut) {
  const struct {
    const char* Before;
    const char* After;
    int Caret;
    BoxText Expected;
  } cases[] = {
      {"", " 7.5 ", 5, {"7.5", 3}},     // into an empty box
      {"1", "1 2 ", 4, {"12", 2}},      // after the text
      {"5", "5 5", 2, {"55", 1}},       // before it: the text after the caret stays
      {"12", " 7 ", 3, {"7", 1}},       // over the whole text, selected
      {"123", "1 9 3", 4, {"193", 2}},  // over a selected middle
      {"7", "7 ", 2, {"7 ", 2}},        // a typed blank is a key: the rule refuses it
      {"", "   ", 3, {"   ", 3}},       // blanks only: no number, the rule refuses them
      {"3.5", "3.5", 3, {"3.5", 3}},    // no change
      {"45", "4", 1, {"4", 1}},         // a deletion
  };
  for (const auto& c : cases)
    EXPECT_EQ(LeaveOutBlanksAroundPaste(c.Before, c.After, c.Caret), c.Expected)
        << c.Before << " -> \"" << c.After << "\"";
}

TEST(BoxLimit, DropsTheEndOfWhatAChangePutIn) {
  struct Case {
    int NewLength, Caret, OldLength, Limit;
    std::optional<TextSpan> Dropped;
  } cases[] = {
      {30, 30, 0, 30, std::nullopt},       // fits exactly
      {40, 40, 0, 30, TextSpan{30, 10}},   // 40 pasted into an empty box of 30
      {45, 25, 25, 30, TextSpan{10, 15}},  // 20 pasted at 5 into 25: the first 5 kept
      {31, 1, 30, 30, TextSpan{0, 1}},     // a key typed at the start of a full box
      {3, 3, 1, 2, TextSpan{2, 1}},        // "12" pasted after "1": "11"
      {42, 42, 40, 30, TextSpan{40, 2}},   // a longer stored text never grows
      {38, 38, 40, 30, std::nullopt},      // ...but may be shortened and typed in again
  };
  for (const Case& c : cases)
    EXPECT_EQ(OverflowOfChange(c.NewLength, c.Caret, c.OldLength, c.Limit), c.Dropped)
        << c.NewLength << " " << c.Caret << " " << c.OldLength << " " << c.Limit;
}

}  // namespace
}  // namespace quarvell
