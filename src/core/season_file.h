#pragma once
// The season file: 315 records of 23 bytes, weeks outer, slots inner, no header.

#include <filesystem>
#include <string>

#include "core/game_record.h"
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

// Reads a season file, creating it empty when it does not exist.
SeasonGames LoadSeasonFile(const std::filesystem::path& file);

// Writes the current season's file "1997.NFL" in `programFolder`. The first 7,245 bytes are
// replaced; anything the file holds beyond them is kept.
FileResult SaveSeasonFile(const std::filesystem::path& programFolder, const SeasonGames& games);

}  // namespace quarvell
