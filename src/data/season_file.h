#pragma once
// The season file: 315 records of 23 bytes, weeks outer, slots inner, no header.

#include <filesystem>
#include <string>

#include "data/game_record.h"
#include "data/load_result.h"
#include "platform/safe_file.h"

namespace quarvell {

constexpr int kGameRecordSize = 23;
constexpr int kSeasonRecords = kWeeks * kSlots;                    // 315
constexpr int kSeasonFileSize = kSeasonRecords * kGameRecordSize;  // 7,245

inline constexpr const char* kCurrentSeasonFile = "1997.NFL";

// Records missing from short data read as empty; bytes beyond 315 records are ignored.
SeasonGames DecodeSeason(const std::string& bytes);
// The 7,245 bytes of weeks 0..20, slots 0..14.
std::string EncodeSeason(const SeasonGames& games);

// A season file's games and what reading it found.
struct SeasonLoad {
  SeasonGames Games{};
  LoadResult Result;
};

// Reads a season file, creating it empty when it does not exist. A file that cannot be read
// whole gives no games at all, and says so in its result.
SeasonLoad LoadSeasonFile(const std::filesystem::path& file);

// Writes the current season's file "1997.NFL" in `programFolder`. The first 7,245 bytes are
// replaced; anything the file holds beyond them is kept, so a file that exists but cannot be
// read is not written. Windows save through SaveCurrentSeason (data/data_saves.h), which also
// refuses a file that could not be read when it was loaded.
FileResult SaveSeasonFile(const std::filesystem::path& programFolder, const SeasonGames& games);

}  // namespace quarvell
