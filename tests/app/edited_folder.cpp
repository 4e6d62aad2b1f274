/*
 * Builds the EditedFolder fixture: a season, a pool, a digital pool file and a settings file are
 * written into the folder, loaded as the program loads them, and every window is registered.
 * Season and Pool plant the stored values that the editors cannot show as they are. Files and
 * Memory snapshot the disk and the program's data so tests can compare them before and after a
 * save.
 */
#include "app/edited_folder.h"

#include <QApplication>
#include <cstdio>

#include "app/registered_windows.h"
#include "data/player_record.h"
#include "data/season_file.h"
#include "sidepools/digital_file.h"
#include "sidepools/digital_records.h"
#include "support/season_builder.h"

namespace quarvell::test {
namespace fs = std::filesystem;

namespace {

std::string EncodedPool(const std::vector<PlayerRecord>& players) {
  // One zero-filled record per player, each encoded at offset i * kPlayerRecordSize; an empty pool
  // gives an empty string.
  std::string bytes(players.size() * kPlayerRecordSize, '\0');
  for (std::size_t i = 0; i < players.size(); ++i)
    EncodePlayer(players[i], bytes.data() + i * kPlayerRecordSize);
  return bytes;
}

SeasonGames Season() {
  SeasonGames games{};
  auto& week = games[kEditedWeekIndex];
  // Fills the edited week's first 14 slots, pairing teams slot + 1 and slot + 15, e.g. 1 with 15
  // up to 14 with 28.
  for (int slot = 0; slot < 14; ++slot)
    week[static_cast<std::size_t>(slot)] = CodedGame(slot + 1, slot + 15, 0, 0, 0, 3);
  EnterScore(week[0], 120, 7);
  week[1].AwaySpread = 3.25f;
  week[13].AwayTeam = 40;
  return games;
}

std::vector<PlayerRecord> Pool(int extraPlayers) {
  std::vector<PlayerRecord> pool = {NamedPlayer("  Lead"), NamedPlayer("Delta"),
                                    NamedPlayer("Sierra")};
  PlayerRecord& delta = pool[1];
  delta.Tiebreaker[kEditedWeekIndex] = 150;
  Pick(delta, kEditedWeekIndex, 0, 1, 200);
  Pick(delta, kEditedWeekIndex, 2, 29);
  for (int i = 0; i < extraPlayers; ++i) {
    char name[32];
    // Zero-padded to four digits, so i = 0 gives "Player 0001".
    std::snprintf(name, sizeof name, "Player %04d", i + 1);
    pool.push_back(NamedPlayer(name));
  }
  // Ids run from 1 in pool order after the extras are appended: Lead 1, Delta 2, Sierra 3, and the
  // extras from 4 on.
  for (std::size_t i = 0; i < pool.size(); ++i) pool[i].Id = static_cast<std::int16_t>(i + 1);
  return pool;
}

}  // namespace

EditedFolder::EditedFolder(int extraPlayers) : WindowSetup(ProgramState{}) {
  const std::vector<PlayerRecord> pool = Pool(extraPlayers);
  folder.Write("1997.NFL", EncodeSeason(Season()));
  folder.Write("Pool97.dat", EncodedPool(pool));
  folder.Write("Digital.dat", DigitalRecordBytes("Ann", 1) + DigitalRecordBytes("Odd Team", 45));
  // BoxPlayers starts at the pool size, so the identifier counter begins at the highest Id given
  // out above.
  folder.Write("Vorn97.ini", "[Quarvell]\r\nCurrentWeek=" + std::to_string(kEditedWeek) +
                                 "\r\n[Options]\r\nPoolSort=Confidence\r\nPSEntrys=Underdog\r\n"
                                 "[VuzaziVuz]\r\nBoxPlayers=" +
                                 std::to_string(pool.size()) +
                                 "\r\n[Team Location]\r\n1=Arizona Cardinal\r\n");
  // The files must be written before loading so that the state is read from them.
  LoadFolder();
  RegisterWindows(openers);
}

std::map<std::string, std::string> EditedFolder::Files() const {
  std::map<std::string, std::string> files;
  // Only regular files are included, keyed by file name, so a leftover temporary file also shows
  // up in comparisons.
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.is_regular_file())
      files[entry.path().filename().string()] = folder.Read(entry.path().filename().string());
  return files;
}

std::string EditedFolder::Memory() const {
  // The "|" after each value keeps adjacent values apart, so a value moving from one field to the
  // next still changes the text.
  std::string memory = EncodeSeason(state.SeasonGames) + EncodedPool(state.PoolPlayers);
  for (const TeamTable* table :
       {&state.TeamLocation, &state.TeamNames, &state.TeamCityAbr, &state.TeamNameAbr})
    for (const std::string& entry : *table) memory += entry + "|";
  for (const std::string* value :
       {&state.PointSpreads, &state.PoolSort, &state.MondayPts, &state.MaxCPoints, &state.TBMethod,
        &state.SecondaryTB, &state.PSEntrys, &state.WebTitle, &state.WebColor})
    memory += *value + "|";
  return memory + std::to_string(state.BoxPlayers);
}

int EditedFolder::PlayerIndex(const std::string& name) const {
  // A linear search where the first match wins if two players share a trimmed name.
  for (std::size_t i = 0; i < state.PoolPlayers.size(); ++i)
    if (state.PoolPlayers[i].TrimmedName() == name) return static_cast<int>(i);
  return -1;
}

}  // namespace quarvell::test
