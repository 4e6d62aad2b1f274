/*
 * Turns the points lists into a report and renders it four ways. PointsTitles words the three
 * titles from the choices and the two week labels, and MakePointsReport pairs them with the text
 * of the left and right lists. The text file, clipboard, printer and web page output all read only
 * that PointsReport. The clipboard text is the text file's lines joined by TextFileBytes, so the
 * two always match.
 */
#include "nfl/points_report.h"

#include "output/output_files.h"
#include "output/report_printing.h"

namespace quarvell {
namespace {

constexpr std::size_t kTitleWidth = 66;

std::string Centred(const std::string& title) {
  // Integer halving: "Points Scored" has 13 characters, so (66 - 13) / 2 = 26 blanks lead it. A
  // title of 66 characters or more gets no blanks and is not cut.
  const std::size_t lead = title.size() < kTitleWidth ? (kTitleWidth - title.size()) / 2 : 0;
  return std::string(lead, ' ') + title;
}

// Keeps only each entry's line and drops its team number, which the report never needs.
std::vector<std::string> LinesOf(const std::vector<PointsEntry>& entries) {
  std::vector<std::string> lines;
  for (const PointsEntry& e : entries) lines.push_back(e.Line);
  return lines;
}

// Road is worded "Away Games". Overall, and any value outside the enum, fall through to "All
// Games".
const char* PlaceWords(PointsLocation location) {
  switch (location) {
    case PointsLocation::Home:
      return "Home Games";
    case PointsLocation::Road:
      return "Away Games";
    case PointsLocation::Overall:
      break;
  }
  return "All Games";
}

}  // namespace

std::array<std::string, 3> PointsTitles(const PointsChoice& choice, const std::string& startLabel,
                                        const std::string& endLabel) {
  // The third title starts from a std::string because two bare literals cannot be joined with +.
  return {choice.PointsAllowed ? "Points Allowed" : "Points Scored",
          "Between Week " + startLabel + " And Week " + endLabel,
          std::string(choice.PointsAllowed ? "Defensive" : "Offensive") +
              " Statistics: " + PlaceWords(choice.Location)};
}

PointsReport MakePointsReport(const PointsChoice& choice, const std::string& startLabel,
                              const std::string& endLabel, const PointsLists& lists) {
  return {PointsTitles(choice, startLabel, endLabel), LinesOf(lists.Left), LinesOf(lists.Right)};
}

std::vector<std::string> PointsTextLines(const PointsReport& report) {
  std::vector<std::string> lines;
  for (const std::string& title : report.Titles) lines.push_back(Centred(title));
  lines.emplace_back();
  lines.emplace_back(kPointsCaption);
  lines.insert(lines.end(), report.Left.begin(), report.Left.end());
  lines.emplace_back();
  lines.emplace_back(kPointsCaption);
  lines.insert(lines.end(), report.Right.begin(), report.Right.end());
  return lines;
}

std::string PointsClipboardText(const PointsReport& report) {
  return TextFileBytes(PointsTextLines(report));
}

void PrintPointsCopy(Printer& printer, const PointsReport& report) {
  // The empty line is printed before the position is reset to the top left, so the titles start
  // from the corner.
  printer.Print();
  printer.CurrentX = 0;
  printer.CurrentY = 0;
  printer.Font = PrinterFont{"Arial", 16, 600, false, true};
  for (const std::string& title : report.Titles) PrintCentred(printer, title);
  // The weight stays 600 for the whole copy; only the underline changes.
  printer.Font.Name = "Courier New";
  // Underline is still on from the title font, so the first caption prints underlined without
  // setting it again.
  printer.Font.Size = 14;
  printer.Print();
  printer.Print(kPointsCaption);
  printer.Font.Underline = false;
  for (const std::string& line : report.Left) printer.Print(line);
  printer.Print();
  // Turned back on only for the second caption, then off again for its rows.
  printer.Font.Underline = true;
  printer.Print(kPointsCaption);
  printer.Font.Underline = false;
  for (const std::string& line : report.Right) printer.Print(line);
}

// Unlike the text file, the titles go onto the page uncentred; each Add returns the page, so the
// calls chain.
WebPage PointsWebPage(const PointsReport& report) {
  WebPage page{WebPageKind::Points};
  for (const std::string& title : report.Titles) page.Add(title);
  page.Add("");
  page.Add(kPointsCaption).AddLines(report.Left).Add("");
  page.Add(kPointsCaption).AddLines(report.Right);
  return page;
}

// CR LF splits the message into two lines.
std::string PointsWebMessage() {
  return "An NFL Team Webpage named points.htm was created.\r\n"
         "Don't Forget to Update Your Pool Home Page.";
}

}  // namespace quarvell
