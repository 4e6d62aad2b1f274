// The reports of the conference, who's-hot, league and favourite/underdog displays: their
// titles, text lines, printed copies and web pages.
#include "nfl/standings_outputs.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/season_file.h"
#include "data/team_tables.h"
#include "nfl/conference_standings.h"
#include "nfl/league_standings.h"
#include "nfl/standings_page.h"
#include "nfl/standings_printout.h"
#include "nfl/whos_hot.h"
#include "output/report_printing.h"
#include "output/web_frame.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

const TeamTable& Locations() { return DefaultTeamTables().TeamLocation; }

class Standings1996 : public ::testing::Test {
 protected:
  SeasonGames games = DecodeSeason(test::ShippedFile("1996.NFL"));
};

TEST_F(Standings1996, ConferenceReportHoldsBothConferences) {
  // The AFC shown: the report still holds all six divisions.
  const ConferenceView view = BuildConferenceView(games, Locations(), 0, 16, false, kAFC);
  // The view's first list is the first division of the chosen conference, so New England at 11-5-0
  // heads it.
  EXPECT_EQ(view.Line(0, 0).substr(0, 23), "New England    11  5  0");
  // With both flags off, the second title reads "Regular Standings". The test below turns both
  // flags on.
  const NflStandingsReport report = ConferenceReport(view, 17, false, false);
  const std::vector<std::string> lines = NflStandingsTextLines(report);
  // Two title lines, then six blocks of seven lines: a blank, a heading and five team rows.
  ASSERT_EQ(lines.size(), 2u + 6 * 7);
  EXPECT_EQ(lines[0], "NFL Standings: Week 17");
  EXPECT_EQ(lines[1], "Overall   Regular Standings");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "NFC Eastern     W  L  T   PF   PA    Division   Conference   vs. AFC");
  EXPECT_EQ(lines[4], "Dallas         10  6  0  286  250     5  3  0     8  4  0    2  2  0");
  EXPECT_EQ(lines[5].substr(0, 23), "Philadelphia   10  6  0");
  EXPECT_EQ(lines[24], "AFC Eastern     W  L  T   PF   PA    Division   Conference   vs. NFC");
  // The last line is a full team row of 68 columns.
  EXPECT_EQ(lines.back().size(), 68u);
}

TEST_F(Standings1996, ConferenceAgainstTheSpreadAndTheRangeWords) {
  const ConferenceView view = BuildConferenceView(games, Locations(), 0, 16, true, kNFC);
  std::vector<std::string> east;
  // Only the first 33 columns are kept: the name, the overall record and the two point columns.
  for (int i = 0; i < view.LineCount(0); ++i) east.push_back(view.Line(0, i).substr(0, 33));
  // Against the spread the division is re-ordered: Dallas drops to 7-9 and last, while straight up
  // it was 10-6 and first.
  EXPECT_EQ(east, (std::vector<std::string>{
                      "Arizona        10  6  0   **   **", "Washington     10  6  0   **   **",
                      "Philadelphia    9  7  0   **   **", "NY Giants       8  8  0   **   **",
                      "Dallas          7  9  0   **   **"}));
  // Both flags change the second title line. The text and the page say "Games", while the printed
  // copy says "Weeks".
  const NflStandingsReport report = ConferenceReport(view, 17, true, true);
  EXPECT_EQ(report.TextTitle[1], "Last 3 Games   vs. Point Spread");
  EXPECT_EQ(report.PageTitle[1], "Last 3 Games   vs. Point Spread");
  EXPECT_EQ(report.PrintTitle[1], "Last 3 Weeks   vs. Point Spread");
  // The name is "Conf", then the argument exactly as given, then ".txt", so a leading blank is
  // kept in the file name.
  EXPECT_EQ(ConferenceTextFileName("6"), "Conf6.txt");
  EXPECT_EQ(ConferenceTextFileName(" 6"), "Conf 6.txt");
}

TEST_F(Standings1996, WhosHotOverARangeOfWeeks) {
  // Weeks 5 to 8: Dallas 3-0 above Washington 3-0 (team number order).
  const ConferenceView view = BuildConferenceView(games, Locations(), 4, 7, false, kNFC);
  EXPECT_EQ(view.Line(0, 0).substr(0, 23), "Dallas          3  0  0");
  EXPECT_EQ(view.Line(0, 1).substr(0, 23), "Washington      3  0  0");
  // The week numbers given here are one-based labels, while the view was built over zero-based
  // weeks 4 to 7.
  const NflStandingsReport report = WhosHotReport(view, 5, 8, false);
  EXPECT_EQ(report.TextTitle,
            (std::vector<std::string>{"NFL Regular Standings Between Week 5 and Week 8"}));
  EXPECT_EQ(report.PageTitle, report.TextTitle);
  // The printed copy splits the one text title into two lines.
  EXPECT_EQ(report.PrintTitle,
            (std::vector<std::string>{"NFL Regular Standings", "Between Week 5 and Week 8"}));
  // The start after the end: nothing counted, team-number order, the weeks as they stand.
  const ConferenceView none = BuildConferenceView(games, Locations(), 8, 4, true, kNFC);
  // With no weeks counted, every column is zero. Because the spread flag is on, the point columns
  // show stars.
  EXPECT_EQ(none.Line(0, 0),
            "Arizona         0  0  0   **   **     0  0  0     0  0  0    0  0  0");
  // Item data is the team number less one. In team-number order the fifth NFC East team is team
  // 30, so the value is 29.
  EXPECT_EQ(none.ItemData(0, 4), 29);
  // The title shows the weeks as passed, without swapping them.
  EXPECT_EQ(WhosHotReport(none, 9, 5, true).PrintTitle[1], "Between Week 9 and Week 5");
}

TEST_F(Standings1996, LeagueHomeAndRoadAddUpToOverall) {
  // Each view covers zero-based weeks 0 to week - 1, so week 6 checks part of the season and week
  // 17 the full regular season.
  for (int week : {6, 17}) {
    const LeagueView overall =
        BuildLeagueView(games, Locations(), 0, week - 1, false, GameSite::Overall);
    const LeagueView home = BuildLeagueView(games, Locations(), 0, week - 1, false, GameSite::Home);
    const LeagueView road = BuildLeagueView(games, Locations(), 0, week - 1, false, GameSite::Road);
    // The sum is indexed by team number, because each view's Table is in standings order and
    // positions differ between the home, road and overall views.
    TeamRecordTable sum{};
    for (const LeagueView* v : {&home, &road})
      for (int p = 1; p <= kTeams; ++p) {
        // Table positions run from 1 to kTeams; these loops never read position 0.
        const TeamRecord& r = v->Table[static_cast<std::size_t>(p)];
        TeamRecord& s = sum[static_cast<std::size_t>(r.Team)];
        s.Team = r.Team;
        s.Wins += r.Wins, s.Losses += r.Losses, s.Ties += r.Ties;
        s.PointsFor += r.PointsFor, s.PointsAgainst += r.PointsAgainst;
      }
    for (int p = 1; p <= kTeams; ++p) {
      const TeamRecord& r = overall.Table[static_cast<std::size_t>(p)];
      // The whole record is compared, Team included, so wins, losses, ties and both point totals
      // must each add up.
      EXPECT_EQ(sum[static_cast<std::size_t>(r.Team)], r) << week << " " << r.Team;
    }
    // A league view holds both conferences, so every one of the kDivisions lists has five teams.
    for (int list = 0; list < kDivisions; ++list) EXPECT_EQ(overall.LineCount(list), 5);
  }
  const LeagueView spread = BuildLeagueView(games, Locations(), 0, 16, true, GameSite::Home);
  for (const std::string& row : spread.Rows) {
    // Empty entries in Rows are skipped; only filled rows are checked.
    if (!row.empty()) {
      // League rows are 37 columns: the stars sit in the point columns from column 23, and four
      // blanks follow.
      EXPECT_EQ(row.substr(23), "   **   **    ");
    }
  }
  // Unlike the conference report, the league text title says "Weeks" and also names the game site.
  const NflStandingsReport report = LeagueReport(spread, 17, GameSite::Home, true, true);
  EXPECT_EQ(report.TextTitle[1], "At Home   Last 3 Weeks   vs. Point Spread");
  // With both flags off and the Overall site, "Season Totals" takes the place of the
  // last-three-weeks wording.
  EXPECT_EQ(LeagueReport(spread, 3, GameSite::Overall, false, false).PrintTitle,
            (std::vector<std::string>{"NFL Standings: Week 3",
                                      "Overall   Season Totals   Regular Standings"}));
  // League headings use the short 33-column form, without the division and conference columns.
  EXPECT_EQ(NflStandingsTextLines(report)[3], "NFC Eastern     W  L  T   PF   PA");
  // The frame caption adds one trailing blank to the short heading, making 34 columns.
  EXPECT_EQ(LeagueFrameCaption(5), "AFC Western     W  L  T   PF   PA ");
  EXPECT_EQ(LeagueTextFileName(" 6"), "League 6.txt");
}

// A report of two rows per division, to follow the layout of the printed copy.
NflStandingsReport SmallReport(StandingsDisplay display) {
  // Only Display, PrintTitle and Blocks are filled; the printout tests read nothing else.
  NflStandingsReport report;
  report.Display = display;
  report.PrintTitle = {"Title one", "Title two"};
  for (int d = 0; d < kDivisions; ++d)
    report.Blocks[static_cast<std::size_t>(d)] = {"row " + std::to_string(d), "next"};
  return report;
}

// Prints one copy to a recording device and returns the device's log of drawing commands.
std::vector<std::string> Printed(const NflStandingsReport& report) {
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer;
  printer.SetDevice(device);
  // A failed print is reported by EXPECT_TRUE, but the log is still returned so the caller's
  // checks run.
  EXPECT_TRUE(PrintCopies(printer, 1, PrintCopyOf(NflStandingsPrinterReport(report))).Ok);
  return device->Lines();
}

TEST(StandingsPrintout, FontsWeightsAndLeftEdgeOfEachDisplay) {
  struct Case {
    StandingsDisplay display;
    std::string title;    // the first title line as logged, without its x
    std::string heading;  // the first heading as logged
    std::string row;      // the first row as logged
  };
  const std::string east = kDivisionHeadings[0];
  // Conference and FavUnd share one layout. WhosHot prints its rows at weight 400 and adds a blank
  // after the heading. League starts at x 720 with larger Courier text and the 33-column heading.
  const Case cases[] = {
      {StandingsDisplay::Conference, "\"Arial\" 20 w700 u \"Title one\"",
       "text 0,1380 \"Courier New\" 12 w700 u \"" + east + "\"",
       "text 0,1656 \"Courier New\" 12 w500 - \"row 0\""},
      {StandingsDisplay::FavUnd, "\"Arial\" 20 w700 u \"Title one\"",
       "text 0,1380 \"Courier New\" 12 w700 u \"" + east + "\"",
       "text 0,1656 \"Courier New\" 12 w500 - \"row 0\""},
      {StandingsDisplay::WhosHot, "\"Arial\" 20 w700 u \"Title one\"",
       "text 0,1380 \"Courier New\" 12 w700 u \"" + east + " \"",
       "text 0,1656 \"Courier New\" 12 w400 - \"row 0\""},
      {StandingsDisplay::League, "\"Arial\" 16 w700 u \"Title one\"",
       "text 720,1104 \"Courier New\" 15 w700 u \"" + east.substr(0, 33) + "\"",
       "text 720,1449 \"Courier New\" 15 w400 - \"row 0\""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> log = Printed(SmallReport(c.display));
    ASSERT_GE(log.size(), 6u);
    // Every display prints on one portrait page of the same size.
    EXPECT_EQ(log[0], "begin portrait 11520x15120");
    // The title is searched for, not compared, because the logged line begins with an x position
    // that differs between displays.
    EXPECT_NE(log[1].find(c.title), std::string::npos) << log[1];
    EXPECT_EQ(log[3], c.heading);
    EXPECT_EQ(log[4], c.row);
    // Six headings, twelve rows, no empty line printed as text; one page.
    EXPECT_EQ(log.size(), 1u + 2 + 6 + 12 + 1);
    EXPECT_EQ(log.back(), "end");
  }
}

TEST(StandingsPage, FramesOfTheFourPages) {
  NflStandingsReport report = SmallReport(StandingsDisplay::Conference);
  report.PageTitle = {"NFL Standings: Week 4", "Overall   Regular Standings"};
  // The pool name is written into the page as given, angle brackets included. The "WB" scheme
  // gives a light background, a red name and blue headings.
  const std::string light = BuildWebPage(NflStandingsWebPage(report), "Acme <Pool>", "WB");
  const std::string expectedStart =
      "<HTML>\r\n<HEAD><TITLE>NFL Conference Standings</TITLE></HEAD>\r\n"
      "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>\r\n"
      "<CENTER><H2><FONT COLOR=RED> Acme <Pool> </FONT></H2></CENTER>\r\n"
      "<P></P><HR><P></P>\r\n<PRE><STRONG>\r\nNFL Standings: Week 4\r\n"
      "Overall   Regular Standings\r\n\r\n<FONT COLOR=BLUE>" +
      std::string(kDivisionHeadings[0]) + "</FONT>\r\nrow 0\r\nnext\r\n\r\n";
  // Lines end in CRLF, and each block of rows ends with a blank line.
  EXPECT_EQ(light.substr(0, expectedStart.size()), expectedStart);
  // The footer closes the preformatted block and repeats the pool name under the year.
  EXPECT_NE(light.find("next\r\n</STRONG></PRE><P></P><HR><P></P>\r\n"
                       "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
                       "Acme <Pool> </STRONG></FONT></CENTER>\r\n<P></P></BODY>\r\n</HTML>\r\n"),
            std::string::npos);

  report.Display = StandingsDisplay::WhosHot;
  // With "BW" the same report gets a dark background, a lime name and yellow headings.
  const std::string dark = BuildWebPage(NflStandingsWebPage(report), "Acme", "BW");
  EXPECT_NE(dark.find("<BODY BGCOLOR=#003399 TEXT=WHITE>\r\n<CENTER><H2><FONT COLOR=LIME>Acme "),
            std::string::npos);
  EXPECT_NE(dark.find("<FONT COLOR=YELLOW>" + std::string(kDivisionHeadings[5]) + "</FONT>\r\n"),
            std::string::npos);  // the page's headings keep 68 characters
  // The footer markup differs by display: the WhosHot page closes an extra </I>.
  EXPECT_NE(dark.find("Acme </STRONG></FONT></I></CENTER>"), std::string::npos);

  report.Display = StandingsDisplay::League;
  // An empty scheme string still gives a page, with a tan background.
  const std::string league = BuildWebPage(NflStandingsWebPage(report), "Acme", "");
  EXPECT_NE(league.find("<BODY BGCOLOR=TAN TEXT=BLACK>"), std::string::npos);
  // League pages use the short 33-column heading.
  EXPECT_NE(league.find("<FONT COLOR=BLUE>" + ShortDivisionHeading(2) + "</FONT>"),
            std::string::npos);
  report.Display = StandingsDisplay::FavUnd;
  const std::string favund = BuildWebPage(NflStandingsWebPage(report), "Acme", "BW");
  EXPECT_NE(favund.find("<TITLE>NFL Fav/Und Standings</TITLE>"), std::string::npos);
  // The FavUnd footer closes FONT before STRONG, the opposite order to the Conference page.
  EXPECT_NE(favund.find("Acme </FONT></STRONG></CENTER>"), std::string::npos);
  EXPECT_EQ(FrameOf(StandingsPageKind(StandingsDisplay::FavUnd)).FileName,
            std::string("favund.htm"));
}

}  // namespace
}  // namespace quarvell
