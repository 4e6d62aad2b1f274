/*
 * Words a game site, picks each division block's heading for an output, and lays out a standings
 * report's text file and clipboard text from its titles and six division blocks.
 */
#include "nfl/standings_outputs.h"

#include "output/output_files.h"

namespace quarvell {

const char* GameSiteWord(GameSite site) {
  switch (site) {
    case GameSite::Overall:
      return "Overall";
    case GameSite::Home:
      return "At Home";
    case GameSite::Road:
      break;
  }
  return "On Road";
}

std::string StandingsHeading(StandingsDisplay display, int division, StandingsOutput output) {
  // A division outside 0..5 gets an empty heading.
  if (division < 0 || division >= kDivisions) return {};
  if (display == StandingsDisplay::League) return ShortDivisionHeading(division);
  std::string heading = kDivisionHeadings[static_cast<std::size_t>(division)];
  // Only the who's-hot printout gets the extra blank, which makes its heading 69 characters.
  if (display == StandingsDisplay::WhosHot && output == StandingsOutput::Printout) heading += ' ';
  return heading;
}

std::vector<std::string> NflStandingsTextLines(const NflStandingsReport& report) {
  std::vector<std::string> lines = report.TextTitle;
  for (int d = 0; d < kDivisions; ++d) {
    lines.emplace_back();
    lines.push_back(StandingsHeading(report.Display, d, StandingsOutput::Text));
    const auto& rows = report.Blocks[static_cast<std::size_t>(d)];
    lines.insert(lines.end(), rows.begin(), rows.end());
  }
  return lines;
}

std::string NflStandingsClipboardText(const NflStandingsReport& report) {
  std::vector<std::string> lines = NflStandingsTextLines(report);
  // The emptiness check keeps begin() + 1 valid; with a single title line the blank line simply
  // goes at the end.
  if (report.Display == StandingsDisplay::FavUnd && !lines.empty())
    lines.insert(lines.begin() + 1, std::string());
  return TextFileBytes(lines);
}

}  // namespace quarvell
