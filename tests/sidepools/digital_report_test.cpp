#include "sidepools/digital_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "output/web_frame.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

DigitalReport Report(DigitalView view, std::vector<std::string> rows, int week = 7) {
  return {week, view, std::move(rows), {}};
}

TEST(DigitalReport, TextFileAndClipboard) {
  const DigitalReport report = Report(DigitalView::TeamsOnly, {"row one", "row two"});
  // "Digital Pool for Week 7" is 23 long: 21 blanks before it.
  const std::string title = std::string(21, ' ') + "Digital Pool for Week 7";
  EXPECT_EQ(
      DigitalTextFileLines(report),
      (std::vector<std::string>{"", title, "", "", kDigitalHeader, "", "row one", "row two"}));
  EXPECT_EQ(DigitalClipboardText(report),
            title + "\r\n\r\n" + kDigitalHeader + "\r\nrow one\r\nrow two\r\n");
  EXPECT_EQ(DigitalClipboardMessage(report), "The Digital Pool for Week 7 is on the Clipboard");
  EXPECT_EQ(DigitalTitle(Report(DigitalView::Both, {}, 12)),
            std::string(21, ' ') + "Digital Pool for Week 12");
}

TEST(DigitalReport, WebPage) {
  const std::string page =
      BuildWebPage(DigitalWebPage(Report(DigitalView::Both, {"a row"})), "Office Pool", "BW");
  const std::string title = std::string(21, ' ') + "Digital Pool for Week 7";
  EXPECT_EQ(page,
            "<HTML>\r\n"
            "<HEAD><TITLE>The Digital Pool </TITLE></HEAD>\r\n"
            "<BODY BGCOLOR=#663300 TEXT=WHITE>\r\n"
            "<CENTER><H2><FONT COLOR=RED> Office Pool </FONT></H2></CENTER>\r\n"
            "<P></P><HR><P></P>\r\n"
            "<PRE><STRONG>\r\n"
            "\r\n" +
                title + "\r\n\r\n\r\n<FONT COLOR=YELLOW>" + kDigitalHeader +
                "</FONT>\r\n"
                "\r\n"
                "a row\r\n"
                "</STRONG></PRE><P></P><HR><P></P>\r\n"
                "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
                "Office Pool </STRONG></FONT></CENTER>\r\n"
                "<P></P></BODY>\r\n"
                "</HTML>\r\n");
  const std::string light =
      BuildWebPage(DigitalWebPage(Report(DigitalView::Both, {})), "Office Pool", "Color");
  EXPECT_NE(light.find("<BODY BGCOLOR=#FFFFCC TEXT=BLACK>"), std::string::npos);
  EXPECT_NE(light.find("<FONT COLOR=BLUE>     NFL Digits"), std::string::npos);
}

// Counts the rows printed underlined on each page.
struct PageRows {
  int Underlined = 0;
  int Plain = 0;
};

// The log's text lines are: text X,Y "Font" SIZE wWEIGHT FLAGS "text".
std::vector<PageRows> PrintedRows(const RecordingPrinterDevice& device, const std::string& mark) {
  std::vector<PageRows> pages(1);
  for (const std::string& line : device.Lines()) {
    if (line.rfind("page ", 0) == 0) pages.emplace_back();
    if (line.rfind("text ", 0) != 0) continue;
    const std::size_t fontEnd = line.find('"', line.find('"') + 1);
    const std::size_t textStart = line.find('"', fontEnd + 1);
    if (line.compare(textStart + 1, mark.size(), mark) != 0) continue;
    const std::string flags = line.substr(fontEnd + 1, textStart - fontEnd - 1);
    (flags.find('u') != std::string::npos ? pages.back().Underlined : pages.back().Plain)++;
  }
  return pages;
}

std::vector<std::string> ManyRows(int count) {
  std::vector<std::string> rows;
  for (int i = 0; i < count; ++i) rows.push_back("Row " + std::to_string(i));
  return rows;
}

// A single view longer than a page: its rows underlined on the first page only, the header
// again on the next; "Show Both" underlines no row.
TEST(DigitalReport, PrintedCopy) {
  for (DigitalView view : {DigitalView::PlayersOnly, DigitalView::Both}) {
    auto device = std::make_shared<RecordingPrinterDevice>();
    Printer printer(device);
    const DigitalReport report = Report(view, ManyRows(80));
    PrintDigitalCopy(printer, report);
    printer.EndDoc();
    const auto pages = PrintedRows(*device, "Row ");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Underlined + pages[0].Plain + pages[1].Plain, 80);
    EXPECT_EQ(pages[0].Underlined > 0, view != DigitalView::Both);
    EXPECT_EQ(pages[1].Underlined, 0);
    const auto headers = PrintedRows(*device, kDigitalHeader);
    EXPECT_EQ(headers[0].Underlined, 1);
    EXPECT_EQ(headers[1].Underlined, 1);
  }
}

// "Show Both" on a Letter page: 47 rows fit under the header of the first page. A team whose
// rows would pass the limit goes whole to the next page; a team longer than a page flows on.
TEST(DigitalReport, ATeamWithItsPlayersStaysOnOnePage) {
  struct Case {
    const char* what;
    std::vector<int> players;  // of each team in turn
    int firstOnPage2;          // the team whose row starts page 2
  };
  const Case cases[] = {
      {"the 12th team would be cut after its first player", std::vector<int>(12, 2), 12},
      {"the 3rd team would be cut before its rule", {20, 20, 6, 1}, 3},
      {"a team longer than a page", {1, 60}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DigitalReport report = Report(DigitalView::Both, {});
    for (std::size_t team = 0; team < c.players.size(); ++team) {
      report.TeamRows.push_back(report.Rows.size());
      report.Rows.push_back("Team " + std::to_string(team + 1));
      for (int p = 0; p < c.players[team]; ++p) report.Rows.push_back(" Player");
      report.Rows.push_back(std::string(61, '-'));
    }
    auto device = std::make_shared<RecordingPrinterDevice>();
    Printer printer(device);
    PrintDigitalCopy(printer, report);
    printer.EndDoc();
    const auto& log = device->Lines();
    const auto page2 = std::find(log.begin(), log.end(), "page 2 portrait 11520x15120");
    ASSERT_NE(page2, log.end());
    ASSERT_GT(log.end() - page2, 2);
    const std::string expected =
        c.firstOnPage2 ? "\"Team " + std::to_string(c.firstOnPage2) + "\"" : "\" Player\"";
    EXPECT_NE(page2[2].find(expected), std::string::npos) << page2[2];  // under the header
  }
}

}  // namespace
}  // namespace quarvell
