/*
 * Builds the benchmarks' whole season: the 1997 schedule is loaded, each game gets random scores
 * and a spread, and a pool of players picks every game, all from one fixed-seed generator.
 * SharedFullSeason keeps one state per pool size for the run, and RunFolder gives this process a
 * temporary folder that is removed at exit.
 */
#include "bench/full_season.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "data/game_rules.h"
#include "data/season_file.h"

namespace quarvell {

ProgramState FullSeason(int players) {
  ProgramState s;
  s.SeasonGames =
      LoadSeasonFile(std::filesystem::path(QUARVELL_SOURCE_DIR) / "data/1997.NFL").Games;
  // The fixed seed gives the same scores every run. Picks are drawn player by player after the
  // scores, so player p picks alike at any pool size.
  std::mt19937 random(1997);
  // Yields 0 to n inclusive: upTo(1) is a coin toss, upTo(45) a score of 0 to 45.
  auto upTo = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n + 1)); };
  for (int w = 0; w < kWeeks; ++w) {
    for (int g = 0; g < kSlots; ++g) {
      GameRecord& game = s.SeasonGames[w][g];
      if (!game.IsGame()) continue;
      const int home = upTo(45), away = upTo(45);
      game.HomeScore = static_cast<std::uint8_t>(home);
      game.AwayScore = static_cast<std::uint8_t>(away);
      // A tied score leaves both Winner and Loser at 0.
      game.Winner = home > away ? game.HomeTeam : (away > home ? game.AwayTeam : 0);
      game.Loser = home > away ? game.AwayTeam : (away > home ? game.HomeTeam : 0);
      game.WinScore = static_cast<std::uint8_t>(std::max(home, away));
      game.LoseScore = static_cast<std::uint8_t>(std::min(home, away));
      (upTo(1) ? game.HomeSpread : game.AwaySpread) = static_cast<float>(upTo(28)) / 2;
    }
  }
  s.PoolPlayers.resize(static_cast<std::size_t>(players));
  for (int p = 0; p < players; ++p) {
    PlayerRecord& player = s.PoolPlayers[static_cast<std::size_t>(p)];
    player.SetName("Player " + std::to_string(100000 + p));
    for (int w = 0; w < kWeeks; ++w) {
      for (int g = 0; g < kSlots; ++g) {
        const GameRecord& game = s.SeasonGames[w][g];
        if (!game.IsGame()) continue;
        player.Picks[w][g] = upTo(1) ? game.HomeTeam : game.AwayTeam;
        // Confidence points run from 1 to 15, and Monday guesses from 20 to 60.
        player.ConfPts[w][g] = static_cast<std::uint8_t>(1 + upTo(14));
      }
      player.Tiebreaker[w] = static_cast<std::uint8_t>(20 + upTo(40));
    }
  }
  s.CurrentWeek = kWeeks;
  s.PointSpreads = "Yes";
  s.PoolSort = "Confidence";
  s.StandingsSort = "Confidence";
  ResolveSpreadResults(s.SeasonGames, kWeeks - 1);
  return s;
}

ProgramState& SharedFullSeason(int players) {
  static std::map<int, std::unique_ptr<ProgramState>> seasons;
  auto& s = seasons[players];
  if (!s) s = std::make_unique<ProgramState>(FullSeason(players));
  // Callers change the week, so each call puts it back.
  s->CurrentWeek = kWeeks;
  return *s;
}

// The folder is named at the first call; later calls return it whatever name they pass.
const std::filesystem::path& RunFolder(const std::string& name) {
  static struct Owned {
    std::filesystem::path Path;
    explicit Owned(const std::string& n)
        : Path(std::filesystem::temp_directory_path() /
               ("quarvell-" + n + "-" + std::to_string(::getpid()))) {
      std::filesystem::create_directories(Path);
    }
    ~Owned() {
      std::error_code ec;
      // The error_code overload keeps a failed removal from throwing out of the destructor at
      // exit.
      std::filesystem::remove_all(Path, ec);
    }
  } folder(name);
  return folder.Path;
}

}  // namespace quarvell
