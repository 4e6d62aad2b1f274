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
  for (std::size_t p = 0; p < players.size() && p < rows.size(); ++p) {
    PoolAnalystRow& row = rows[p];
    ForEachCountedPick(games, players[p], wkStart, wkEnd, mode, [&](const CountedPick& pick) {
      const int credits = sign * Credits(tally, pick);
      if (credits == 0) return;
      switch (pick.Grade) {
        case PickGrade::Win:
          row.Wins += credits;
          break;
        case PickGrade::Loss:
          row.Losses += credits;
          break;
        default:
          row.Ties += credits;
          break;
      }
      row.Points += static_cast<float>(credits) * pick.Points();
    });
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
