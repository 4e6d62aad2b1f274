/*
 * Reads a season file and decodes its bytes into games, and writes a fixture folder's three files:
 * the encoded season, the pool and the settings text. Each file is opened in binary and truncated.
 * Both functions throw std::runtime_error when a file cannot be read or written.
 */
#include "support/fixture_folder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "data/season_file.h"
#include "data/settings.h"

namespace quarvell::test {

SeasonGames ReadScheduleFile(const std::filesystem::path& scheduleFile) {
  std::ifstream in(scheduleFile, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + scheduleFile.string());
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeSeason(bytes);
}

void WriteFixtureFolder(const std::filesystem::path& folder, const SeasonGames& season,
                        const std::vector<PlayerRecord>& pool, const std::string& ini) {
  auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(std::string("cannot write ") + name);
  };
  write(kCurrentSeasonFile, EncodeSeason(season));
  // Each player is encoded into kPlayerRecordSize bytes and appended in the order given, so the
  // pool file holds the player count times that size, and nothing for an empty pool.
  std::string poolBytes;
  for (const PlayerRecord& p : pool) {
    char record[kPlayerRecordSize];
    EncodePlayer(p, record);
    poolBytes.append(record, kPlayerRecordSize);
  }
  write(kPoolFile, poolBytes);
  write(kSettingsFile, ini);
}

}  // namespace quarvell::test
