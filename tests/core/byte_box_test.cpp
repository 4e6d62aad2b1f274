/*
 * Table-driven test of ByteBoxAccepts: each row pairs a typed text and a field rule with whether
 * it should be accepted, covering empty text, digit limits, signs, trailing spaces and decimal
 * points.
 */
#include "core/byte_box.h"

#include <gtest/gtest.h>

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
  // The text is streamed into any failure, so the message names the row that broke.
  for (const Case& c : cases) EXPECT_EQ(ByteBoxAccepts(c.Text, c.Rule), c.Accepted) << c.Text;
}

}  // namespace
}  // namespace quarvell
