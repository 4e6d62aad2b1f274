// The sports box's keys of the settings file from arbitrary text: every digits value is at
// most 13 characters and every game number at most 8, each game number names a game 1 to 15,
// and the keys written back into the same text read back as they were read (values that the
// reader changes, a pair of quotes or blanks around them, aside), every other line kept; a
// second write of what the first one reads back leaves the text as the first write left it.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "sidepools/sports_box_files.h"

using namespace quarvell;

namespace {

// A value the settings file gives back unchanged once written.
bool Plain(const std::string& value) {
  if (!value.empty() && (value.front() == ' ' || value.back() == ' ' || value.front() == '\t' ||
                         value.back() == '\t' || value.front() == '"' || value.front() == '\''))
    return false;
  for (char c : value)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const int boxPlayers = input.Number(0, 32767);
  const std::string text = input.Rest();
  const BoxSettings read = ReadBoxSettingsText(text);
  bool plain = true;
  for (int w = 0; w < kBoxWeeks; ++w) {
    const auto i = static_cast<std::size_t>(w);
    FUZZ_CHECK(read.TopDigits[i].size() <= static_cast<std::size_t>(kDigitsLongest));
    FUZZ_CHECK(read.LeftDigits[i].size() <= static_cast<std::size_t>(kDigitsLongest));
    FUZZ_CHECK(read.GameNumbers[i].size() <= static_cast<std::size_t>(kGameNumberLongest));
    const int game = GameNumberOf(read.GameNumbers[i]);
    FUZZ_CHECK(game >= 1 && game <= 15);
    plain = plain && Plain(read.TopDigits[i]) && Plain(read.LeftDigits[i]) &&
            Plain(read.GameNumbers[i]);
  }
  const std::string written = SetBoxSettings(text, read, boxPlayers);
  const BoxSettings back = ReadBoxSettingsText(written);
  if (plain) {
    FUZZ_CHECK(back.TopDigits == read.TopDigits);
    FUZZ_CHECK(back.LeftDigits == read.LeftDigits);
    FUZZ_CHECK(back.GameNumbers == read.GameNumbers);
    // Written again with what it reads back, the text stays as the first write left it.
    FUZZ_CHECK(SetBoxSettings(written, back, boxPlayers) == written);
  }
  return 0;
}
