/*
 * Tests how a standings report is assembled and rendered. StandingsHeaderLines builds the four
 * header lines from the view, the week range and the settings in ProgramState. MakeStandingsReport
 * combines those lines with a listing's caption and body lines. The report is then rendered as a
 * text file name and lines, CRLF clipboard text, a web page, and pages sent to a
 * RecordingPrinterDevice, whose log records each text and line call with its coordinates.
 * TwoLineReport builds the small report that most of the rendering tests share.
 */
#include "standings/standings_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/setting_choices.h"
#include "output/report_printing.h"
#include "standings/standings_lines.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

// A one-week title starting at week 1 shows only the end week, and any other start gives "Week a
// To b". A season title always shows both weeks, and a start after the end (9 to 7) is printed as
// given.
TEST(StandingsHeaderLines, TitleByViewAndRange) {
  ProgramState s;
  struct Case {
    StandingsView view;
    int start, end;
    const char* title;
  };
  const Case cases[] = {
      {StandingsView::OneWeek, 1, 7, "Player Standings:   Week 7"},
      {StandingsView::OneWeek, 3, 7, "Player Standings:   Week 3 To 7"},
      {StandingsView::Season, 1, 7, "Season Standings   Week 1 To Week 7"},
      {StandingsView::Season, 9, 7, "Season Standings   Week 9 To Week 7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StandingsHeaderLines(c.view, c.start, c.end, s)[0], c.title);
}

// The tiebreak line depends on TBMethod. "MonGame" gives a Monday line, and MondayPts "NotUsed"
// still reads Total Points. Any other value gives a Tiebreak Method line, and "monGame" gives
// None, so the match is case-sensitive. The same holds for "yes", which reads as Not Used. An
// unknown sort such as "Other" reads as Confidence Pts.
TEST(StandingsHeaderLines, SettingsLines) {
  struct Case {
    const char* tbMethod;
    const char* mondayPts;
    const char* sort;
    const char* spreads;
    const char* tiebreak;
    const char* determined;
    const char* pointSpreads;
  };
  const Case cases[] = {
      {"MonGame", "WinningMargin", "Wins", "Yes", "Mon. Tiebreaker: Winning Margin",
       "Standings Determined By: Total Wins", "Point Spreads: In Use"},
      {"MonGame", "TotalPoints", "WinPct", "No", "Mon. Tiebreaker: Total Points",
       "Standings Determined By: Winning Pct.", "Point Spreads: Not Used"},
      {"MonGame", "NotUsed", "Confidence", "yes", "Mon. Tiebreaker: Total Points",
       "Standings Determined By: Confidence Pts.", "Point Spreads: Not Used"},
      {"Wins", "TotalPoints", "Other", "No", "Tiebreak Method: Wins",
       "Standings Determined By: Confidence Pts.", "Point Spreads: Not Used"},
      {"WinPct", "TotalPoints", "Wins", "No", "Tiebreak Method: Winning Pct.",
       "Standings Determined By: Total Wins", "Point Spreads: Not Used"},
      {"NotUsed", "TotalPoints", "Wins", "No", "Tiebreak Method: None",
       "Standings Determined By: Total Wins", "Point Spreads: Not Used"},
      {"monGame", "TotalPoints", "Wins", "No", "Tiebreak Method: None",
       "Standings Determined By: Total Wins", "Point Spreads: Not Used"},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.TBMethod = c.tbMethod;
    s.MondayPts = c.mondayPts;
    s.StandingsSort = c.sort;
    s.PointSpreads = c.spreads;
    const auto h = StandingsHeaderLines(StandingsView::OneWeek, 1, 1, s);
    EXPECT_EQ(h[1], c.tiebreak);
    EXPECT_EQ(h[2], c.determined);
    EXPECT_EQ(h[3], c.pointSpreads);
  }
}

// Builds a one-week listing for weeks 1 to 7 with two body lines and the Confidence caption. Only
// the sort is set on the state, so the other header lines come from ProgramState's defaults: Total
// Points and Not Used, as TextFile shows.
StandingsReport TwoLineReport(const std::string& endLabel) {
  StandingsListing l;
  l.View = StandingsView::OneWeek;
  l.StartWeek = 1;
  l.EndWeek = 7;
  l.EndLabel = endLabel;
  l.Caption = WeekHeading(SortChoice::Confidence);
  l.Lines = {"first line", "second line"};
  ProgramState s;
  s.StandingsSort = "Confidence";
  return MakeStandingsReport(l, s);
}

TEST(StandingsReport, TextFile) {
  // The end label goes into the file name verbatim, so a leading space stays in the name.
  EXPECT_EQ(StandingsTextFileName(TwoLineReport("7")), "PStnd7.txt");
  EXPECT_EQ(StandingsTextFileName(TwoLineReport(" 7")), "PStnd 7.txt");
  // Text file layout: the four header lines, a blank line, the caption, another blank line, then
  // the body lines.
  EXPECT_EQ(StandingsTextFileLines(TwoLineReport("7")),
            (std::vector<std::string>{
                "Player Standings:   Week 7", "Mon. Tiebreaker: Total Points",
                "Standings Determined By: Confidence Pts.", "Point Spreads: Not Used", "",
                WeekHeading(SortChoice::Confidence), "", "first line", "second line"}));
}

TEST(StandingsReport, Clipboard) {
  // Every clipboard line ends in CRLF. Unlike the text file, no blank line separates the caption
  // from the body.
  EXPECT_EQ(StandingsClipboardText(TwoLineReport("7")),
            "Player Standings:   Week 7\r\nMon. Tiebreaker: Total Points\r\n"
            "Standings Determined By: Confidence Pts.\r\nPoint Spreads: Not Used\r\n\r\n" +
                WeekHeading(SortChoice::Confidence) + "\r\nfirst line\r\nsecond line\r\n");
  // With no body lines, the clipboard text still ends with the caption followed by its CRLF.
  StandingsReport empty = TwoLineReport("7");
  empty.Lines.clear();
  const std::string text = StandingsClipboardText(empty);
  EXPECT_EQ(text.substr(text.size() - WeekHeading(SortChoice::Confidence).size() - 2),
            WeekHeading(SortChoice::Confidence) + "\r\n");
}

TEST(StandingsReport, WebPage) {
  const StandingsReport r = TwoLineReport("7");
  const std::string heading = WeekHeading(SortChoice::Confidence);
  const std::string block =
      "<PRE><STRONG>\r\n"
      "Player Standings:   Week 7\r\nMon. Tiebreaker: Total Points\r\n"
      "Standings Determined By: Confidence Pts.\r\nPoint Spreads: Not Used\r\n\r\n";
  const std::string tail =
      "</FONT>\r\n\r\nfirst line\r\nsecond line\r\n"
      "</STRONG></PRE><P></P><HR><P></P>\r\n";
  // The "BW" scheme gives the dark page, with the caption in WHITE. The lowercase "bw" below gives
  // the light one, so the scheme argument is case-sensitive.
  EXPECT_EQ(BuildWebPage(StandingsWebPage(r), "Our Pool", "BW"),
            "<HTML>\r\n<HEAD><TITLE>Pool Standings </TITLE></HEAD>\r\n"
            "<BODY BGCOLOR=#2F2F4F TEXT=YELLOW>\r\n"
            "<CENTER><H2><FONT COLOR=LIME>Our Pool </FONT></H2></CENTER>\r\n"
            "<P></P><HR><P></P>\r\n" +
                block + "<FONT COLOR=WHITE>" + heading + tail +
                "<CENTER><STRONG><FONT COLOR=LIME>&#169 1997<BR>\r\n"
                "Our Pool </STRONG></FONT></CENTER>\r\n<P></P></BODY>\r\n</HTML>\r\n");
  const std::string light = BuildWebPage(StandingsWebPage(r), "Our Pool", "bw");
  EXPECT_NE(light.find("<BODY BGCOLOR=#FFFFCC TEXT=BLACK>"), std::string::npos);
  EXPECT_NE(light.find("<FONT COLOR=BLUE>" + heading + "</FONT>"), std::string::npos);
  EXPECT_NE(light.find("<FONT COLOR=RED>Our Pool </FONT>"), std::string::npos);
  EXPECT_EQ(StandingsWebMessage(),
            "An Zovira Raza Standings Web Page Named standing.htm was created.\r\n\r\n"
            "Don't forget to update your Zovira Raza Index Page.");
}

class StandingsPrinting : public ::testing::Test {
 protected:
  // Each test gets a fresh device, so the log read back through Text() or Lines() holds only that
  // test's output.
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer{device};
};

TEST_F(StandingsPrinting, OneCopy) {
  const StandingsPrintout p = MakeStandingsPrintout(TwoLineReport("7"));
  EXPECT_EQ(p.Head.Address, "");
  // One copy runs the callback once. Ok is asserted first so that a failed print stops the test
  // before the log is compared.
  ASSERT_TRUE(PrintCopies(printer, 1, [&](Printer& pr, int) { PrintStandingsCopy(pr, p); }).Ok);
  // Lines of the sans face are 276 twips high at 12 pt and 322 at 14 pt, Courier New 276 at
  // 12 pt; the rules stand 50 twips from the titles.
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "text 360,0 \"Sans Serif\" 12 w500 i \"Brellmont Office Football Pools\"\n"
            "line 0,552 11520,552 w2\n"
            "text 360,602 \"Sans Serif\" 14 w500 - \"Player Standings:   Week 7\"\n"
            "text 6912,602 \"Sans Serif\" 14 w500 - \"Mon. Tiebreaker: Total Points\"\n"
            "text 360,924 \"Sans Serif\" 14 w500 - \"Standings Determined By: Confidence Pts.\"\n"
            "text 6912,924 \"Sans Serif\" 14 w500 - \"Point Spreads: Not Used\"\n"
            "line 0,1296 11520,1296 w2\n"
            "text 0,1894 \"Courier New\" 12 w500 u \"" +
                WeekHeading(SortChoice::Confidence) +
                "\"\n"
                "text 0,2446 \"Courier New\" 12 w500 u \"first line\"\n"
                "text 0,2722 \"Courier New\" 12 w500 u \"second line\"\n"
                "end\n");
}

// Sixty body lines overflow one page, so two copies give four page starts: "begin" for the first
// page and "page" for each later one. The caption appears once on every page.
TEST_F(StandingsPrinting, LongListsGoOnWithTheHeading) {
  StandingsReport r = TwoLineReport("7");
  r.Lines.clear();
  for (int i = 0; i < 60; ++i) r.Lines.push_back("player " + std::to_string(i));
  const StandingsPrintout p = MakeStandingsPrintout(r);
  ASSERT_TRUE(PrintCopies(printer, 2, [&](Printer& pr, int) { PrintStandingsCopy(pr, p); }).Ok);
  const auto& log = device->Lines();
  std::vector<std::size_t> pages, headings;
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind("page ", 0) == 0 || log[i].rfind("begin ", 0) == 0) pages.push_back(i);
    if (log[i].find(WeekHeading(SortChoice::Confidence)) != std::string::npos)
      headings.push_back(i);
  }
  // Each copy: the header block once, a second page that starts with the heading.
  ASSERT_EQ(pages.size(), 4u);
  ASSERT_EQ(headings.size(), 4u);
  // The second page continues with the caption as its first record.
  EXPECT_EQ(headings[1], pages[1] + 1);
  // A y of 276 means one 276-twip empty line stands above the repeated caption.
  EXPECT_NE(log[headings[1]].find(" 0,276 "), std::string::npos);  // after an empty line
  // pages[2] is the second copy's first page, which repeats the header block from the title on.
  EXPECT_NE(log[pages[2] + 1].find("Brellmont"), std::string::npos);
  EXPECT_EQ(log.back(), "end");
  // No line below the bottom margin: the last line of the first page stands above it.
  const std::string& last = log[pages[1] - 1];
  // The y value is read from the "text x,y ..." record, after its first comma.
  const int y = std::stoi(last.substr(last.find(',') + 1));
  // The bound is 15120 − 720 + 276 = 14676: page height, less the 720-twip margin, plus one
  // 276-twip line.
  EXPECT_LE(y, 15120 - 720 + 276);
}

TEST(StandingsReport, FromTheShownStandings) {
  ProgramState s;
  // Of two players, only player 0 has a pick, in week index 2 (week 3). Player 1 is therefore left
  // out of the listing.
  s.PoolPlayers.resize(2);
  s.PoolPlayers[0].Name = "Zed               ";
  s.PoolPlayers[0].Picks[2][0] = 1;
  s.CurrentWeek = 3;
  s.PoolSort = "Wins";
  PoolStandings st(s);
  // Sorting by names changes only the order of the lines. The header and column heading still
  // follow PoolSort "Wins".
  st.ChooseSortBy(kSortByNames);  // names order: the ranking key stays Total Wins
  st.BuildSeason();
  const StandingsReport r = MakeStandingsReport(st.Listing(), s);
  EXPECT_EQ(r.Header[0], "Season Standings   Week 1 To Week 3");
  EXPECT_EQ(r.Header[2], "Standings Determined By: Total Wins");
  EXPECT_EQ(r.ColumnHeading, SeasonHeading(SortChoice::Wins));
  EXPECT_EQ(r.Lines, st.Listing().Lines);  // only the listed player
  EXPECT_EQ(r.Lines.size(), 1u);
  // The end label is the current week, 3, with no padding.
  EXPECT_EQ(r.EndLabel, "3");
}

}  // namespace
}  // namespace quarvell
