/*
 * Tests the player-selection matrix reports: the text file name and lines, the clipboard text, the
 * web page and printed pages. The fixture sets up a week of two games in which Ann makes two picks
 * with confidence values and a tiebreaker, Cy makes one and Bob none. Report rebuilds the matrix
 * for week index 4 and wraps it with MakeMatrixReport under week 5 and a label. Expected output is
 * assembled from the report's own header lines and from MatrixPicksRow and MatrixConfidenceRow, so
 * the tests check layout and line order rather than cell contents. MatrixPrinting records printer
 * calls and searches that log.
 */
#include "standings/player_matrix_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/team_tables.h"
#include "output/report_printing.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

// Both the matrix and the expected rows render teams through this same table.
const TeamTable& Abr() { return DefaultTeamTables().TeamCityAbr; }

// A week of two games with a half-point spread; Ann and Cy picked, Bob did not.
class MatrixReportTest : public ::testing::Test {
 protected:
  // Sixteen game slots; the ones SetUp does not fill stay value-initialised.
  std::array<GameRecord, 16> games{};
  std::vector<PlayerRecord> players{test::NamedPlayer("Ann"), test::NamedPlayer("Bob"),
                                    test::NamedPlayer("Cy")};
  // Declared after players, so players is already built when it is passed to the constructor,
  // since members initialise in declaration order.
  PlayerMatrix matrix{players, Abr()};

  void SetUp() override {
    games[0] = test::ScheduledGame(2, 4, 0, 3.5f);
    games[1] = test::ScheduledGame(8, 6, 7, 0);
    test::Pick(players[0], 4, 0, 2, 2);
    test::Pick(players[0], 4, 1, 6, 1);
    // Ann's tiebreak value for week index 4, which appears in the TB column of her picks row.
    players[0].Tiebreaker[4] = 37;
    test::Pick(players[2], 4, 1, 8, 2);
  }
  // Build always runs for week index 4, while the report is titled week 5. The label only changes
  // the file name.
  MatrixReport Report(bool showAll, bool confidence, const std::string& label = "5") {
    matrix.Build(games, 4, true, showAll, confidence);
    return MakeMatrixReport(matrix, 5, label);
  }
  std::string Picks(int p) const {
    return MatrixPicksRow(players[static_cast<std::size_t>(p)], 4, Abr());
  }
  std::string Points(int p) const {
    return MatrixConfidenceRow(players[static_cast<std::size_t>(p)], 4);
  }
};

TEST_F(MatrixReportTest, TextFile) {
  const MatrixReport r = Report(false, false);
  // The file name is "Picks", then the label as given, then ".txt"; a leading space in the label
  // is kept.
  EXPECT_EQ(MatrixTextFileName(r), "Picks5.txt");
  EXPECT_EQ(MatrixTextFileName(Report(false, false, " 6")), "Picks 6.txt");
  // The title and a blank line come first. Then the three header lines, with "  TB" added to the
  // third. Then each listed player's picks row with a separator before it. Bob is left out because
  // showAll is off and he has no picks.
  const std::vector<std::string> expected{"                        Player Selections For Week 5",
                                          "",
                                          r.Headers.HeaderLine1,
                                          r.Headers.HeaderLine2,
                                          r.Headers.HeaderLine3 + "  TB",
                                          kMatrixSeparator,
                                          Picks(0),
                                          kMatrixSeparator,
                                          Picks(2)};
  EXPECT_EQ(MatrixTextFileLines(r), expected);
  // Characters 18 to 25 of the points line are the first two game columns.
  EXPECT_EQ(r.Headers.HeaderLine2.substr(18, 8), "  3\xBD   7");
  // A second output adds the heading once again to its own line only.
  EXPECT_EQ(MatrixTextFileLines(r), expected);
  EXPECT_EQ(r.Headers.HeaderLine3.size(), 78u);

  const std::vector<std::string> withPoints = MatrixTextFileLines(Report(true, true));
  // With showAll and confidence, all three players get a separator, a points row and a picks row:
  // 5 + 3 × 3 = 14 lines.
  ASSERT_EQ(withPoints.size(), 5u + 3 * 3);
  EXPECT_EQ(withPoints[5], kMatrixSeparator);
  EXPECT_EQ(withPoints[6], Points(0));
  EXPECT_EQ(withPoints[7], Picks(0));
  // Index 10 is Bob's picks row: 5 header lines, Ann's three lines, then Bob's separator and
  // points row.
  EXPECT_EQ(withPoints[10], Picks(1));
}

TEST_F(MatrixReportTest, NobodyListed) {
  // Clearing every player's week-4 picks leaves nobody listed, so only the title, blank line and
  // headers remain.
  for (PlayerRecord& p : players) p.Picks[4] = {};
  const MatrixReport r = Report(false, true);
  EXPECT_EQ(MatrixTextFileLines(r).size(), 5u);
  // The clipboard text ends each line with CRLF and has no blank line after the title.
  EXPECT_EQ(MatrixClipboardText(r), MatrixTitle(5) + "\r\n" + r.Headers.HeaderLine1 + "\r\n" +
                                        r.Headers.HeaderLine2 + "\r\n" + r.Headers.HeaderLine3 +
                                        "  TB\r\n");
}

TEST_F(MatrixReportTest, Clipboard) {
  const MatrixReport plain = Report(false, false);
  const std::string head = MatrixTitle(5) + "\r\n" + plain.Headers.HeaderLine1 + "\r\n" +
                           plain.Headers.HeaderLine2 + "\r\n" + plain.Headers.HeaderLine3 +
                           "  TB\r\n";
  // Clipboard rows carry no separators. With confidence, each player's points and picks rows are
  // followed by an empty line.
  EXPECT_EQ(MatrixClipboardText(plain), head + Picks(0) + "\r\n" + Picks(2) + "\r\n");
  EXPECT_EQ(MatrixClipboardText(Report(false, true)), head + Points(0) + "\r\n" + Picks(0) +
                                                          "\r\n\r\n" + Points(2) + "\r\n" +
                                                          Picks(2) + "\r\n\r\n");
}

TEST_F(MatrixReportTest, WebPage) {
  const MatrixReport r = Report(false, true);
  EXPECT_EQ(BuildWebPage(MatrixWebPage(r), "Our Pool", "Blue"),
            "<HTML>\r\n<HEAD><TITLE> Player Selections </TITLE></HEAD>\r\n"
            "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>\r\n"
            "<CENTER><H2><FONT COLOR=RED>Our Pool </FONT></H2></CENTER>\r\n"
            "<P></P><HR><P></P>\r\n"
            "<PRE>\r\n"
            "<FONT COLOR=BLUE>" +
                MatrixTitle(5) +
                "</FONT>\r\n"
                "\r\n" +
                r.Headers.HeaderLine1 + "\r\n" + r.Headers.HeaderLine2 + "\r\n" +
                r.Headers.HeaderLine3 + "  TB\r\n" + kMatrixSeparator + "\r\n" + Points(0) +
                "\r\n" + Picks(0) + "\r\n" + kMatrixSeparator + "\r\n" + Points(2) + "\r\n" +
                Picks(2) +
                "\r\n</PRE><P></P><HR><P></P>\r\n"
                "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
                "Our Pool </STRONG></FONT></CENTER>\r\n<P></P></BODY>\r\n</HTML>\r\n");
  // The "BW" colour choice switches the body to the dark scheme and changes the title and footer
  // colours.
  const std::string dark = BuildWebPage(MatrixWebPage(r), "Our Pool", "BW");
  EXPECT_NE(dark.find("<BODY BGCOLOR=#003399 TEXT=WHITE>"), std::string::npos);
  EXPECT_NE(dark.find("<FONT COLOR=YELLOW>" + MatrixTitle(5) + "</FONT>"), std::string::npos);
  EXPECT_NE(dark.find("<FONT COLOR=LIME>&#169 1997<BR>"), std::string::npos);
}

class MatrixPrinting : public MatrixReportTest {
 protected:
  // The test keeps this pointer to read back whatever the Printer sent to the device.
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer{device};

  void Print(const MatrixReport& r, int copies = 1) {
    // PrintCopies must report Ok, and the lambda ignores the copy index, so every copy is
    // identical.
    ASSERT_TRUE(PrintCopies(printer, copies, [&](Printer& p, int) { PrintMatrixCopy(p, r); }).Ok);
  }
  // The first log line at or after `from` that starts with `prefix`.
  std::size_t Find(const std::string& prefix, std::size_t from = 0) const {
    // Returns the log size when nothing matches, so callers compare the result against
    // Lines().size().
    const auto& log = device->Lines();
    for (std::size_t i = from; i < log.size(); ++i)
      if (log[i].rfind(prefix, 0) == 0) return i;
    return log.size();
  }
};

TEST_F(MatrixPrinting, OneCopy) {
  const MatrixReport r = Report(false, false);
  Print(r);
  const std::string title = MatrixPrinterTitle(5);
  const PrinterFont titleFont{"Sans Serif", 15, 400, false, true};
  // The title is centred on the 11520-wide page: half the width minus half the measured text
  // width, rounded.
  const long x = std::lround(11520 / 2.0 - device->TextWidth(titleFont, title) / 2);
  // An empty line in the printer's first font (230 high) and one in the title's (345) above
  // the title, which goes back to the top; below it an empty line of the title's font and
  // two of Courier New 8 (184 high each), then the header block.
  auto text = [](int y, const std::string& s) {
    return "text 0," + std::to_string(y) + " \"Courier New\" 8 w400 - \"" + s + "\"\n";
  };
  // The header block starts at 345 + 345 + 184 + 184 = 1058, and each later line adds 184.
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "text " +
                std::to_string(x) + ",0 \"Sans Serif\" 15 w400 u \"Player Selections:  Week 5\"\n" +
                text(1058, r.Headers.HeaderLine1) + text(1242, r.Headers.HeaderLine2) +
                text(1426, r.Headers.HeaderLine3 + "  TB") + text(1610, kMatrixSeparator) +
                text(1794, Picks(0)) + text(1978, kMatrixSeparator) + text(2162, Picks(2)) +
                "end\n");
}

// Enough players for a second page: the plain view starts it with "Page", the confidence
// view with the header lines again; every header block has one "  TB", copy after copy.
TEST_F(MatrixPrinting, SecondPages) {
  // Forty extra players with one pick each, plus separators, overflow the first page.
  for (int i = 0; i < 40; ++i) {
    players.push_back(test::NamedPlayer("P" + std::to_string(i)));
    test::Pick(players.back(), 4, 0, 2);
  }
  Print(Report(false, false), 2);
  const std::size_t page2 = Find("page 2");
  ASSERT_LT(page2, device->Lines().size());
  // The plain view opens page 2 with "Page" at the top and a separator one 184-high line below.
  EXPECT_EQ(device->Lines()[page2 + 1], "text 0,0 \"Courier New\" 8 w400 - \"Page\"");
  EXPECT_EQ(device->Lines()[page2 + 2].rfind("text 0,184 \"Courier New\" 8 w400 - \"---", 0), 0u);
  // No line below the page limit on the first page.
  const std::string& last = device->Lines()[page2 - 1];
  // Page 1's last line sits no lower than the page height less 720, plus three 184-high lines.
  EXPECT_LE(std::stoi(last.substr(last.find(',') + 1)), 15120 - 720 + 3 * 184);
  // Two copies of two pages each mean a page 4 must appear.
  EXPECT_LT(Find("page 4"), device->Lines().size());  // two pages a copy

  // The log is emptied so the confidence run is searched on its own.
  device->Clear();
  const MatrixReport r = Report(false, true);
  Print(r, 2);
  const std::size_t again = Find("page 2");
  ASSERT_LT(again + 3, device->Lines().size());
  // The confidence view repeats the header lines on page 2 from y 184 at weight 500.
  EXPECT_EQ(device->Lines()[again + 1],
            "text 0,184 \"Courier New\" 8 w500 - \"" + r.Headers.HeaderLine1 + "\"");
  EXPECT_EQ(device->Lines()[again + 3],
            "text 0,552 \"Courier New\" 8 w500 - \"" + r.Headers.HeaderLine3 + "  TB\"");
  std::size_t tbHeadings = 0;
  for (const std::string& line : device->Lines()) {
    // No "TB  TB" anywhere, so the suffix is never added twice across pages or copies.
    EXPECT_EQ(line.find("TB  TB"), std::string::npos);
    tbHeadings += line.find(r.Headers.HeaderLine3 + "  TB\"") != std::string::npos;
  }
  // Four header blocks: both pages of each of the two copies.
  EXPECT_EQ(tbHeadings, 4u);  // two pages of each copy
}

}  // namespace
}  // namespace quarvell
