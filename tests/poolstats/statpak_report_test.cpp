// The two statpak reports: the text file, clipboard, printer and web page of each, built from
// small reports written out here.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "output/report_printing.h"
#include "poolstats/player_statpak_report.h"
#include "poolstats/pool_statpak_report.h"
#include "poolstats/statpak_text.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

using Lines = std::vector<std::string>;

// The first rule is a blank followed by 66 dashes, 67 characters in all. It goes under the column
// header in the text file, the clipboard and the web page. The printouts below leave it out and go
// straight from the header to the week rows.
const std::string kR1 = " ------------------------------------------------------------------";
// The second rule is a blank followed by 64 dashes, 65 characters. It closes the week rows in
// every output, the printout included.
const std::string kR2 = " ----------------------------------------------------------------";

// Ann's report has two week rows and seven averages, with her name padded to 18 columns. With
// confidence false the header switches to the percentage one and the seventh average, Avg
// Confidence Points, is dropped from the output. The title and box title trim the padding, but the
// text-file box text keeps it.
PlayerStatPakReport AnnReport(bool confidence) {
  return {"Ann Marie         ",
          confidence ? kStatPakPointsHeader : kStatPakPctHeader,
          {" 1)   2  0  1    8.0   4     2    0   1      8.0    4    1      1",
           " 2)   3  0  0    6.0   3     5    0   1     14.0    7    1      1"},
          {"2.50", "0.00", "91.67", "3.50", "1.00", "1.00", "7.00"},
          confidence};
}

// The report is printed through a recording device, and the device's log is returned. A failed
// print fails the test through EXPECT, yet the log is still returned so the text comparison can
// report too.
std::string PrintLog(const PrinterReport& page, int copies = 1) {
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  EXPECT_TRUE(PrintCopies(printer, copies, PrintCopyOf(page)).Ok);
  return device->Text();
}

// CentreIn66 pads with half of what is left of 66 columns. The 26-character week title gets
// (66-26)/2 = 20 blanks. Text longer than 66 comes back unchanged. AverageLine pads its left half
// to 40 columns, or simply joins the two halves when the left is already wider. ListedLines puts
// the post-season line after the seventeenth entry, so 19 weeks give 20 lines.
TEST(StatPakText, SharedPieces) {
  EXPECT_EQ(StatPakRule1(), kR1);
  EXPECT_EQ(StatPakRule1().size(), 67u);
  EXPECT_EQ(StatPakRule2().size(), 65u);
  EXPECT_EQ(CentreIn66("Pool Statistics for Week 3"),
            std::string(20, ' ') + "Pool Statistics for Week 3");
  EXPECT_EQ(CentreIn66("odd"), std::string(31, ' ') + "odd");  // 31.5 blanks, the half dropped
  EXPECT_EQ(CentreIn66(std::string(70, 'x')), std::string(70, 'x'));
  EXPECT_EQ(AverageLine("Avg Wins: 2.50", "Avg Losses: 0.00"),
            "Avg Wins: 2.50                          Avg Losses: 0.00");
  EXPECT_EQ(AverageLine(std::string(45, 'x'), "y"), std::string(45, 'x') + "y");
  Lines weeks;
  for (int w = 1; w <= 19; ++w) weeks.push_back(std::to_string(w));
  const Lines listed = ListedLines(weeks);
  ASSERT_EQ(listed.size(), 20u);
  EXPECT_EQ(listed[16], "17");
  EXPECT_EQ(listed[17], kPostSeasonLine);
  EXPECT_EQ(listed[19], "19");
  weeks.resize(17);
  EXPECT_EQ(ListedLines(weeks), weeks);
}

// The file runs: blank, centred title, blank, header, first rule, rows, second rule, blank, then
// the averages two to a line. "Season Statistics for Ann Marie" is 31 characters, so it gets
// (66-31)/2 = 17.5, cut to 17 blanks.
TEST(PlayerStatPakReport, TextFile) {
  EXPECT_EQ(StatPakTextFileLines(AnnReport(true)),
            (Lines{"", "                 Season Statistics for Ann Marie", "", kStatPakPointsHeader,
                   kR1, " 1)   2  0  1    8.0   4     2    0   1      8.0    4    1      1",
                   " 2)   3  0  0    6.0   3     5    0   1     14.0    7    1      1", kR2, "",
                   "Avg Wins: 2.50                          Avg Losses: 0.00",
                   "Winning Pct: 91.67                      Avg Tiebreaker Pts: 3.50",
                   "Avg Weekly Rank: 1.00                   Avg Season Rank: 1.00",
                   "Avg Confidence Points: 7.00"}));
  EXPECT_EQ(StatPakTextFileLines(AnnReport(false)).back(),
            "Avg Weekly Rank: 1.00                   Avg Season Rank: 1.00");
  EXPECT_EQ(StatPakBoxTitle(AnnReport(true)), "Ann Marie");
  EXPECT_EQ(StatPakTextFileBoxText(AnnReport(true)),
            "A StatPak text file named StatPak.txt\r\n was created for Ann Marie         ");
}

// The clipboard text joins lines with CRLF and starts at the title, with no leading blank line.
// With confidence points it ends without a line break. Without them, the rank line is last and
// still carries its CRLF.
TEST(PlayerStatPakReport, Clipboard) {
  const std::string text = StatPakClipboardText(AnnReport(true));
  EXPECT_EQ(text.rfind("                 Season Statistics for Ann Marie\r\n\r\n", 0), 0u);
  const std::string tail =
      "Avg Weekly Rank: 1.00                   Avg Season Rank: 1.00\r\n"
      "Avg Confidence Points: 7.00";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  const std::string withoutPoints = StatPakClipboardText(AnnReport(false));
  EXPECT_EQ(withoutPoints.substr(withoutPoints.size() - 2), "\r\n");
  EXPECT_EQ(StatPakClipboardBoxText(AnnReport(true)),
            "Ann Marie's Season Stats are on the Clipboard");
}

// The printout sets the title in Arial at x 3649 and makes the header bold and underlined. Each
// line steps down 276. The blank line before the averages takes one step of its own, so 1564 is
// followed by 2116. Two printed average lines read "Avg." with a period, which the text file does
// not use.
TEST(PlayerStatPakReport, Printer) {
  EXPECT_EQ(PrintLog(StatPakPrintout(AnnReport(true))),
            "begin portrait 11520x15120\n"
            "text 3649,0 \"Arial\" 16 w700 u \"Ann Marie's Season Statistics\"\n"
            "text 0,736 \"Courier New\" 12 w700 u \"" +
                std::string(kStatPakPointsHeader) +
                "\"\n"
                "text 0,1012 \"Courier New\" 12 w400 - \" 1)   2  0  1    8.0   4     2    0   1   "
                "   8.0    4    1      1\"\n"
                "text 0,1288 \"Courier New\" 12 w400 - \" 2)   3  0  0    6.0   3     5    0   1   "
                "  14.0    7    1      1\"\n"
                "text 0,1564 \"Courier New\" 12 w400 - \"" +
                kR2 +
                "\"\n"
                "text 0,2116 \"Courier New\" 12 w400 - \"Avg. Wins: 2.50                         "
                "Avg Losses: 0.00\"\n"
                "text 0,2392 \"Courier New\" 12 w400 - \"Winning Pct: 91.67                      "
                "Avg Tiebreaker Pts: 3.50\"\n"
                "text 0,2668 \"Courier New\" 12 w400 - \"Avg. Weekly Rank: 1.00                  "
                "Avg Season Rank: 1.00\"\n"
                "text 0,2944 \"Courier New\" 12 w400 - \"Avg Confidence Points: 7.00\"\n"
                "end\n");
}

// The "BW" scheme gives a brown background, white text and a yellow report title. The check at 210
// shows that "Tan" turns that title blue instead.
TEST(PlayerStatPakReport, WebPage) {
  const std::string page = BuildWebPage(StatPakWebPage(AnnReport(true)), "The Office Pool", "BW");
  const std::string expected =
      "<HTML>\r\n"
      "<HEAD><TITLE> The Player StatPak </TITLE></HEAD>\r\n"
      "<BODY BGCOLOR=#663300 TEXT=WHITE>\r\n"
      "<CENTER><H2><FONT COLOR=RED> The Office Pool </FONT></H2></CENTER>\r\n"
      "<P></P><HR><P></P>\r\n"
      "<PRE>\r\n"
      "\r\n"
      "<FONT COLOR=YELLOW>                 Season Statistics for Ann Marie</FONT>\r\n"
      "\r\n" +
      std::string(kStatPakPointsHeader) + "\r\n" + kR1 + "\r\n" +
      " 1)   2  0  1    8.0   4     2    0   1      8.0    4    1      1\r\n"
      " 2)   3  0  0    6.0   3     5    0   1     14.0    7    1      1\r\n" +
      kR2 +
      "\r\n"
      "\r\n"
      "Avg Wins: 2.50                          Avg Losses: 0.00\r\n"
      "Winning Pct: 91.67                      Avg Tiebreaker Pts: 3.50\r\n"
      "Avg Weekly Rank: 1.00                   Avg Season Rank: 1.00\r\n"
      "Avg Confidence Points: 7.00\r\n"
      "</PRE><P></P><HR><P></P>\r\n"
      "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
      "The Office Pool </FONT></STRONG></CENTER>\r\n"
      "<P></P></BODY>\r\n"
      "</HTML>\r\n";
  EXPECT_EQ(page, expected);
  EXPECT_NE(BuildWebPage(StatPakWebPage(AnnReport(true)), "T", "Tan").find("<FONT COLOR=BLUE>"),
            std::string::npos);
  EXPECT_EQ(StatPakWebBoxText(AnnReport(true)),
            "A StatPak Web Page named statpak.htm\r\n was created for Ann Marie         ");
}

// Week 18: the Post Season line in every output.
TEST(PlayerStatPakReport, PostSeasonInEveryOutput) {
  PlayerStatPakReport report = AnnReport(true);
  // Eighteen copies of the first row take the week count past 17, so ListedLines inserts the
  // post-season line exactly once in each output.
  report.WeekLines.assign(18, report.WeekLines[0]);
  const std::string post(kPostSeasonLine);
  auto count = [&post](const std::string& text) {
    int n = 0;
    // The search restarts one character past each match, so overlapping matches would also be
    // counted.
    for (std::size_t at = text.find(post); at != std::string::npos; at = text.find(post, at + 1))
      ++n;
    return n;
  };
  std::string file;
  // Joining the lines with "\n" puts them into one string, so the same counter works for every
  // output.
  for (const std::string& line : StatPakTextFileLines(report)) file += line + "\n";
  EXPECT_EQ(count(file), 1);
  EXPECT_EQ(count(StatPakClipboardText(report)), 1);
  EXPECT_EQ(count(PrintLog(StatPakPrintout(report))), 1);
  EXPECT_EQ(count(BuildWebPage(StatPakWebPage(report), "T", "BW")), 1);
}

// The week number feeds both centred titles. Confidence picks the header and keeps the fifth
// average, Avg Confidence Points; without it the output stops after the winning percentage line.
PoolStatPakReport PoolReport(int week, bool confidence) {
  return {week,
          confidence ? kPoolStatPointsHeader : kPoolStatPctHeader,
          {" 1)     3     2   2     12.0        3      2   2      12.0     3"},
          {"1.00", "0.67", "57.14", "3.33", "4.00"},
          confidence};
}

// Both titles here are 26 characters at week 3, so each gets 20 blanks. The text-file box text
// takes no report and names only the file.
TEST(PoolStatPakReport, TextFile) {
  EXPECT_EQ(PoolStatPakTextFileLines(PoolReport(3, true)),
            (Lines{"", "                    Pool Statistics for Week 3", "", kPoolStatPointsHeader,
                   kR1, " 1)     3     2   2     12.0        3      2   2      12.0     3", kR2, "",
                   "                    Player Averages for Week 3", "",
                   "Avg Wins: 1.00                          Avg Losses: 0.67",
                   "Winning Pct: 57.14                      Avg Tiebreaker Pts: 3.33",
                   "Avg Confidence Points: 4.00"}));
  EXPECT_EQ(PoolStatPakTextFileLines(PoolReport(3, false)).back(),
            "Winning Pct: 57.14                      Avg Tiebreaker Pts: 3.33");
  EXPECT_EQ(PoolStatPakTextFileBoxText(),
            "A Pool StatPak text file named PoolPak.txt\r\n was created.");
}

TEST(PoolStatPakReport, Clipboard) {
  // The clipboard title reads "Pool StatPak", not "Pool Statistics". At week 12 it is 24
  // characters, giving 21 blanks. "Player Averages for Week 12" is 27 characters, giving 19.5, cut
  // to 19.
  EXPECT_EQ(PoolStatPakClipboardText(PoolReport(12, true)),
            "                     Pool StatPak for Week 12\r\n"
            "\r\n" +
                std::string(kPoolStatPointsHeader) + "\r\n" + kR1 + "\r\n" +
                " 1)     3     2   2     12.0        3      2   2      12.0     3\r\n" + kR2 +
                "\r\n"
                "\r\n"
                "                   Player Averages for Week 12\r\n"
                "\r\n"
                "Avg Wins: 1.00                          Avg Losses: 0.67\r\n"
                "Winning Pct: 57.14                      Avg Tiebreaker Pts: 3.33\r\n"
                "Avg Confidence Points: 4.00");
  const std::string byPct = PoolStatPakClipboardText(PoolReport(12, false));
  // Without confidence points the text ends at "3.33" followed by CRLF.
  EXPECT_EQ(byPct.substr(byPct.size() - 4), "33\r\n");
  EXPECT_EQ(PoolStatPakClipboardBoxText(PoolReport(12, true)),
            "The Pool StatPak for Week 12 is on the Clipboard.");
}

TEST(PoolStatPakReport, Printer) {
  // Two copies produce one log. The second copy opens with "page 2" instead of a new "begin", and
  // a single "end" closes both. The titles add a colon after "Week". The averages title takes two
  // 276 steps after the second rule, going from 1288 to 1840, and the first average line takes two
  // more, landing at 2392.
  EXPECT_EQ(PrintLog(PoolStatPakPrintout(PoolReport(3, false)), 2),
            "begin portrait 11520x15120\n"
            "text 3972,0 \"Arial\" 16 w700 u \"Pool StatPak for Week: 3\"\n"
            "text 0,736 \"Courier New\" 12 w700 u \"" +
                std::string(kPoolStatPctHeader) +
                "\"\n"
                "text 0,1012 \"Courier New\" 12 w400 - \" 1)     3     2   2     12.0        3     "
                " 2   2      12.0     3\"\n"
                "text 0,1288 \"Courier New\" 12 w400 - \"" +
                kR2 +
                "\"\n"
                "text 0,1840 \"Courier New\" 12 w400 - \"                   Player Averages for "
                "Week: 3\"\n"
                "text 0,2392 \"Courier New\" 12 w400 - \"Avg. Wins: 1.00                         "
                "Avg Losses: 0.67\"\n"
                "text 0,2668 \"Courier New\" 12 w400 - \"Winning Pct: 57.14                      "
                "Avg Tiebreaker Pts: 3.33\"\n"
                "page 2 portrait 11520x15120\n"
                "text 3972,0 \"Arial\" 16 w700 u \"Pool StatPak for Week: 3\"\n"
                "text 0,736 \"Courier New\" 12 w700 u \"" +
                std::string(kPoolStatPctHeader) +
                "\"\n"
                "text 0,1012 \"Courier New\" 12 w400 - \" 1)     3     2   2     12.0        3     "
                " 2   2      12.0     3\"\n"
                "text 0,1288 \"Courier New\" 12 w400 - \"" +
                kR2 +
                "\"\n"
                "text 0,1840 \"Courier New\" 12 w400 - \"                   Player Averages for "
                "Week: 3\"\n"
                "text 0,2392 \"Courier New\" 12 w400 - \"Avg. Wins: 1.00                         "
                "Avg Losses: 0.67\"\n"
                "text 0,2668 \"Courier New\" 12 w400 - \"Winning Pct: 57.14                      "
                "Avg Tiebreaker Pts: 3.33\"\n"
                "end\n");
}

// The "Tan" scheme gives a tan background with black text and a blue report title. The pool page's
// title tag has no blank before its closing tag.
TEST(PoolStatPakReport, WebPage) {
  const std::string page =
      BuildWebPage(PoolStatPakWebPage(PoolReport(3, true)), "The Office Pool", "Tan");
  const std::string expected =
      "<HTML>\r\n"
      "<HEAD><TITLE> The Pool StatPak</TITLE></HEAD>\r\n"
      "<BODY BGCOLOR=TAN TEXT=BLACK>\r\n"
      "<CENTER><H2><FONT COLOR=RED> The Office Pool </FONT></H2></CENTER>\r\n"
      "<P></P><HR><P></P>\r\n"
      "<PRE>\r\n"
      "\r\n"
      "<FONT COLOR=BLUE>                    Pool Statistics for Week 3</FONT>\r\n"
      "\r\n" +
      std::string(kPoolStatPointsHeader) + "\r\n" + kR1 + "\r\n" +
      " 1)     3     2   2     12.0        3      2   2      12.0     3\r\n" + kR2 +
      "\r\n"
      "\r\n"
      "                    Player Averages for Week 3\r\n"
      "\r\n"
      "Avg Wins: 1.00                          Avg Losses: 0.67\r\n"
      "Winning Pct: 57.14                      Avg Tiebreaker Pts: 3.33\r\n"
      "Avg Confidence Points: 4.00\r\n"
      "</PRE><P></P><HR><P></P>\r\n"
      "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
      "The Office Pool </STRONG></FONT></I></CENTER>\r\n"
      "<P></P></BODY>\r\n"
      "</HTML>\r\n";
  EXPECT_EQ(page, expected);
}

}  // namespace
}  // namespace quarvell
