#pragma once
// The versions of the pool file, the season file and the settings file that the save tests'
// processes write, so that a test can tell a whole file from a torn one: each file is always
// exactly one of its versions.

#include <string>
#include <vector>

#include "data/player_record.h"
#include "data/season_file.h"

namespace quarvell::test {

// Version `tag` ('0', 'A', 'B', ...) of the pool: four players named and filled with the tag
// (one size for every version, so that a save that keeps the file's tail writes the version
// whole).
inline std::vector<PlayerRecord> PoolVersion(char tag) {
  std::vector<PlayerRecord> players(4);
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i].SetName(std::string(3, tag) + " " + std::to_string(i));
    players[i].Id = static_cast<std::int16_t>(i + 1);
    for (auto& week : players[i].Picks) week.fill(static_cast<std::uint8_t>(tag));
  }
  return players;
}

inline std::string PoolVersionBytes(char tag) {
  const auto players = PoolVersion(tag);
  std::string bytes(players.size() * kPlayerRecordSize, '\0');
  for (std::size_t i = 0; i < players.size(); ++i)
    EncodePlayer(players[i], bytes.data() + i * kPlayerRecordSize);
  return bytes;
}

inline SeasonGames SeasonVersion(char tag) {
  SeasonGames games{};
  for (auto& week : games)
    for (GameRecord& g : week) {
      g.HomeTeam = static_cast<std::uint8_t>(tag % 30 + 1);
      g.AwayTeam = static_cast<std::uint8_t>((tag + 7) % 30 + 1);
      g.HomeSpread = static_cast<float>(tag) / 2;
    }
  return games;
}

// The settings file holds one key, CurrentWeek, whose value the tag gives.
inline int WeekVersion(char tag) { return tag % 21 + 1; }
inline std::string SettingsVersionBytes(char tag) {
  return "[Quarvell]\r\nCurrentWeek=" + std::to_string(WeekVersion(tag)) + "\r\n";
}

}  // namespace quarvell::test
