#include "support/standings_fixture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "data/game_rules.h"
#include "support/fixture_folder.h"
#include "support/fixture_random.h"
#include "support/season_builder.h"

namespace quarvell::test {
namespace {

constexpr int kScoredWeeks = 5;  // weeks 1-5 have results (less two games of week 5)
constexpr int kSpreadWeeks = 6;  // weeks 1-6 have spreads
constexpr std::array<int, 2> kUnplayedWeek5Slots{10, 11};

constexpr std::array<float, 18> kLines{1, 1.5f, 2, 2.5f, 3,    3.5f, 4,  4.5f,  5.5f,
                                       6, 6.5f, 7, 7.5f, 8.5f, 9,    10, 10.5f, 13.5f};
constexpr std::array<int, 24> kScores{3,  6,  7,  9,  10, 13, 14, 16, 17, 20, 21, 23,
                                      24, 26, 27, 28, 30, 31, 34, 35, 37, 38, 41, 45};

void SetLine(GameRecord& g, bool homeFavoured, float line) {
  g.HomeSpread = homeFavoured ? 0 : line;  // the favourite is credited 0, the underdog the line
  g.AwaySpread = homeFavoured ? line : 0;
}

}  // namespace

SeasonGames StandingsFixtureSeason(const SeasonGames& schedule) {
  SeasonGames season = schedule;
  Lcg random(19970831);
  for (int w = 0; w < kSpreadWeeks; ++w) {
    for (int s = 0; s < kSlots; ++s) {
      GameRecord& g = season[w][s];
      if (!g.IsGame()) continue;
      const bool homeFavoured = random.Below(10) < 6;
      const float line =
          kLines[static_cast<std::size_t>(random.Below(static_cast<int>(kLines.size())))];
      SetLine(g, homeFavoured, line);
      const int favourite =
          kScores[static_cast<std::size_t>(random.Below(static_cast<int>(kScores.size())))];
      const int underdog =
          kScores[static_cast<std::size_t>(random.Below(static_cast<int>(kScores.size())))];
      const bool scored = w < kScoredWeeks - 1 ||
                          (w == kScoredWeeks - 1 &&
                           std::find(kUnplayedWeek5Slots.begin(), kUnplayedWeek5Slots.end(), s) ==
                               kUnplayedWeek5Slots.end());
      if (scored)
        EnterScore(g, homeFavoured ? favourite : underdog, homeFavoured ? underdog : favourite);
    }
  }
  // A tie game in week 2 and pushes in weeks 1 and 3 (the favourite wins by the line).
  EnterScore(season[1][3], 20, 20);
  SetLine(season[0][4], true, 7);
  EnterScore(season[0][4], 24, 17);
  SetLine(season[2][2], false, 3);
  EnterScore(season[2][2], 10, 13);
  return season;
}

namespace {

struct PlayerPlan {
  const char* name;
  int skill;      // chance in 100 of picking the side that covers
  int firstWeek;  // weeks picked (1-based, inclusive)
  int lastWeek;
  int gamesPerWeek;  // slots picked each week, from the first; the Monday game always
  int skipWeek;      // a week left without picks (0: none)
};

// In name order, as the player editor writes the pool.
constexpr PlayerPlan kPlans[] = {
    {"Abbott", 55, 1, 6, 15, 0},     {"Baxter", 0, 1, 6, 15, 0},  // Baxter: Abbott's picks
    {"Castillo", 0, 1, 6, 15, 0},                                 // Castillo: Abbott, all of it
    {"Delgado", 60, 1, 5, 15, 0},    {"Ellison", 45, 1, 5, 15, 0},
    {"Fitzgerald", 50, 1, 6, 15, 0}, {"Garner", 55, 1, 5, 15, 3},
    {"Hollis", 50, 1, 4, 15, 0},     {"Ingram", 0, 0, -1, 0, 0},  // Ingram: no picks at all
    {"Jasper", 50, 1, 5, 8, 0},      {"Kowalski", 50, 1, 5, 15, 0},
    {"Lindqvist", 65, 1, 5, 15, 0},  {"Moreau", 40, 1, 6, 15, 0},
    {"Nakamura", 50, 2, 5, 15, 0},
};

}  // namespace

namespace {

// The picks and points of `from`; `to` keeps its name, identifier and guesses.
void CopyPicks(const PlayerRecord& from, PlayerRecord& to) {
  to.Picks = from.Picks;
  to.ConfPts = from.ConfPts;
}

bool Won(const PlayerRecord& p, const SeasonGames& settled, int w, int s) {
  const std::uint8_t pick = p.Picks[w][s];
  return pick != 0 && pick == settled[w][s].SpreadWinner;
}
bool Lost(const PlayerRecord& p, const SeasonGames& settled, int w, int s) {
  const std::uint8_t pick = p.Picks[w][s];
  return pick != 0 && pick == settled[w][s].SpreadLoser;
}
std::uint8_t Other(const GameRecord& g, std::uint8_t team) {
  return team == g.HomeTeam ? g.AwayTeam : g.HomeTeam;
}

// In the first week where it can: a lost pick worth b turns into a win and two won picks
// worth c and d with c + d = b turn into losses. The points stay, one win becomes a loss.
void TradeAWinForPoints(PlayerRecord& p, const SeasonGames& settled) {
  for (int w = 0; w < kWeeks; ++w) {
    for (int b = 0; b < kSlots; ++b) {
      if (!Lost(p, settled, w, b)) continue;
      for (int c = 0; c < kSlots; ++c) {
        for (int d = c + 1; d < kSlots; ++d) {
          if (!Won(p, settled, w, c) || !Won(p, settled, w, d)) continue;
          if (p.ConfPts[w][c] + p.ConfPts[w][d] != p.ConfPts[w][b]) continue;
          for (int s : {b, c, d}) p.Picks[w][s] = Other(settled[w][s], p.Picks[w][s]);
          return;
        }
      }
    }
  }
  throw std::runtime_error("no pick trade found");
}

// Exchanges the points of the first won and the first lost pick of week 2: the record stays,
// the points change.
void ExchangePoints(PlayerRecord& p, const SeasonGames& settled) {
  const int w = 1;
  int won = -1, lost = -1;
  for (int s = 0; s < kSlots; ++s) {
    if (won < 0 && Won(p, settled, w, s)) won = s;
    if (lost < 0 && Lost(p, settled, w, s)) lost = s;
  }
  if (won < 0 || lost < 0) throw std::runtime_error("no points to exchange");
  std::swap(p.ConfPts[w][won], p.ConfPts[w][lost]);
}

}  // namespace

std::vector<PlayerRecord> StandingsFixturePool(const SeasonGames& season) {
  SeasonGames settled = season;
  ResolveSpreadResults(settled, kWeeks - 1);
  Lcg random(1997);
  std::vector<PlayerRecord> pool;
  std::int16_t id = 0;
  for (const PlayerPlan& plan : kPlans) {
    PlayerRecord p = NamedPlayer(plan.name);
    p.Id = ++id;
    for (int week = plan.firstWeek; week <= plan.lastWeek; ++week) {
      if (week == plan.skipWeek) continue;
      const int w = week - 1;
      std::vector<int> slots;
      for (int s = 0; s < kSlots; ++s)
        if (settled[w][s].IsGame() && (s < plan.gamesPerWeek || s == kMondaySlot))
          slots.push_back(s);
      // Confidence points 1..n over the week's picks, in a shuffled order.
      const std::vector<int> points = ShuffledPoints(slots.size(), random);
      for (std::size_t i = 0; i < slots.size(); ++i) {
        const GameRecord& g = settled[w][slots[i]];
        int team;
        if (g.SpreadWinner != 0 && g.SpreadWinner != kNotPlayed)
          team = random.Below(100) < plan.skill ? g.SpreadWinner : g.SpreadLoser;
        else
          team = random.Below(2) ? g.HomeTeam : g.AwayTeam;
        Pick(p, w, slots[i], team, points[i]);
      }
      p.Tiebreaker[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(28 + random.Below(30));
    }
    pool.push_back(p);
  }
  // Baxter copies Abbott's picks and points with guesses of his own; Castillo copies Abbott
  // whole, so the two can only be told apart by name.
  const std::string baxter = pool[1].Name, castillo = pool[2].Name;
  const std::int16_t baxterId = pool[1].Id, castilloId = pool[2].Id;
  const auto baxterGuesses = pool[1].Tiebreaker;
  pool[1] = pool[0];
  pool[1].Name = baxter, pool[1].Id = baxterId;
  for (int w = 0; w < kWeeks; ++w)
    if (pool[0].Tiebreaker[w] != 0)
      pool[1].Tiebreaker[w] = static_cast<std::uint8_t>(
          baxterGuesses[w] == pool[0].Tiebreaker[w] ? baxterGuesses[w] + 3 : baxterGuesses[w]);
  pool[2] = pool[0];
  pool[2].Name = castillo, pool[2].Id = castilloId;
  // Fitzgerald takes Garner's picks with one change that keeps the points and costs a win;
  // Moreau takes Ellison's picks with two confidence values exchanged, keeping the record.
  CopyPicks(pool[6], pool[5]);
  TradeAWinForPoints(pool[5], settled);
  CopyPicks(pool[4], pool[12]);
  ExchangePoints(pool[12], settled);
  // Kowalski picks a team with a bye in week 3 (Cincinnati, 7) in the first slot.
  pool[10].Picks[2][0] = 7;
  return pool;
}

std::string StandingsFixtureIni() {
  return "[Options]\r\n"
         "PoolSort=Confidence\r\n"
         "MondayPts=TotalPoints\r\n"
         "PointSpreads=Yes\r\n"
         "MaxCPoints=GamesPlayed\r\n"
         "TBMethod=MonGame\r\n"
         "SecondaryTB=Monday\r\n"
         "PSEntrys=Underdog\r\n"
         "[Quarvell]\r\n"
         "CurrentWeek=5\r\n"
         "[VuzaziVuz]\r\n"
         "BoxPlayers=14\r\n"
         "[WebPage]\r\n"
         "Title=The Brellmont Office Pool\r\n"
         "Color=BW\r\n";
}

void WriteStandingsFixture(const std::filesystem::path& scheduleFile,
                           const std::filesystem::path& folder) {
  const SeasonGames season = StandingsFixtureSeason(ReadScheduleFile(scheduleFile));
  WriteFixtureFolder(folder, season, StandingsFixturePool(season), StandingsFixtureIni());
}

}  // namespace quarvell::test
