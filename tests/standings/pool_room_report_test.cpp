/*
 * Tests that one PoolRoomTexts value comes out the same way in four forms: the lines of a text
 * file, the clipboard text, a web page and a printed page. Two builders supply the inputs. One is
 * the window just opened, with headings only. The other has every panel filled and the week and
 * range labels stepped. Each test compares the output with literal strings. The printing tests
 * read the log of a recording device, where each text call is one line with its position, font and
 * weight.
 */
#include "standings/pool_room_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "output/report_printing.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

const std::string kStat = "                             W   L  T    Pts  T/B";
// The hottest-panel heading starts one column left of the range heading and has three blanks
// before T. The text file and the web page use it; the clipboard and the printer use kRangeColumns
// for that panel instead.
const std::string kHottestColumns = "                            W   L   T    Pts  TB Avg";
const std::string kRangeColumns = "                             W   L  T    Pts  TB Avg";

// The window right after it opened at week 5: headings only.
PoolRoomTexts Opened() {
  PoolRoomTexts t;
  // The labels start as bare digits. Stepped labels carry leading blanks, as in Filled, and those
  // blanks show up verbatim in the titles and range lines.
  t.WeekLabel = t.StartLabel = t.EndLabel = "5";
  t.Stat = kStat;
  t.CurrentWeek = 5;
  return t;
}

// Every panel filled, the week and the range stepped.
PoolRoomTexts Filled() {
  // Builds on Opened, so Stat stays the shared heading. CurrentWeek differs from the labels, which
  // shows which outputs read the number and which read the text.
  PoolRoomTexts t = Opened();
  t.WeekLabel = " 2";
  t.StartLabel = " 3";
  t.EndLabel = " 4";
  t.CurrentWeek = 2;
  t.FirstLast = {"best 1", "worst 1", "-- 1", "best 2", "worst 2", "-- 2"};
  t.Hottest = "hottest";
  t.BestMN = "monday";
  t.BestTB = "average";
  return t;
}

TEST(PoolRoomTitles, CentredAndStepped) {
  PoolRoomTexts t = Opened();
  EXPECT_EQ(CentredPoolRoomTitle(t), std::string(20, ' ') + "PoolRoom Stats for Week 5");
  EXPECT_EQ(PoolRoomPrinterTitle(t), "PoolRoom Stats For Week 5");
  t.WeekLabel = " 12";  // after a step: 27 characters
  EXPECT_EQ(CentredPoolRoomTitle(t), std::string(19, ' ') + "PoolRoom Stats for Week  12");
  // When the title is wider than the page, the padding would be negative, so the centred title
  // falls back to the bare title.
  t.WeekLabel = std::string(80, '9');  // longer than the page: no blanks
  EXPECT_EQ(CentredPoolRoomTitle(t), PoolRoomTitle(t));
  // The Monday heading takes the week as a number, the range line the labels as shown.
  EXPECT_EQ(PoolRoomMondayHeading(Filled()), "         THE BEST MONDAY NIGHT PLAYER AFTER 2 WEEKS");
  EXPECT_EQ(PoolRoomRangeLine(Filled()), "                    Between Week  3 And Week  4");
}

TEST(PoolRoomReport, TextFileRightAfterOpening) {
  const PoolRoomTexts t = Opened();
  // With every panel empty the file is 24 lines. Each panel heading keeps its surrounding blank
  // lines so that filled panels have slots to go into.
  EXPECT_EQ(PoolRoomTextFileLines(t), (std::vector<std::string>{
                                          "",
                                          CentredPoolRoomTitle(t),
                                          "                      The Best & Worse",
                                          "",
                                          "",
                                          kStat,
                                          "",
                                          "",
                                          "                    THE POOLS HOTTEST PLAYER",
                                          "                    Between Week 5 And Week 5",
                                          "",
                                          kHottestColumns,
                                          "",
                                          "",
                                          "",
                                          "         THE BEST MONDAY NIGHT PLAYER AFTER 5 WEEKS",
                                          "",
                                          kRangeColumns,
                                          "",
                                          "",
                                          "",
                                          "         THE BEST MONDAY NIGHT TIEBREAKER AVG.",
                                          "",
                                          "",
                                      }));
}

TEST(PoolRoomReport, TextFileFilled) {
  const std::vector<std::string> lines = PoolRoomTextFileLines(Filled());
  // Panel 1's six lines are inserted after the blank that follows the stat line. The three
  // one-line panels take the place of blank lines already there, so only six lines are added to
  // the 24.
  ASSERT_EQ(lines.size(), 24u + 6);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 13), Filled().FirstLast);
  EXPECT_EQ(lines[19], "hottest");
  EXPECT_EQ(lines[24], "monday");
  EXPECT_EQ(lines[29], "average");
}

TEST(PoolRoomReport, Clipboard) {
  const PoolRoomTexts t = Filled();
  // Lines are joined by CRLF with no leading blank and no trailing CRLF. The hottest panel uses
  // kRangeColumns here, unlike in the text file.
  EXPECT_EQ(PoolRoomClipboardText(t),
            CentredPoolRoomTitle(t) + "\r\n                      The Best & Worse\r\n\r\n" + kStat +
                "\r\nbest 1\r\nworst 1\r\n-- 1\r\nbest 2\r\nworst 2\r\n-- 2\r\n"
                "\r\n                    THE POOLS HOTTEST PLAYER"
                "\r\n                    Between Week  3 And Week  4\r\n\r\n" +
                kRangeColumns + "\r\nhottest\r\n\r\n" + PoolRoomMondayHeading(t) + "\r\n\r\n" +
                kRangeColumns +
                "\r\nmonday\r\n\r\n         THE BEST MONDAY NIGHT TIEBREAKER AVG.\r\n\r\naverage");
  // The message shows CurrentWeek 2 as a plain number, not the " 2" label.
  EXPECT_EQ(PoolRoomClipboardMessage(t), "The PoolRoom Stats for Week 2 is on the Clipboard");
}

TEST(PoolRoomReport, WebPage) {
  const PoolRoomTexts t = Filled();
  // The "Blue" scheme gives a tan page with blue headings and a red banner. BuildWebPage wraps the
  // panel body in the page header and footer.
  const std::string page = BuildWebPage(PoolRoomWebPage(t, "Blue"), "Our Pool", "Blue");
  EXPECT_EQ(page,
            "<HTML>\r\n<HEAD><TITLE> The Pool Room </TITLE></HEAD>\r\n"
            "<BODY BGCOLOR=TAN TEXT=BLACK>\r\n"
            "<CENTER><H2><FONT COLOR=RED>Our Pool </FONT></H2></CENTER>\r\n"
            "<P></P><HR><P></P>\r\n<PRE><STRONG>\r\n"
            "\r\n<FONT COLOR=BLUE>" +
                CentredPoolRoomTitle(t) +
                "\r\n                      The Best & Worse</FONT>\r\n\r\n\r\n" + kStat +
                "\r\n\r\nbest 1\r\nworst 1\r\n-- 1\r\nbest 2\r\nworst 2\r\n-- 2\r\n"
                "\r\n<FONT COLOR=BLUE>                    THE POOLS HOTTEST PLAYER\r\n"
                "                    Between Week  3 And Week  4</FONT>\r\n\r\n" +
                kHottestColumns + "\r\n\r\nhottest\r\n\r\n<FONT COLOR=BLUE>" +
                PoolRoomMondayHeading(t) + "</FONT>\r\n\r\n" + kRangeColumns +
                "\r\nmonday\r\n\r\n\r\n"
                "<FONT COLOR=BLUE>         THE BEST MONDAY NIGHT TIEBREAKER AVG.</FONT>\r\n"
                "\r\naverage\r\n"
                "</STRONG></PRE><P></P><HR><P></P>\r\n"
                "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
                "Our Pool </STRONG></FONT></CENTER>\r\n<P></P></BODY>\r\n</HTML>\r\n");
  // The "BW" scheme swaps in a dark blue background with white text, yellow headings and a lime
  // banner.
  const std::string dark = BuildWebPage(PoolRoomWebPage(t, "BW"), "Our Pool", "BW");
  EXPECT_NE(dark.find("<BODY BGCOLOR=#003399 TEXT=WHITE>"), std::string::npos);
  EXPECT_NE(dark.find("<FONT COLOR=YELLOW>" + PoolRoomMondayHeading(t) + "</FONT>"),
            std::string::npos);
  EXPECT_NE(dark.find("<FONT COLOR=LIME>Our Pool </FONT>"), std::string::npos);
  EXPECT_EQ(PoolRoomWebMessage(),
            "A Web Page named poolroom.htm has been created.\r\n\r\n"
            "Don't forget to update your Zovira Raza Index Page.");
}

class PoolRoomPrinting : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer{device};

  void Print(const PoolRoomTexts& t) {
    // Prints one copy and ignores the copy index. Ok must hold, or the device log would not be
    // complete.
    ASSERT_TRUE(PrintCopies(printer, 1, [&](Printer& p, int) { PrintPoolRoomCopy(p, t); }).Ok);
  }
};

// Courier New 12 lines are 276 twips high, the Arial 16 title 368.
TEST_F(PoolRoomPrinting, RightAfterOpening) {
  Print(Opened());
  // Builds the expected log line for a Courier New row. w700 is bold and w400 normal, and "-"
  // means no underline; only the Arial title carries "u".
  auto courier = [](int y, bool bold, const std::string& s) {
    return "text 0," + std::to_string(y) + " \"Courier New\" 12 w" + (bold ? "700" : "400") +
           " - \"" + s + "\"\n";
  };
  // Rows advance 276 twips each, and empty lines advance the same amount. For example, the stat
  // line at 1288, plus 276 for itself and 276 for one blank, puts the hottest heading at 1840.
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "text 0,0 \"Arial\" 16 w700 u \"PoolRoom Stats For Week 5\"\n" +
                courier(736, true, "                      The Best & Worse") +
                courier(1288, false, kStat) +
                courier(1840, true, "                    THE POOLS HOTTEST PLAYER") +
                courier(2116, true, "                    Between Week 5 And Week 5") +
                courier(2668, false, kRangeColumns) +
                courier(3496, true, "         THE BEST MONDAY NIGHT PLAYER AFTER 5 WEEKS") +
                courier(4048, false, kRangeColumns) +
                courier(5152, true, "         THE BEST MONDAY NIGHT TIEBREAKER AVG.") + "end\n");
}

// 63 lines of panel 1: a new page before the 43rd with the column heading again.
TEST_F(PoolRoomPrinting, BreaksBeforeThe43rdLine) {
  PoolRoomTexts t = Filled();
  t.FirstLast.clear();
  for (int i = 1; i <= 63; ++i) t.FirstLast.push_back("line " + std::to_string(i));
  Print(t);
  const auto& log = device->Lines();
  std::vector<std::size_t> pages;
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i].rfind("page ", 0) == 0) pages.push_back(i);
  // The 21 lines after the break fit on the second page, so there is exactly one break.
  ASSERT_EQ(pages.size(), 1u);
  const std::size_t p = pages[0];
  EXPECT_EQ(log[p - 1], "text 0,12880 \"Courier New\" 12 w400 - \"line 42\"");
  EXPECT_EQ(log[p + 1], "text 0,276 \"Courier New\" 12 w400 - \"" + kStat + "\"");
  EXPECT_EQ(log[p + 2], "text 0,552 \"Courier New\" 12 w400 - \"line 43\"");
  EXPECT_EQ(log.back(), "end");
}

}  // namespace
}  // namespace quarvell
