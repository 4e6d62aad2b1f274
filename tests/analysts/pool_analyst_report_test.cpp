/*
 * Tests the three outputs of a PoolAnalystReport: the lines of the text file together with the
 * clipboard text and message, the web page in both colour schemes, and the printed copies. Report
 * builds a week-7 report with a fixed category line and a given number of player lines, so each
 * expected output can be written out exactly. The printer test records device calls through
 * RecordingPrinterDevice and checks titles, fonts, page breaks and the bottom margin in the log.
 */
#include "analysts/pool_analyst_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "output/report_printing.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

PoolAnalystReport Report(int players) {
  PoolAnalystReport r;
  r.Week = 7;
  r.CategoryLine = std::string(14, ' ') + "Category: In Games Involving All Teams";
  for (int p = 0; p < players; ++p)
    r.Lines.push_back("Player " + std::to_string(p) + std::string(p < 10 ? 10 : 9, ' ') +
                      "  12    8   2   59.1    N/A ");
  return r;
}

TEST(PoolAnalystReport, TextFileAndClipboard) {
  const PoolAnalystReport r = Report(2);
  // The text file puts a blank line before the title and between each of its blocks.
  EXPECT_EQ(PoolAnalystTextFileLines(r),
            (std::vector<std::string>{"", std::string(19, ' ') + "The Pool Analyst for Week: 7", "",
                                      r.CategoryLine, "", kPoolAnalystHeader, "", r.Lines[0],
                                      r.Lines[1]}));
  // The clipboard text has no leading blank line, ends every line with CR LF and writes "Week 7"
  // with no colon.
  EXPECT_EQ(PoolAnalystClipboardText(r),
            std::string(19, ' ') + "The Pool Analyst for Week 7\r\n\r\n" + r.CategoryLine +
                "\r\n\r\n" + kPoolAnalystHeader + "\r\n\r\n" + r.Lines[0] + "\r\n" + r.Lines[1] +
                "\r\n");
  EXPECT_EQ(PoolAnalystClipboardMessage(r), "The Pool Analyst for Week 7 is on the Clipboard");
}

TEST(PoolAnalystReport, WebPage) {
  const PoolAnalystReport r = Report(1);
  // The "BW" scheme gives the dark page checked below.
  const std::string page = BuildWebPage(PoolAnalystWebPage(r, "BW"), "The Office Pool", "BW");
  EXPECT_EQ(
      page,
      "<HTML>\r\n"
      "<HEAD><TITLE>The Pool Analyst</TITLE></HEAD>\r\n"
      "<BODY BGCOLOR=#663300 TEXT=WHITE>\r\n"
      "<CENTER><H2><FONT COLOR=RED> The Office Pool </FONT></H2></CENTER>\r\n"
      "<P></P><HR><P></P>\r\n"
      "<H3><CENTER><FONT COLOR=YELLOW>The Pool Analyst For Week 7 </FONT></CENTER></H3><P></P>\r\n"
      "<CENTER><FONT SIZE=4><STRONG>              Category: In Games Involving All "
      "Teams</STRONG></FONT></CENTER><P></P>\r\n"
      "<FONT SIZE=4>\r\n"
      "<PRE>\r\n"
      "\r\n"
      "\r\n"
      "<FONT COLOR=YELLOW> Dovidovudora        W    L   T    Pct.   Pts.</FONT>\r\n"
      "\r\n" +
          r.Lines[0] +
          "\r\n"
          "</PRE><P></P><HR><P></P>\r\n"
          "</FONT>\r\n"
          "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
          "The Office Pool </STRONG></FONT></CENTER>\r\n"
          "<P></P></BODY>\r\n"
          "</HTML>\r\n");
  // The "Color" scheme swaps in a light background and blue headings in place of yellow.
  const std::string light =
      BuildWebPage(PoolAnalystWebPage(r, "Color"), "The Office Pool", "Color");
  EXPECT_NE(light.find("<BODY BGCOLOR=#FFFFCC TEXT=BLACK>\r\n"), std::string::npos);
  EXPECT_NE(light.find("<H3><CENTER><FONT COLOR=BLUE>The Pool Analyst For Week 7 "),
            std::string::npos);
  EXPECT_NE(light.find("<FONT COLOR=BLUE> Dovidovudora"), std::string::npos);
}

// The printed lines of the log: "page", text and "end" lines.
std::vector<std::string> TextLines(const RecordingPrinterDevice& device) {
  // Drops every log entry that starts with "line ", keeping page, text, begin and end entries.
  std::vector<std::string> out;
  for (const std::string& line : device.Lines())
    if (line.rfind("line ", 0) != 0) out.push_back(line);
  return out;
}

TEST(PoolAnalystReport, PrinterRepeatsTheHeaderOnLaterPages) {
  // Sixty players are more than one page holds, so each copy breaks onto a second page.
  const PoolAnalystReport r = Report(60);
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  const PrintOutcome outcome =
      PrintCopies(printer, 2, [&](Printer& p, int) { PrintPoolAnalystCopy(p, r); });
  ASSERT_TRUE(outcome.Ok) << outcome.Error;
  const std::vector<std::string> log = TextLines(*device);
  // The job begins in portrait with the page size given in device units.
  EXPECT_EQ(log[0], "begin portrait 11520x15120");
  EXPECT_EQ(log[1].rfind("text ", 0), 0u);
  EXPECT_NE(log[1].find(",200 \"Sans Serif\" 18 w600 u \"The Pool Analyst: Week 7\""),
            std::string::npos);
  // The category line is logged at x 0.
  EXPECT_NE(log[2].find("text 0,"), std::string::npos);
  EXPECT_NE(log[2].find("\"Sans Serif\" 15 w600 - \"Category: In Games Involving All Teams\""),
            std::string::npos);
  EXPECT_NE(log[3].find("\"Courier New\" 12 w500 u \" Dovidovudora"), std::string::npos);
  // On the first page the first player line is logged with the same "u" flag as the header.
  EXPECT_NE(log[4].find("\"Courier New\" 12 w500 u \"Player 0 "), std::string::npos);
  // The pages: each copy on two, the second page of a copy with the header and plain lines.
  std::vector<std::size_t> pages;
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i].rfind("page ", 0) == 0) pages.push_back(i);
  // Three breaks: one inside each copy and one between the two copies.
  ASSERT_EQ(pages.size(), 3u);
  // The first break starts copy one's second page, which repeats the header and then has player
  // lines with the "-" flag.
  const std::size_t second = pages[0];
  EXPECT_NE(log[second + 1].find("\"Courier New\" 12 w500 u \" Dovidovudora"), std::string::npos);
  EXPECT_NE(log[second + 2].find("\"Courier New\" 12 w500 - \"Player "), std::string::npos);
  // Every player of a copy is printed once; the second copy starts as the first.
  int players = 0;
  // Counts player lines up to the break that starts copy two, so each of the 60 players must
  // appear there exactly once.
  for (std::size_t i = 0; i < pages[1]; ++i)
    players += log[i].find("\"Player ") != std::string::npos;
  EXPECT_EQ(players, 60);
  // The first text of copy two is the same title line that opened copy one.
  EXPECT_EQ(log[pages[1] + 1], log[1].substr(0, log[1].size()));
  EXPECT_EQ(log.back(), "end");
  // No line below the page limit (height - 720) is printed before a new page.
  for (const std::string& line : log) {
    if (line.rfind("text ", 0) != 0) continue;
    // The y coordinate follows the first comma of a "text x,y" entry.
    const int y = std::stoi(line.substr(line.find(',') + 1));
    // 15120 is the page height used above; no text may sit below it less 720.
    EXPECT_LE(y, 15120 - 720) << line;
  }
}

}  // namespace
}  // namespace quarvell
