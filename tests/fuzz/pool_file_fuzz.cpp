// The pool file from arbitrary bytes: every whole record decodes and encodes byte for byte,
// and a save or a rewrite through a real folder keeps the trailing partial record.
#include <cstdint>

#include "data/player_record.h"
#include "fuzz/fuzz_support.h"

using namespace quarvell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const std::vector<PlayerRecord> players = DecodePool(bytes);
  FUZZ_CHECK(players.size() == size / kPlayerRecordSize);
  std::string record(kPlayerRecordSize, '\0');
  for (std::size_t i = 0; i < players.size(); ++i) {
    FUZZ_CHECK(players[i].Name.size() == static_cast<std::size_t>(kNameLength));
    EncodePlayer(players[i], record.data());
    FUZZ_CHECK(record == bytes.substr(i * kPlayerRecordSize, kPlayerRecordSize));
  }

  const auto folder = fuzz::Folder();
  fuzz::WriteFile(folder / kPoolFile, bytes);
  const PoolLoad loaded = LoadPoolFile(folder);
  FUZZ_CHECK(loaded.Result.Status == LoadStatus::Loaded);
  FUZZ_CHECK(loaded.Players == players);
  FUZZ_CHECK(SavePoolFile(folder, loaded.Players).Ok);
  FUZZ_CHECK(fuzz::ReadFile(folder / kPoolFile) == bytes);
  FUZZ_CHECK(RewritePoolFile(folder, loaded.Players).Ok);
  FUZZ_CHECK(fuzz::ReadFile(folder / kPoolFile) == bytes);
  FUZZ_CHECK(LoadPoolFile(folder).Players == players);
  return 0;
}
