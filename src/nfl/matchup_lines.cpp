/*
 * Formats two teams' matchup stats into nineteen fixed text lines. CategoriesOf regroups one
 * team's stats into seven straight-up and seven against-the-spread Figures, in kCaptions order.
 * RecordLine sets the away and home figures side by side. BuildMatchupLines places these lines and
 * the two locations in fixed entries. An out-of-range team number reads a zeroed record and a
 * blank location.
 */
#include "nfl/matchup_lines.h"

#include "data/game_record.h"
#include "data/text.h"

namespace quarvell {
namespace {

// One side of a record line: won, lost, tied and, straight up, points for and against.
struct Figures {
  int Won = 0;
  int Lost = 0;
  int Tied = 0;
  int PointsFor = 0;
  int PointsAgainst = 0;
};

// Taken field by field; it derives non-conference as season less conference. For example, 9-5-1
// less 6-4-0 gives 3-1-1.
Figures Minus(const Figures& a, const Figures& b) {
  return {a.Won - b.Won, a.Lost - b.Lost, a.Tied - b.Tied, a.PointsFor - b.PointsFor,
          a.PointsAgainst - b.PointsAgainst};
}

// The seven categories of one team, straight up and against the spread.
struct Categories {
  std::array<Figures, 7> Regular;
  std::array<Figures, 7> Spread;
};

Categories CategoriesOf(const MatchupTeamStats& s) {
  const Figures season{s.SeasonWins, s.SeasonLosses, s.SeasonTies, s.SeasonPointsFor,
                       s.SeasonPointsAgainst};
  const Figures conference{s.ConfWins, s.ConfLosses, s.ConfTies, s.ConfPointsFor,
                           s.ConfPointsAgainst};
  // Spread figures list only W, L and T, so their point fields keep their zero initializers.
  const Figures seasonPs{s.SeasonPsWins, s.SeasonPsLosses, s.SeasonPsTies};
  const Figures conferencePs{s.ConfPsWins, s.ConfPsLosses, s.ConfPsTies};
  // The order of both arrays must match kCaptions, since the same index pairs a caption with its
  // figures.
  return {{season,
           {s.HomeWins, s.HomeLosses, s.HomeTies, s.HomePointsFor, s.HomePointsAgainst},
           {s.RoadWins, s.RoadLosses, s.RoadTies, s.RoadPointsFor, s.RoadPointsAgainst},
           {s.Last3Wins, s.Last3Losses, s.Last3Ties, s.Last3PointsFor, s.Last3PointsAgainst},
           conference,
           Minus(season, conference),
           {s.DivWins, s.DivLosses, s.DivTies, s.DivPointsFor, s.DivPointsAgainst}},
          {seasonPs,
           {s.HomePsWins, s.HomePsLosses, s.HomePsTies},
           {s.RoadPsWins, s.RoadPsLosses, s.RoadPsTies},
           {s.Last3PsWins, s.Last3PsLosses, s.Last3PsTies},
           conferencePs,
           Minus(seasonPs, conferencePs),
           {s.DivPsWins, s.DivPsLosses, s.DivPsTies}}};
}

constexpr std::array<const char*, 7> kCaptions = {"Season Record", "At Home",    "On Road",
                                                  "Last 3 Weeks",  "Conference", "Non Conference",
                                                  "Division"};

// Spread lines pass false and show "**" in both point columns instead of zeros.
void AppendPoints(std::string& line, const Figures& f, bool withPoints) {
  if (withPoints) {
    AppendRightAligned(line, f.PointsFor, 5);
    AppendRightAligned(line, f.PointsAgainst, 5);
  } else {
    AppendRightAligned(line, "**", 5);
    AppendRightAligned(line, "**", 5);
  }
}

std::string RecordLine(const char* caption, const Figures& away, const Figures& home,
                       bool withPoints) {
  // Widths: 16 + 2 + 3×3 + 2×5 = 37, then 7 blanks, then 2 + 3 + 3 + 5 + 5 = 18, giving the 62
  // characters of kMatchupHeader.
  std::string line = RightAlign(caption, 16) + "  ";
  AppendRightAligned(line, away.Won, 3);
  AppendRightAligned(line, away.Lost, 3);
  AppendRightAligned(line, away.Tied, 3);
  AppendPoints(line, away, withPoints);
  line += "       ";
  AppendRightAligned(line, home.Won, 2);
  AppendRightAligned(line, home.Lost, 3);
  AppendRightAligned(line, home.Tied, 3);
  AppendPoints(line, home, withPoints);
  return line;
}

const MatchupTeamStats& StatsOf(const MatchupStats& stats, int team) {
  // The static empty record lets an invalid team number yield all zeros through a reference that
  // stays valid.
  static const MatchupTeamStats kNone{};
  return IsTeamNumber(team) ? stats[static_cast<std::size_t>(team)] : kNone;
}

std::string LocationOf(const TeamTable& location, int team) {
  return IsTeamNumber(team) ? TeamEntry(location, team) : "";
}

}  // namespace

MatchupLines BuildMatchupLines(const MatchupStats& stats, int MatchupAway, int MatchupHome,
                               const TeamTable& location) {
  const Categories away = CategoriesOf(StatsOf(stats, MatchupAway));
  const Categories home = CategoriesOf(StatsOf(stats, MatchupHome));
  MatchupLines lines;
  // Entries 8 and 17 are never assigned and stay empty strings.
  lines[0] = "Regular Stats";
  lines[9] = "Pt Spread Stats";
  for (std::size_t c = 0; c < kCaptions.size(); ++c) {
    lines[1 + c] = RecordLine(kCaptions[c], away.Regular[c], home.Regular[c], true);
    lines[10 + c] = RecordLine(kCaptions[c], away.Spread[c], home.Spread[c], false);
  }
  // 20 blanks plus the away location padded to 25 start the home location at position 45.
  lines[18] = std::string(20, ' ') + LeftAlign(LocationOf(location, MatchupAway), 25) +
              LocationOf(location, MatchupHome);
  return lines;
}

}  // namespace quarvell
