// The season file from arbitrary bytes: decoding never fails, encoding gives back the first
// 7,245 bytes exactly, and a load, save and load through a real folder keeps every byte
// (those beyond the season included).
#include <cstdint>

#include "data/season_file.h"
#include "fuzz/fuzz_support.h"

using namespace quarvell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const SeasonGames games = DecodeSeason(bytes);
  const std::string encoded = EncodeSeason(games);
  FUZZ_CHECK(encoded.size() == static_cast<std::size_t>(kSeasonFileSize));
  // Whole records come back byte for byte; records that are missing or cut read as empty.
  const std::size_t whole =
      std::min<std::size_t>(size / kGameRecordSize * kGameRecordSize, kSeasonFileSize);
  FUZZ_CHECK(encoded.compare(0, whole, bytes, 0, whole) == 0);
  FUZZ_CHECK(encoded.find_first_not_of('\0', whole) == std::string::npos);
  FUZZ_CHECK(EncodeSeason(DecodeSeason(encoded)) == encoded);

  const auto folder = fuzz::Folder();
  fuzz::WriteFile(folder / kCurrentSeasonFile, bytes);
  const SeasonLoad first = LoadSeasonFile(folder / kCurrentSeasonFile);
  FUZZ_CHECK(first.Result.Status == LoadStatus::Loaded);
  FUZZ_CHECK(EncodeSeason(first.Games) == encoded);
  FUZZ_CHECK(SaveSeasonFile(folder, first.Games).Ok);
  const std::string saved = fuzz::ReadFile(folder / kCurrentSeasonFile);
  FUZZ_CHECK(saved == (size > encoded.size() ? encoded + bytes.substr(encoded.size()) : encoded));
  const SeasonLoad second = LoadSeasonFile(folder / kCurrentSeasonFile);
  FUZZ_CHECK(EncodeSeason(second.Games) == encoded);
  return 0;
}
