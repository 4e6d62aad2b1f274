#include "analysts/pool_tallies.h"

#include "analysts/counted_picks.h"
#include "standings/ordering.h"

namespace quarvell {
namespace {

constexpr int kConferenceOf[kPoolCategories] = {0, kNFC, 0, 0, 0, kAFC, 0, 0, 0};
// The division code of the division categories (0: not a division).
constexpr int kDivisionOf[kPoolCategories] = {0, 0, 1, 2, 3, 0, 4, 5, 6};

bool Has(const TeamSet& set, std::uint8_t team) { return team <= kTeams && set.test(team); }

// The credits of one counted pick under the tally.
int Credits(const PoolTally& tally, const CountedPick& pick) {
  if (tally.SingleTeam) {
    if (tally.Which == WhichGames::BettingOn) return pick.Pick == tally.Team ? 1 : 0;
    return IsTeamNumber(tally.Team) &&
                   (pick.Game->HomeTeam == tally.Team || pick.Game->AwayTeam == tally.Team)
               ? 1
               : 0;
  }
  if (tally.Which == WhichGames::BettingOn) return Has(tally.Teams, pick.BettingOnTeam()) ? 1 : 0;
  const auto teams = pick.DecidingTeams();
  return (Has(tally.Teams, teams[0]) ? 1 : 0) + (Has(tally.Teams, teams[1]) ? 1 : 0);
}

// What a pick earns on a game under the tally: each of its credits (at most two) adds a win,
// a loss or a tie, and the pick's confidence points, counted in halves: all of them for a
// win, half for a tie.
struct Earned {
  std::uint8_t Wins = 0;
  std::uint8_t Losses = 0;
  std::uint8_t Ties = 0;
  std::uint8_t HalfPoints = 0;  // halves earned for each confidence point
};

Earned EarnedBy(PickGrade grade, int credits) {
  const auto n = static_cast<std::uint8_t>(credits);
  switch (grade) {
    case PickGrade::Win:
      return {n, 0, 0, static_cast<std::uint8_t>(2 * n)};
    case PickGrade::Loss:
      return {0, n, 0, 0};
    case PickGrade::Tie:
      return {0, 0, n, n};
    case PickGrade::NoPick:
    case PickGrade::Undecided:
      break;
  }
  return {};
}

// A decided game of the tallied weeks with what a pick of each team earns on it, worked out
// once, so that a player's pick is only looked up, never graded.
struct TalliedGame {
  std::size_t Week = 0;
  std::size_t Slot = 0;
  std::array<Earned, kTeams + 1> ByPick{};  // by the team picked; 0 names no team
};

// The decided games of week indexes wkStart..wkEnd, each with what a pick of each team earns.
std::vector<TalliedGame> TalliedGames(const SeasonGames& games, int wkStart, int wkEnd,
                                      GradingMode mode, const PoolTally& tally) {
  std::vector<TalliedGame> list;
  const int first = wkStart < 0 ? 0 : wkStart;
  const int last = wkEnd > kWeeks - 1 ? kWeeks - 1 : wkEnd;
  const bool spread = mode == GradingMode::AgainstSpread;
  for (int w = first; w <= last; ++w) {
    for (std::size_t s = 0; s < kSlots; ++s) {
      const GameRecord& game = games[static_cast<std::size_t>(w)][s];
      if (spread ? game.SpreadWinner == kNotPlayed : !game.IsPlayed()) continue;
      TalliedGame tallied;
      tallied.Week = static_cast<std::size_t>(w);
      tallied.Slot = s;
      CountedPick pick;
      pick.Game = &game;
      pick.Winner = spread ? game.SpreadWinner : game.Winner;
      pick.Loser = spread ? game.SpreadLoser : game.Loser;
      for (int team = 1; team <= kTeams; ++team) {
        pick.Pick = static_cast<std::uint8_t>(team);
        pick.Grade = GradePick(game, pick.Pick, mode);
        tallied.ByPick[static_cast<std::size_t>(team)] = EarnedBy(pick.Grade, Credits(tally, pick));
      }
      list.push_back(tallied);
    }
  }
  return list;
}

}  // namespace

TeamSet CategoryTeams(int category) {
  TeamSet set;
  if (category < 0 || category >= kPoolCategories) return set;
  for (int team = 1; team <= kTeams; ++team) {
    const TeamDivision d = GetTeamDivision(team);
    const bool in = category == 0 || d.ConferenceCode == kConferenceOf[category] ||
                    d.DivisionCode == kDivisionOf[category];
    set.set(static_cast<std::size_t>(team), in);
  }
  return set;
}

TeamSet OneTeam(int team) {
  TeamSet set;
  if (IsTeamNumber(team)) set.set(static_cast<std::size_t>(team));
  return set;
}

PoolTally CategoryTally(int category, WhichGames which) {
  return {CategoryTeams(category), false, 0, which};
}

PoolTally TeamTally(int team, WhichGames which) { return {OneTeam(team), true, team, which}; }

std::vector<PoolAnalystRow> TallyPool(const SeasonGames& games,
                                      const std::vector<PlayerRecord>& players, int wkEnd,
                                      GradingMode mode, const PoolTally& tally) {
  std::vector<PoolAnalystRow> rows(players.size());
  for (std::size_t p = 0; p < players.size(); ++p) rows[p].PlayerIndex = static_cast<int>(p);
  AddPoolWeeks(rows, games, players, 0, wkEnd, mode, tally, 1);
  return rows;
}

void AddPoolWeeks(std::vector<PoolAnalystRow>& rows, const SeasonGames& games,
                  const std::vector<PlayerRecord>& players, int wkStart, int wkEnd,
                  GradingMode mode, const PoolTally& tally, int sign) {
  const std::vector<TalliedGame> tallied = TalliedGames(games, wkStart, wkEnd, mode, tally);
  for (std::size_t p = 0; p < players.size() && p < rows.size(); ++p) {
    const PlayerRecord& player = players[p];
    // The player's sums, points in half points, all whole numbers, added to the row once.
    int wins = 0, losses = 0, ties = 0, halfPoints = 0;
    for (const TalliedGame& game : tallied) {
      const int pick = player.Picks[game.Week][game.Slot];
      if (!IsTeamNumber(pick)) continue;  // no pick, or a byte that names no team
      const Earned& earned = game.ByPick[static_cast<std::size_t>(pick)];
      wins += earned.Wins;
      losses += earned.Losses;
      ties += earned.Ties;
      halfPoints += earned.HalfPoints * player.ConfPts[game.Week][game.Slot];
    }
    PoolAnalystRow& row = rows[p];
    row.Wins += sign * wins;
    row.Losses += sign * losses;
    row.Ties += sign * ties;
    row.Points += static_cast<float>(sign * halfPoints) / 2.0f;
  }
}

void CalcPoolPercentages(std::vector<PoolAnalystRow>& rows) {
  for (PoolAnalystRow& row : rows) row.Pct = GetWinPct(row.Wins, row.Losses, row.Ties, row.Pct);
}

void SortPoolRows(std::vector<PoolAnalystRow>& rows, SortChoice sort) {
  // The pool order on the sort key alone.
  SortByPoolOrder(rows, PoolOrder{false, TiebreakMethod::NotUsed, sort},
                  [](const PoolAnalystRow& r, PoolKey key) -> double {
                    if (key == PoolKey::Wins) return r.Wins;
                    return key == PoolKey::Pct ? r.Pct : r.Points;
                  });
}

}  // namespace quarvell
