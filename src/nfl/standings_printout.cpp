/*
 * Builds the printed copy of a standings display and names its print job. StyleOf picks the sizes,
 * the row weight and the left edge by display. NflStandingsPrinterReport then fills a
 * PrinterReport with the Arial titles, followed by each division's heading in a bold underlined
 * Courier New and its rows in the body font.
 */
#include "nfl/standings_printout.h"

namespace quarvell {
namespace {

// How one display's printout differs from the others.
struct PrintStyle {
  double TitleSize;
  double BodySize;
  int RowWeight;
  double Left;  // twips from the left edge, before each heading and each row
};

// Conference and FavUnd share one style; who's hot differs only in plain-weight rows. League, and
// any value outside the enum, gets smaller titles, a larger body and a 720-twip (half-inch)
// indent.
PrintStyle StyleOf(StandingsDisplay display) {
  switch (display) {
    case StandingsDisplay::Conference:
      return {20, 12, 500, 0};
    case StandingsDisplay::WhosHot:
      return {20, 12, 400, 0};
    case StandingsDisplay::FavUnd:
      return {20, 12, 500, 0};
    case StandingsDisplay::League:
      break;
  }
  return {16, 15, 400, 720};
}

}  // namespace

std::string StandingsJobName(StandingsDisplay display) {
  switch (display) {
    case StandingsDisplay::Conference:
      return "Conference Standings";
    case StandingsDisplay::WhosHot:
      return "Who's Hot Who's Not";
    case StandingsDisplay::FavUnd:
      return "Favorite and Underdog Standings";
    case StandingsDisplay::League:
      break;
  }
  return "League Standings";
}

PrinterReport NflStandingsPrinterReport(const NflStandingsReport& report) {
  const PrintStyle style = StyleOf(report.Display);
  PrinterReport printout;
  printout.TitleFont = {"Arial", style.TitleSize, 700, false, true};
  printout.TitleLines = report.PrintTitle;
  printout.Left = style.Left;
  printout.BodyFont = {"Courier New", style.BodySize, style.RowWeight, false, false};
  const PrinterFont headingFont{"Courier New", style.BodySize, 700, false, true};
  for (int d = 0; d < kDivisions; ++d) {
    // Blank lines go only between divisions, never before the first heading.
    if (d > 0) printout.AddBodyLine({});
    // Passing Printout lets the who's-hot headings pick up their trailing blank.
    printout.AddHeading(StandingsHeading(report.Display, d, StandingsOutput::Printout),
                        headingFont);
    for (const std::string& row : report.Blocks[static_cast<std::size_t>(d)])
      printout.AddBodyLine(row);
  }
  return printout;
}

}  // namespace quarvell
