// The sports box's players file from arbitrary bytes: every whole record decodes and encodes
// byte for byte, a shorter tail is not read, and a load through a real folder gives the same
// players; the players encoded again are the file without its tail.
#include <cstdint>

#include "data/box_player_record.h"
#include "fuzz/fuzz_support.h"
#include "sidepools/sports_box_files.h"

using namespace quarvell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const std::vector<BoxPlayerRecord> players = DecodeBoxPlayers(bytes);
  FUZZ_CHECK(players.size() == size / kBoxRecordSize);
  for (const BoxPlayerRecord& p : players)
    FUZZ_CHECK(p.Name.size() == static_cast<std::size_t>(kBoxNameLength));
  FUZZ_CHECK(EncodeBoxPlayers(players) == bytes.substr(0, players.size() * kBoxRecordSize));

  const auto folder = fuzz::Folder();
  fuzz::WriteFile(folder / kBoxPlayersFile, bytes);
  const BoxPlayersLoad loaded = LoadBoxPlayers(folder);
  FUZZ_CHECK(loaded.Result.Status == LoadStatus::Loaded);
  FUZZ_CHECK(loaded.Players == players);
  return 0;
}
