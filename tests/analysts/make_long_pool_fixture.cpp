// Writes the program folder of the pool analyst's two-page printout: the standings fixture's
// season and settings with a pool four times as large (56 players), each of the fourteen
// players of that fixture with three namesakes who take over the picks of other players.
//   make_long_pool_fixture <schedule season file> <folder>
// e.g. make_long_pool_fixture data/1997.NFL tests/scenarios/fixtures/long_pool

#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/player_record.h"
#include "data/season_file.h"
#include "data/settings.h"
#include "platform/safe_file.h"
#include "support/standings_fixture.h"

namespace quarvell::test {
namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteLongPoolFixture(const std::filesystem::path& scheduleFile,
                          const std::filesystem::path& folder) {
  const auto schedule = ReadWholeFile(scheduleFile);
  if (!schedule) throw std::runtime_error("cannot read " + scheduleFile.string());
  const SeasonGames season = StandingsFixtureSeason(DecodeSeason(*schedule));
  const std::vector<PlayerRecord> base = StandingsFixturePool(season);
  const char* suffixes[] = {"", " II", " III", " IV"};
  std::string pool;
  std::int16_t id = 0;
  // In name order: each name and its namesakes ("Abbott", "Abbott II", ...) side by side.
  for (std::size_t i = 0; i < base.size(); ++i) {
    for (std::size_t k = 0; k < 4; ++k) {
      PlayerRecord p = base[(i + 3 * k) % base.size()];
      p.SetName(base[i].TrimmedName() + suffixes[k]);
      p.Id = ++id;
      char record[kPlayerRecordSize];
      EncodePlayer(p, record);
      pool.append(record, kPlayerRecordSize);
    }
  }
  Write(folder / kCurrentSeasonFile, EncodeSeason(season));
  Write(folder / kPoolFile, pool);
  std::string ini = StandingsFixtureIni();
  const std::string from = "BoxPlayers=14", to = "BoxPlayers=56";
  ini.replace(ini.find(from), from.size(), to);
  Write(folder / kSettingsFile, ini);
}

}  // namespace
}  // namespace quarvell::test

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_long_pool_fixture <schedule season file> <folder>\n";
    return 2;
  }
  try {
    quarvell::test::WriteLongPoolFixture(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
