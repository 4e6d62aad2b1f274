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

namespace quarvell {

// Each ill-formed sequence becomes "?" for its longest valid start; what breaks it is decoded
// afresh. Overlong forms, surrogates and code points beyond U+10FFFF are ill-formed.
TEST(Cp1252, IllFormedUtf8BecomesQuestionMarks) {
  const struct {
    const char* utf8;
    const char* cp1252;
  } cases[] = {
      {"\xC0\xAF", "??"},            // an overlong "/"
      {"\xC1\xBF", "??"},            // an overlong DEL
      {"\xE0\x80\xAF", "???"},       // an overlong "/" in three bytes
      {"\xF0\x80\x80\xAF", "????"},  // and in four
      {"\xED\xA0\x80", "???"},       // a surrogate
      {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"\xF5\x80", "??"},
      {"\xE2\x82", "?"},         // a cut euro sign, at the end
      {"\xE2\x82x", "?x"},       // and before an ASCII byte
      {"\xE2\x82\xAC", "\x80"},  // the whole euro sign
      {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},
      {"\xF0\x9F\x98\x80", "?"},  // well formed, but not in Windows-1252
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace quarvell
