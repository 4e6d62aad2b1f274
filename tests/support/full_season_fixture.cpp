/*
 * Builds the full-season fixture from fixed-seed Lcg generators, so the same schedule always gives
 * the same files. The season is scored first, because the pool's picks read its winners.
 * WriteFullSeasonFixture chains reading the schedule, scoring, picking and writing the folder.
 */
#include "support/full_season_fixture.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "support/fixture_folder.h"
#include "support/fixture_random.h"
#include "support/season_builder.h"

namespace quarvell::test {
namespace {

// Each side's score is drawn from these twenty values with equal chance.
constexpr std::array<int, 20> kScores{3,  7,  10, 13, 14, 16, 17, 20, 21, 23,
                                      24, 27, 28, 30, 31, 34, 35, 38, 41, 45};

struct PlayerPlan {
  const char* name;
  int skill;         // chance in 100 of picking the winner
  int skipWeek;      // a week left without picks (0: none)
  int gamesPerWeek;  // slots picked each week, from the first; the Monday game always
};

// In name order, as the player editor writes the pool.
constexpr PlayerPlan kPlans[] = {
    {"Aguilar", 60, 0, 15},   {"Bianchi", 55, 7, 15},   {"Carver", 50, 0, 15},
    {"Dunmore", 65, 0, 15},   {"Espinoza", 45, 12, 15}, {"Fairbanks", 50, 0, 9},
    {"Gallagher", 55, 0, 15}, {"Hartley", 70, 19, 15},  {"Iwasaki", 40, 0, 15},
    {"Jablonski", 55, 0, 15}, {"Kessler", 50, 3, 15},   {"Lombardi", 60, 0, 15},
};

}  // namespace

SeasonGames FullSeasonFixtureSeason(const SeasonGames& schedule) {
  SeasonGames season = schedule;
  Lcg random(19970901);
  for (int w = 0; w < kWeeks; ++w) {
    for (int s = 0; s < kSlots; ++s) {
      GameRecord& g = season[w][s];
      if (!g.IsGame()) continue;
      // There are two draws per game, in week-then-slot order. Changing that order, or skipping a
      // draw, shifts every later score.
      const int home =
          kScores[static_cast<std::size_t>(random.Below(static_cast<int>(kScores.size())))];
      int away = kScores[static_cast<std::size_t>(random.Below(static_cast<int>(kScores.size())))];
      // An equal draw gives the away side 3 more points: 21 and 21 become 21 and 24, a value
      // kScores does not list.
      if (away == home) away = home + 3;  // ties only where the fixture places one
      EnterScore(g, home, away);
    }
  }
  // A tie in week 3; the Monday game of week 21 waits for its score.
  EnterScore(season[2][1], 17, 17);
  EnterScore(season[20][kMondaySlot], 0, 0);
  return season;
}

std::vector<PlayerRecord> FullSeasonFixturePool(const SeasonGames& season) {
  // A separate generator keeps the picks independent of how many draws the scoring made.
  Lcg random(1998);
  std::vector<PlayerRecord> pool;
  std::int16_t id = 0;
  for (const PlayerPlan& plan : kPlans) {
    PlayerRecord p = NamedPlayer(plan.name);
    // Ids run from 1 in kPlans order, which is name order.
    p.Id = ++id;
    for (int week = 1; week <= kWeeks; ++week) {
      // A skipWeek of 0 never matches, since the weeks are counted from 1.
      if (week == plan.skipWeek) continue;
      const int w = week - 1;
      std::vector<int> slots;
      // For example, Fairbanks (9) picks slots 0 to 8 plus the Monday slot, each only where that
      // slot holds a game.
      for (int s = 0; s < kSlots; ++s)
        if (season[w][s].IsGame() && (s < plan.gamesPerWeek || s == kMondaySlot))
          slots.push_back(s);
      // Confidence points 1..n over the week's picks, in a shuffled order.
      const std::vector<int> points = ShuffledPoints(slots.size(), random);
      for (std::size_t i = 0; i < slots.size(); ++i) {
        const GameRecord& g = season[w][slots[i]];
        int team;
        // Below(100) yields 0 to 99, so a skill of 60 picks the winner on 60 of 100 draws. A game
        // with no winner gets a coin flip between its teams.
        if (g.Winner != 0)
          team = random.Below(100) < plan.skill ? g.Winner : g.Loser;
        else
          team = random.Below(2) ? g.HomeTeam : g.AwayTeam;
        Pick(p, w, slots[i], team, points[i]);
      }
      // The tiebreaker runs from 0 to 20 and is set only in weeks that are picked.
      p.Tiebreaker[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(random.Below(21));
    }
    pool.push_back(p);
  }
  return pool;
}

std::string FullSeasonFixtureIni() {
  // The sections and lines use CRLF endings.
  return "[Options]\r\n"
         "PoolSort=Confidence\r\n"
         "MondayPts=WinningMargin\r\n"
         "PointSpreads=No\r\n"
         "MaxCPoints=GamesPlayed\r\n"
         "TBMethod=Wins\r\n"
         "SecondaryTB=None\r\n"
         "PSEntrys=Underdog\r\n"
         "[Quarvell]\r\n"
         "CurrentWeek=18\r\n"
         "[VuzaziVuz]\r\n"
         "BoxPlayers=12\r\n"
         "[WebPage]\r\n"
         "Title=The Brellmont Office Pool\r\n"
         "Color=Tan\r\n";
}

void WriteFullSeasonFixture(const std::filesystem::path& scheduleFile,
                            const std::filesystem::path& folder) {
  // The season must be built before the pool, whose picks follow its winners.
  const SeasonGames season = FullSeasonFixtureSeason(ReadScheduleFile(scheduleFile));
  WriteFixtureFolder(folder, season, FullSeasonFixturePool(season), FullSeasonFixtureIni());
}

}  // namespace quarvell::test
