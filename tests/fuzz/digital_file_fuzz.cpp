// The digital pool's file "Digital.dat" from arbitrary bytes: every whole record decodes, a
// shorter piece at the end is ignored, and a load and save through a real folder give back
// the whole records with their byte 19 written as 0.
#include <cstdint>

#include "data/program_state.h"
#include "fuzz/fuzz_support.h"
#include "sidepools/digital_file.h"

using namespace quarvell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const std::vector<DigitalPlayerRecord> players = DecodeDigitalPlayers(bytes);
  FUZZ_CHECK(players.size() == size / kDigitalRecordSize);
  std::string whole = bytes.substr(0, players.size() * kDigitalRecordSize);
  for (std::size_t i = 0; i < players.size(); ++i) {
    FUZZ_CHECK(players[i].Name.size() == static_cast<std::size_t>(kDigitalNameLength));
    whole[i * kDigitalRecordSize + kDigitalRecordSize - 1] = '\0';
  }
  FUZZ_CHECK(EncodeDigitalPlayers(players) == whole);

  ProgramState state;
  state.ProgramFolder = fuzz::Folder();
  fuzz::WriteFile(state.PathOf(kDigitalFile), bytes);
  const DigitalLoad loaded = LoadDigitalPlayers(state);
  FUZZ_CHECK(loaded.Result.Status == LoadStatus::Loaded);
  FUZZ_CHECK(loaded.Players == players);
  FUZZ_CHECK(SaveDigitalPlayers(state, loaded.Players).Ok);
  FUZZ_CHECK(fuzz::ReadFile(state.PathOf(kDigitalFile)) == whole);
  const DigitalLoad again = LoadDigitalPlayers(state);
  FUZZ_CHECK(again.Players.size() == players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    FUZZ_CHECK(again.Players[i].Name == players[i].Name);
    FUZZ_CHECK(again.Players[i].Team == players[i].Team);
    FUZZ_CHECK(again.Players[i].DigitsSeen == 0);
  }
  return 0;
}
