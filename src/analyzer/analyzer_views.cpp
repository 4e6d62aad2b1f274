/*
 * Builds the analyzer's list text and its marquee message. The summary and expanded views both
 * list the NFC and then the AFC, each as a conference line followed by its three divisions. The
 * expanded view puts a blank line and the division line before each division's teams. Every group
 * line pairs the category totals with the regular-season benchmark's percentage.
 */
#include "analyzer/analyzer_views.h"

#include <array>

#include "analyzer/nfl_marquee.h"
#include "data/game_rules.h"
#include "data/text.h"
#include "platform/number_format.h"

namespace quarvell {
namespace {

// Division d takes entry d % 3, so each conference lists East, Central and West in that order.
constexpr std::array<const char*, 3> kDivisionNames = {" East         ", " Central      ",
                                                       " West         "};

// After the name come widths 4+4+2+6+6+5+7+7. The RS column shows the benchmark group's
// percentage, and the last column shows the category change.
std::string GroupLine(const char* name, const AnalyzerRecord& group,
                      const AnalyzerRecord& regular) {
  std::string line = name;
  line.reserve(56);
  AppendRightAligned(line, group.Wins, 4);
  AppendRightAligned(line, group.Losses, 4);
  AppendRightAligned(line, group.Ties, 2);
  AppendRightAligned(line, FormatNumber(group.Pct, "#0.0"), 6);
  AppendRightAligned(line, group.PointsFor, 6);
  AppendRightAligned(line, group.PointsAgainst, 5);
  AppendRightAligned(line, FormatNumber(regular.Pct, "#0.0"), 7);
  AppendRightAligned(line, FormatChange(group.PctChange), 7);
  return line;
}

std::string ConferenceLine(const AnalyzerResults& results, int conference) {
  const auto c = static_cast<std::size_t>(conference);
  return GroupLine(conference == kNfc ? "NFC           " : "AFC           ",
                   results.Totals.Conferences[c], results.Regular.Conferences[c]);
}

std::string DivisionLine(const AnalyzerResults& results, int division) {
  const auto d = static_cast<std::size_t>(division);
  return GroupLine(kDivisionNames[d % 3], results.Totals.Divisions[d],
                   results.Regular.Divisions[d]);
}

// Walks entries 1..30 in their current order, so after the ranking a division's teams appear in
// ranking order. The RS percentage is looked up by the record's team number, because an entry's
// position no longer equals its team number.
void AddExpandedDivision(std::vector<std::string>& lines, const AnalyzerResults& results,
                         int division, const TeamTable& locations) {
  lines.emplace_back();
  lines.push_back(DivisionLine(results, division));
  for (int p = 1; p <= kTeams; ++p) {
    const AnalyzerTeamRecord& record = results.Teams[static_cast<std::size_t>(p)];
    if (!IsTeamNumber(record.Team) || GetTeamDivision(record.Team).DivisionCode != division + 1)
      continue;
    lines.push_back(FormatAnalyzerTeamRow(
        record, results.Regular.Teams[static_cast<std::size_t>(record.Team)].Pct, locations));
  }
}

}  // namespace

// The NFC comes first even though kAfc is entry 0.
std::vector<std::string> BuildSummaryView(const AnalyzerResults& results) {
  std::vector<std::string> lines;
  lines.push_back(ConferenceLine(results, kNfc));
  for (int d = 0; d < 3; ++d) lines.push_back(DivisionLine(results, d));
  lines.emplace_back();
  lines.push_back(ConferenceLine(results, kAfc));
  for (int d = 3; d < 6; ++d) lines.push_back(DivisionLine(results, d));
  return lines;
}

std::vector<std::string> BuildExpandedView(const AnalyzerResults& results,
                                           const TeamTable& locations) {
  std::vector<std::string> lines;
  lines.push_back(ConferenceLine(results, kNfc));
  for (int d = 0; d < 3; ++d) AddExpandedDivision(lines, results, d, locations);
  lines.emplace_back();
  lines.push_back(ConferenceLine(results, kAfc));
  for (int d = 3; d < 6; ++d) AddExpandedDivision(lines, results, d, locations);
  return lines;
}

// A week index outside 0..kWeeks-1, or a week where no slot passes IsGame, gives kNoGamesMarquee.
// Otherwise two blanks lead, and every game's text ends with " ** ".
std::string BuildAnalyzerMarqueeText(const SeasonGames& games, int weekIndex,
                                     const TeamTable& locations) {
  if (weekIndex < 0 || weekIndex >= kWeeks) return kNoGamesMarquee;
  std::string text = "  ";
  bool gameFound = false;
  for (int s = 0; s < 15; ++s) {
    const GameRecord& game =
        games[static_cast<std::size_t>(weekIndex)][static_cast<std::size_t>(s)];
    if (!game.IsGame()) continue;
    gameFound = true;
    text += GameMarqueeText(game, locations);
    text += " ** ";
  }
  return gameFound ? text : kNoGamesMarquee;
}

}  // namespace quarvell
