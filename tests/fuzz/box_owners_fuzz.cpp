// The sports box's owners file from arbitrary bytes: the 2,100 records are read whatever the
// length (a short file's missing records as never written), the whole records read encode
// byte for byte, and the file written back is always 42,000 bytes that read the same owners.
#include <cstdint>

#include "data/box_player_record.h"
#include "fuzz/fuzz_support.h"
#include "sidepools/sports_box_files.h"

using namespace quarvell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const BoxOwners owners = DecodeBoxOwners(bytes);
  const std::string written = EncodeBoxOwners(owners);
  FUZZ_CHECK(written.size() == static_cast<std::size_t>(kBoxOwnersFileSize));
  const std::size_t kept = std::min<std::size_t>(bytes.size(), kBoxOwnersFileSize);
  FUZZ_CHECK(written.substr(0, kept) == bytes.substr(0, kept));
  FUZZ_CHECK(written.substr(kept) == std::string(written.size() - kept, '\0'));
  FUZZ_CHECK(DecodeBoxOwners(written) == owners);
  for (const BoxWeek& week : owners)
    for (const BoxPlayerRecord& box : week) {
      FUZZ_CHECK(box.Name.size() == static_cast<std::size_t>(kBoxNameLength));
      FUZZ_CHECK(box.ShownName().find('\0') == std::string::npos);
    }

  const auto folder = fuzz::Folder();
  fuzz::WriteFile(folder / kBoxOwnersFile, bytes);
  const BoxOwnersLoad loaded = LoadBoxOwners(folder);
  FUZZ_CHECK(loaded.Result.Status == LoadStatus::Loaded);
  FUZZ_CHECK(loaded.Owners == owners);
  return 0;
}
