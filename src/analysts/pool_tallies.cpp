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

// The kinds of pick a decided game grades: a win, a loss, a tie on the home team and any
// other tie (a drawn game or a push on the away team, or a team not in the game).
enum PickKind { kWin, kLoss, kTieHome, kTieOther, kKinds };

// A decided game of the tallied weeks with the credits each kind of pick on it earns. A pick
// names the winner first, then the loser, then the home team, as the grading reads it.
struct TalliedGame {
  std::size_t Week = 0;
  std::size_t Slot = 0;
  std::uint8_t Winner = 0;
  std::uint8_t Loser = 0;
  std::uint8_t Home = 0;
  std::array<int, kKinds> Credits{};
};

// The decided games of week indexes wkStart..wkEnd, each with the credits of its kinds of
// pick worked out once, so that a player's pick is only compared, never graded. One team's
// "When Betting On" credits the pick itself, whatever it won: its credits are left 0.
std::vector<TalliedGame> TalliedGames(const SeasonGames& games, int wkStart, int wkEnd,
                                      GradingMode mode, const PoolTally& tally) {
  std::vector<TalliedGame> list;
  const int first = wkStart < 0 ? 0 : wkStart;
  const int last = wkEnd > kWeeks - 1 ? kWeeks - 1 : wkEnd;
  const bool spread = mode == GradingMode::AgainstSpread;
  const bool byPick = tally.SingleTeam && tally.Which == WhichGames::BettingOn;
  for (int w = first; w <= last; ++w) {
    for (std::size_t s = 0; s < kSlots; ++s) {
      const GameRecord& game = games[static_cast<std::size_t>(w)][s];
      if (spread ? game.SpreadWinner == kNotPlayed : !game.IsPlayed()) continue;
      TalliedGame tallied;
      tallied.Week = static_cast<std::size_t>(w);
      tallied.Slot = s;
      tallied.Winner = spread ? game.SpreadWinner : game.Winner;
      tallied.Loser = spread ? game.SpreadLoser : game.Loser;
      tallied.Home = game.HomeTeam;
      if (!byPick) {
        CountedPick pick;
        pick.Game = &game;
        pick.Winner = tallied.Winner;
        pick.Loser = tallied.Loser;
        const auto credits = [&](std::uint8_t picked, PickGrade grade) {
          pick.Pick = picked;
          pick.Grade = grade;
          return Credits(tally, pick);
        };
        tallied.Credits[kWin] = credits(tallied.Winner, PickGrade::Win);
        tallied.Credits[kLoss] = credits(tallied.Loser, PickGrade::Loss);
        tallied.Credits[kTieHome] = credits(game.HomeTeam, PickGrade::Tie);
        // Any other tie bets on the away team, as a pick of the away team does.
        tallied.Credits[kTieOther] = credits(game.AwayTeam, PickGrade::Tie);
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
  // One team's "When Betting On" credits a pick of the team; no pick matches -1.
  const int creditedPick =
      tally.SingleTeam && tally.Which == WhichGames::BettingOn ? tally.Team : -1;
  for (std::size_t p = 0; p < players.size() && p < rows.size(); ++p) {
    const PlayerRecord& player = players[p];
    // The player's sums, points in half points, all whole numbers: taken without a branch on
    // the pick (the picks go either way at random), and added to the row once.
    int wins = 0, losses = 0, ties = 0, halfPoints = 0;
    for (const TalliedGame& game : tallied) {
      const int pick = player.Picks[game.Week][game.Slot];
      const int confidence = player.ConfPts[game.Week][game.Slot];
      const int counted = IsTeamNumber(pick);  // no pick, or a byte that names no team
      const int win = pick == game.Winner, loss = pick == game.Loser, home = pick == game.Home;
      // kWin, kLoss, kTieHome or kTieOther, the first that the pick names.
      const int kind = (1 - win) * (1 + (1 - loss) * (1 + (1 - home)));
      const int tie = kind >= kTieHome;
      const int credits =
          counted * (game.Credits[static_cast<std::size_t>(kind)] + (pick == creditedPick));
      wins += credits * win;
      losses += credits * (kind == kLoss);
      ties += credits * tie;
      halfPoints += credits * confidence * (2 * win + tie);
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
