#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace quarvell {

TEST(Cp1252, RoundTripsEveryDefinedByte) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << "byte " << b;
  }
}

TEST(Cp1252, ConvertsTheCharactersOfThePoolFiles) {
  EXPECT_EQ(Cp1252ToUtf8("\xA9 1997"), "\u00A9 1997");
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Utf8ToCp1252("Jos\u00E9 \u2019s"), "Jos\xE9 \x92s");
}

TEST(Cp1252, CharactersItLacksBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("\u4E2D\u6587"), "??");
  EXPECT_EQ(Utf8ToCp1252("a\U0001F600b"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("bad \xFF\xC3"), "bad ??");
}

}  // namespace quarvell
