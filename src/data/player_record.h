#pragma once
// One pool player and the pool file "Pool97.dat": records of 746 bytes, no header.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/load_result.h"
#include "platform/safe_file.h"

namespace quarvell {

constexpr int kNameLength = 18;
constexpr int kPlayerRecordSize = 746;
inline constexpr const char* kPoolFile = "Pool97.dat";
inline constexpr const char* kTempFile = "Temp.dat";

using WeekSlotBytes = std::array<std::array<std::uint8_t, 16>, 22>;  // [week index][slot index]

struct PlayerRecord {
  std::string Name = std::string(kNameLength, ' ');  // 18 Windows-1252 bytes, blank padded
  WeekSlotBytes Picks{};                             // team number picked, 0 = none
  WeekSlotBytes ConfPts{};                           // confidence points, 0 = none
  std::int16_t Id = 0;
  std::array<std::uint8_t, 22> Tiebreaker{};  // Monday-night guess per week index

  // The name without its padding blanks.
  std::string TrimmedName() const;
  // Stores a name cut or blank-padded to 18 bytes.
  void SetName(const std::string& cp1252Name);

  friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

// A name as a record stores it: cut or blank-padded to 18 bytes.
std::string StoredName(std::string_view cp1252Name);

PlayerRecord DecodePlayer(const unsigned char* record);
void EncodePlayer(const PlayerRecord& player, char* record);

// Whole records only; a trailing partial record is ignored.
std::vector<PlayerRecord> DecodePool(const std::string& bytes);

// The pool file's players and what reading it found.
struct PoolLoad {
  std::vector<PlayerRecord> Players;
  LoadResult Result;
};

// Reads the pool file, creating it empty when it does not exist. A file that cannot be read
// whole gives no players at all, and says so in its result.
PoolLoad LoadPoolFile(const std::filesystem::path& programFolder);

// Writes the players as the first records of the pool file, keeping whatever the file
// holds after them (a trailing partial record stays in place), so a file that exists but
// cannot be read is not written.
// Windows save through SavePool and RewritePool (data/data_saves.h), which also refuse a
// file that could not be read when it was loaded.
FileResult SavePoolFile(const std::filesystem::path& programFolder,
                        const std::vector<PlayerRecord>& players);

// Player `index` of a pool being saved. The record it refers to need only last until the
// next call: a getter may make each player in one record of its own, so that the pool as
// saved is never held whole.
using PlayerAt = std::function<const PlayerRecord&(std::size_t index)>;

// SavePoolFile with the `count` players the getter gives, in order.
FileResult SavePoolFile(const std::filesystem::path& programFolder, std::size_t count,
                        const PlayerAt& player);

// Rebuilds the pool file with exactly these players, through "Temp.dat", keeping a trailing
// partial record of the old file after them (so a file that cannot be read is not written).
FileResult RewritePoolFile(const std::filesystem::path& programFolder,
                           const std::vector<PlayerRecord>& players);
// RewritePoolFile with the `count` players the getter gives, in order.
FileResult RewritePoolFile(const std::filesystem::path& programFolder, std::size_t count,
                           const PlayerAt& player);

}  // namespace quarvell
