/*
 * Formats the fixed-width standings rows. AppendRecord writes the 33 columns every row shares.
 * FormatStandingsRow adds the division, conference and other-conference records up to 68 columns,
 * while FormatLeagueRow pads to 37. The table formatters run these for positions 1..30 in sorted
 * order, with each team's location text.
 */
#include "nfl/standings_rows.h"

#include "data/text.h"

namespace quarvell {
namespace {

constexpr std::size_t kLocationWidth = 15;
constexpr std::size_t kRowWidth = 68;
constexpr std::size_t kLeagueRowWidth = 37;
// 15 + 2 + 3 + 3 + 5 + 5 = 33, the columns AppendRecord writes.
constexpr std::size_t kShortHeadingWidth = 33;
constexpr const char* kStars = "**";

// Columns 1..33, shared by every row: location, won, lost, tied, points for and against.
void AppendRecord(std::string& out, std::string_view location, int wins, int losses, int ties,
                  int pointsFor, int pointsAgainst, bool pointsAsStars) {
  AppendLeftAligned(out, location, kLocationWidth);
  AppendRightAligned(out, wins, 2);
  AppendRightAligned(out, losses, 3);
  AppendRightAligned(out, ties, 3);
  if (pointsAsStars) {
    // Right-aligned in 5, each "**" becomes three blanks and the stars, keeping the point columns
    // as wide as numbers would be.
    AppendRightAligned(out, kStars, 5);
    AppendRightAligned(out, kStars, 5);
  } else {
    AppendRightAligned(out, pointsFor, 5);
    AppendRightAligned(out, pointsAgainst, 5);
  }
}

void AppendWonLostTied(std::string& out, int wins, int losses, int ties) {
  AppendRightAligned(out, wins, 3);
  AppendRightAligned(out, losses, 3);
  AppendRightAligned(out, ties, 3);
}

}  // namespace

std::string FormatStandingsRow(const TeamStandingRecord& r, std::string_view location,
                               bool pointsAsStars) {
  std::string row;
  row.reserve(kRowWidth);
  AppendRecord(row, location, r.Wins, r.Losses, r.Ties, r.PointsFor, r.PointsAgainst,
               pointsAsStars);
  // 33 + 3 + 9 + 3 + 9 + 2 + 9 = 68 characters; the reserve only sizes the buffer.
  row += "   ";
  AppendWonLostTied(row, r.DivWins, r.DivLosses, r.DivTies);
  row += "   ";
  AppendWonLostTied(row, r.ConfWins, r.ConfLosses, r.ConfTies);
  row += "  ";
  // Derived rather than stored: 10-6-0 overall with 8-4-0 in the conference gives 2-2-0 against
  // the other one.
  AppendWonLostTied(row, r.Wins - r.ConfWins, r.Losses - r.ConfLosses, r.Ties - r.ConfTies);
  return row;
}

std::string FormatLeagueRow(const TeamRecord& r, std::string_view location, bool pointsAsStars) {
  std::string row;
  row.reserve(kLeagueRowWidth);
  AppendRecord(row, location, r.Wins, r.Losses, r.Ties, r.PointsFor, r.PointsAgainst,
               pointsAsStars);
  // 33 + 4 = 37 characters.
  row += "    ";
  return row;
}

StandingsRows FormatStandingsRows(const StandingsTable& table, const TeamTable& location,
                                  bool pointsAsStars) {
  StandingsRows rows;
  for (int p = 1; p <= kTeams; ++p) {
    // The row is stored at the team's table position, not its team number, so rows follow the sort
    // order.
    const TeamStandingRecord& r = table[static_cast<std::size_t>(p)];
    rows[static_cast<std::size_t>(p)] =
        FormatStandingsRow(r, TeamEntry(location, r.Team), pointsAsStars);
  }
  return rows;
}

StandingsRows FormatLeagueRows(const TeamRecordTable& table, const TeamTable& location,
                               bool pointsAsStars) {
  StandingsRows rows;
  for (int p = 1; p <= kTeams; ++p) {
    const TeamRecord& r = table[static_cast<std::size_t>(p)];
    rows[static_cast<std::size_t>(p)] =
        FormatLeagueRow(r, TeamEntry(location, r.Team), pointsAsStars);
  }
  return rows;
}

std::string ShortDivisionHeading(int division) {
  if (division < 0 || division >= kDivisions) return {};
  // The length constructor takes the first 33 characters, which needs every heading to be at least
  // that long; the 68-character headings are.
  return std::string(kDivisionHeadings[static_cast<std::size_t>(division)], kShortHeadingWidth);
}

int LastThreeWeeksStart(bool last3, int currentWeek) {
  // For example week 10 with last3 gives 7; week 3 or less, or last3 off, gives 0.
  return last3 && currentWeek > 3 ? currentWeek - 3 : 0;
}

}  // namespace quarvell
