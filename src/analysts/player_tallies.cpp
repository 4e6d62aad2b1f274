/*
 * Builds a player's analyst tallies in one pass over the counted picks of a week range, crediting
 * each pick to the summary records and to the team and division rows. Percentages and the derived
 * "When Betting Against" lines are worked out afterwards by separate calls that read TallyPlayer's
 * result.
 */
#include "analysts/player_tallies.h"

#include "analysts/counted_picks.h"
#include "data/game_rules.h"

namespace quarvell {
namespace {

void CreditTeam(std::array<AnalystTally, kTeams + 1>& rows,
                std::array<AnalystTally, kAnalystDivisions>& divs, std::uint8_t team,
                const CountedPick& pick) {
  // Rows are indexed directly by the team byte, so the division lookup also acts as the range
  // check. A team with no division index gets neither its team row nor a division credit.
  const int division = DivisionIndexOf(team);
  if (division < 0) return;
  rows[team].Credit(pick.Grade, pick.Points());
  divs[static_cast<std::size_t>(division)].Credit(pick.Grade, pick.Points());
}

// The home or road record of a conference code, or none.
AnalystTally* SideRecord(PlayerAnalystTallies& t, Side side, int conference) {
  // Conference codes other than kAFC and kNFC give null, and the caller then credits no home,
  // road, favourite or underdog record.
  if (conference != kAFC && conference != kNFC) return nullptr;
  const bool afc = conference == kAFC;
  if (side == Side::Home) return &t.SummaryRecords[afc ? AFCHome : NFCHome];
  return &t.SummaryRecords[afc ? AFCAway : NFCAway];
}

AnalystTally* FavUndRecord(PlayerAnalystTallies& t, bool favourite, int conference) {
  if (conference != kAFC && conference != kNFC) return nullptr;
  const bool afc = conference == kAFC;
  if (favourite) return &t.SummaryRecords[afc ? AFCFav : NFCFav];
  return &t.SummaryRecords[afc ? AFCUnd : NFCUnd];
}

}  // namespace

PlayerAnalystTallies TallyPlayer(const SeasonGames& games, const PlayerRecord& player, int wkStart,
                                 int wkEnd, GradingMode mode) {
  PlayerAnalystTallies t;
  ForEachCountedPick(games, player, wkStart, wkEnd, mode, [&t](const CountedPick& pick) {
    const float points = pick.Points();
    t.SummaryRecords[Overall].Credit(pick.Grade, points);

    const Side side = pick.PickedSide();
    if (side != Side::None) {
      const GameRecord& g = *pick.Game;
      const bool home = side == Side::Home;
      const int conference = home ? g.HomeConf : g.AwayConf;
      if (AnalystTally* record = SideRecord(t, side, conference))
        record->Credit(pick.Grade, points);
      // Equal spreads name no favourite, so those picks reach no favourite or underdog record.
      // Otherwise the smaller spread marks the favourite. With HomeSpread 0 and AwaySpread 3 and
      // the home side picked, own 0 < other 3 credits the favourite record of the home team's
      // conference.
      if (g.HomeSpread != g.AwaySpread) {
        const float own = home ? g.HomeSpread : g.AwaySpread;
        const float other = home ? g.AwaySpread : g.HomeSpread;
        if (AnalystTally* record = FavUndRecord(t, own < other, conference))
          record->Credit(pick.Grade, points);
      }
    }

    for (std::uint8_t team : pick.DecidingTeams())
      CreditTeam(t.TeamInvolving, t.DivInvolving, team, pick);
    CreditTeam(t.TeamBettingOn, t.DivBettingOn, pick.BettingOnTeam(), pick);
  });
  return t;
}

void CalcPercentages(PlayerAnalystTallies& tallies) {
  for (AnalystTally& r : tallies.SummaryRecords) r.CalcPct();
  for (AnalystTally& r : tallies.TeamInvolving) r.CalcPct();
  for (AnalystTally& r : tallies.TeamBettingOn) r.CalcPct();
  for (AnalystTally& r : tallies.DivInvolving) r.CalcPct();
  for (AnalystTally& r : tallies.DivBettingOn) r.CalcPct();
}

BettingAgainstLines BuildBettingAgainstLines(const PlayerAnalystTallies& tallies,
                                             const TeamTable& teamLocation, bool showPoints) {
  BettingAgainstLines lines;
  for (int team = 1; team <= kTeams; ++team) {
    // Tallies index teams 1..30 but the lines hold positions 0..29, so team 1 lands at position 0.
    const auto t = static_cast<std::size_t>(team);
    lines.TeamAgainstLines[t - 1] = FormatTallyRow(
        TeamEntry(teamLocation, team),
        BettingAgainst(tallies.TeamInvolving[t], tallies.TeamBettingOn[t]), showPoints);
  }
  for (std::size_t d = 0; d < kAnalystDivisions; ++d)
    lines.DivAgainstLines[d] = FormatTallyRow(
        AnalystDivisionNames[d], BettingAgainst(tallies.DivInvolving[d], tallies.DivBettingOn[d]),
        showPoints);
  return lines;
}

}  // namespace quarvell
