/*
 * Tests of one team's season results and the report built from them. BuildTeamResults walks every
 * week's games for one team number. It writes a line per week with a spread column and one
 * without, a list of 22 lines with a separator before the playoffs, and home, away and spread
 * records, point totals and averages as text. MakeTeamReport then adds titles and a header, and
 * the report feeds file names, messages, the clipboard, the web page and the printer.
 */
#include "nfl/team_results.h"

#include <gtest/gtest.h>

#include "data/menu_rules.h"
#include "data/season_file.h"
#include "data/team_tables.h"
#include "nfl/team_results_report.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

const TeamTable& Locations() { return DefaultTeamTables().TeamLocation; }

// Dallas (8): a home win 24-7 over Miami credited 3, a road loss at Philadelphia, an off week,
// a home tie, an unplayed road game, a playoff win.
SeasonGames DallasSeason() {
  // Games are indexed by zero-based week, then by the game's slot within that week.
  SeasonGames games{};
  // The first team is the home side and the first score is theirs; each line shows the team's own
  // score first.
  games[0][3] = test::PlayedGame(8, 16, 24, 7, 0, 3);
  games[1][0] = test::PlayedGame(23, 8, 17, 14, 0, 3.5f);
  games[3][9] = test::PlayedGame(8, 30, 20, 20, 0, 0);
  games[4][1] = test::ScheduledGame(1, 8, 0, 6.5f);
  games[17][2] = test::PlayedGame(8, 17, 40, 15, 0, 10);
  // Weeks 5 to 16 hold only a game between teams 2 and 5, so Dallas has no game in those weeks.
  for (int w = 5; w < 17; ++w) games[static_cast<std::size_t>(w)][0] = test::ScheduledGame(2, 5);
  return games;
}

TEST(BuildTeamResults, LinesOfEachKindOfWeek) {
  const TeamResults r = BuildTeamResults(DallasSeason(), Locations(), 8);
  EXPECT_EQ(r.WeekLinesPS[0], "Week  1    Miami           24- 7    1  0  0    WON");
  EXPECT_EQ(r.WeekLines[0], "Week  1    Miami           24- 7    1  0  0");
  // The record columns count straight-up results, so Dallas is 1-1-0, while WON is the result
  // against the spread.
  EXPECT_EQ(r.WeekLinesPS[1], "Week  2  @ Philadelphia    14-17    1  1  0    WON");
  EXPECT_EQ(r.WeekLinesPS[2], "Week  3    OFF DATE");
  EXPECT_EQ(r.WeekLines[2], "Week  3    OFF DATE");
  EXPECT_EQ(r.WeekLinesPS[3], "Week  4    Washington      20-20    1  1  1    TIED");
  // An unplayed game stops after the padded opponent, with no score, record or result.
  EXPECT_EQ(r.WeekLinesPS[4], "Week  5  @ Arizona       ");
  EXPECT_EQ(r.WeekLines[4], "Week  5  @ Arizona       ");
  EXPECT_EQ(r.WeekLinesPS[17], "Week 18    Minnesota       40-15    2  1  1    WON");
  // A playoff week without a game shows only its label, while a regular week without one says OFF
  // DATE.
  EXPECT_EQ(r.WeekLinesPS[18], "Week 19");
  // Index 21 is past the 21 weeks and stays empty.
  EXPECT_EQ(r.WeekLinesPS[21], "");

  // The list has 17 regular weeks, a separator of 56 dashes, then the four playoff weeks.
  ASSERT_EQ(r.ListLines.size(), 22u);
  EXPECT_EQ(r.ListLines[16], "Week 17    OFF DATE");
  EXPECT_EQ(r.ListLines[17], std::string(56, '-'));
  EXPECT_EQ(r.ListLines[18], r.WeekLinesPS[17]);
  EXPECT_EQ(r.ListLines[21], "Week 21");

  // The home record is the week-1 win, the week-4 tie and the playoff win. The unplayed road game
  // counts nowhere.
  EXPECT_EQ(r.Home, "2 - 0 - 1");
  EXPECT_EQ(r.Away, "0 - 1 - 0");
  EXPECT_EQ(r.PS, "3 - 0 - 1");  // 14 + 3.5 beats 17 against the spread
  // Points for are 24 + 14 + 20 + 40 = 98, and points against 7 + 17 + 20 + 15 = 59, over four
  // played games.
  EXPECT_EQ(r.PointsFor, "98");
  EXPECT_EQ(r.PointsAgainst, "59");
  // 98 / 4 = 24.5 and 59 / 4 = 14.75.
  EXPECT_EQ(r.AvgPF, "24.5");
  EXPECT_EQ(r.AvgPA, "14.8");  // 14.75 rounds away from zero
}

// Team 20 has no games in this season.
TEST(BuildTeamResults, ATeamWithoutGames) {
  const TeamResults r = BuildTeamResults(DallasSeason(), Locations(), 20);
  for (int w = 0; w < 17; ++w)
    EXPECT_EQ(r.WeekLinesPS[static_cast<std::size_t>(w)].substr(7), "    OFF DATE") << w;
  EXPECT_EQ(r.WeekLinesPS[20], "Week 21");
  EXPECT_EQ(r.Home, "0 - 0 - 0");
  EXPECT_EQ(r.PS, "0 - 0 - 0");
  EXPECT_EQ(r.PointsFor, "0");
  // With no games played the averages read "0.0".
  EXPECT_EQ(r.AvgPF, "0.0");
  EXPECT_EQ(r.AvgPA, "0.0");
}

TEST(BuildTeamResults, AveragesCountGamesPlayedOnly) {
  SeasonGames games{};
  for (int w = 0; w < 16; ++w) {
    GameRecord& g = games[static_cast<std::size_t>(w)][0];
    // Eight played games at 25-10 and eight unplayed ones.
    g = w < 8 ? test::PlayedGame(8, 1, 25, 10) : test::ScheduledGame(8, 1);
  }
  const TeamResults r = BuildTeamResults(games, Locations(), 8);
  EXPECT_EQ(r.PointsFor, "200");
  // 200 points over the eight played games gives 25.0. The unplayed games are not in the divisor.
  EXPECT_EQ(r.AvgPF, "25.0");
  EXPECT_EQ(r.AvgPA, "10.0");
}

TEST(BuildTeamResults, FaultyBytesAndLongNames) {
  SeasonGames games{};
  games[0][0] = test::PlayedGame(8, 40, 21, 3);  // an opponent outside 1..30
  games[1][0] = test::PlayedGame(8, 1, 10, 13);
  games[1][0].Winner = 45;  // Winner and Loser bytes outside 1..30: neither won nor lost
  games[1][0].Loser = 46;
  games[2][0] = test::PlayedGame(8, 1, 7, 3);
  games[2][1] = test::PlayedGame(2, 8, 9, 6);  // a second game in one week
  TeamTable names = Locations();
  names[1] = "Arizona Cardinals Football";
  const TeamResults r = BuildTeamResults(games, names, 8);
  // An opponent number outside the table leaves the name blank, but the game still counts as a
  // win.
  EXPECT_EQ(r.WeekLinesPS[0], "Week  1                    21- 3    1  0  0    WON");
  // Long names are cut to 14 characters. The bad Winner and Loser bytes leave the record at 1-0-0,
  // while the spread column still shows LOST.
  EXPECT_EQ(r.WeekLinesPS[1], "Week  2    Arizona Cardin  10-13    1  0  0    LOST");
  // A second game in one week is appended to the same line, with the record carried on.
  EXPECT_EQ(r.WeekLinesPS[2],
            "Week  3    Arizona Cardin   7- 3    2  0  0    WON  @ Atlanta          6- 9    2  1  "
            "0    LOST");
  EXPECT_EQ(r.Home, "2 - 0 - 0");
  EXPECT_EQ(r.Away, "0 - 1 - 0");
  // No team: nothing matches the empty slots.
  EXPECT_EQ(BuildTeamResults(games, names, 0).PointsFor, "0");
}

TEST(BuildTeamResults, Dallas1996) {
  TeamTables tables = DefaultTeamTables();
  const SeasonGames games = DecodeSeason(test::ShippedFile("1996.NFL"));
  // 11-7 over 18 games: 343 / 18 is about 19.06 and 291 / 18 about 16.17, which round to 19.1 and
  // 16.2.
  const TeamResults r = BuildTeamResults(games, tables.TeamLocation, 8);
  EXPECT_EQ(r.Home, "7 - 2 - 0");
  EXPECT_EQ(r.Away, "4 - 5 - 0");
  EXPECT_EQ(r.PS, "8 - 10 - 0");
  EXPECT_EQ(r.PointsFor, "343");
  EXPECT_EQ(r.PointsAgainst, "291");
  EXPECT_EQ(r.AvgPF, "19.1");
  EXPECT_EQ(r.AvgPA, "16.2");
  EXPECT_EQ(r.WeekLinesPS[5], "Week  6    OFF DATE");
  EXPECT_EQ(r.WeekLinesPS[19], "Week 20");
  EXPECT_EQ(r.WeekLinesPS[20], "Week 21");
}

TEST(BuildTeamResults, StandingsFixtureTieAndUnplayedGames) {
  const SeasonGames games = LoadSeasonFile(std::filesystem::path(QUARVELL_SOURCE_DIR) /
                                           "tests/scenarios/fixtures/standings/1997.NFL")
                                .Games;
  const TeamResults chicago = BuildTeamResults(games, Locations(), 6);
  const TeamResults minnesota = BuildTeamResults(games, Locations(), 17);
  // The record columns show the 20-20 tie, while the result column shows LOST for Chicago and WON
  // for Minnesota.
  EXPECT_EQ(chicago.WeekLinesPS[1].substr(27), "20-20    0  1  1    LOST");
  EXPECT_EQ(minnesota.WeekLinesPS[1].substr(27), "20-20    1  0  1    WON");
  // The unplayed week-5 games end after the padded opponent and count nowhere.
  int unplayed = 0;
  for (int team = 1; team <= 30; ++team) {
    const TeamResults r = BuildTeamResults(games, Locations(), team);
    // Only an unplayed line is exactly 25 characters long. Four such teams means two unplayed
    // games in week 5.
    if (r.WeekLinesPS[4].size() == 25) ++unplayed;
  }
  EXPECT_EQ(unplayed, 4);
}

TEST(TeamReport, BodyWithAndWithoutTheSpreadResults) {
  TeamTables tables = DefaultTeamTables();
  const TeamResults r = BuildTeamResults(DallasSeason(), tables.TeamLocation, 8);
  const TeamReport ps = MakeTeamReport(r, tables, 8, true);
  // The body has two titles, a blank, the header and the 22 list lines.
  ASSERT_EQ(ps.Body.size(), 26u);
  EXPECT_EQ(ps.Body[0], "Dallas  Cowboys");
  EXPECT_EQ(ps.Body[1], "NFL Schedule and Results");
  EXPECT_EQ(ps.Body[2], "");
  EXPECT_EQ(ps.Body[3], kPSHeader);
  EXPECT_EQ(ps.Body[3].size(), 55u);
  EXPECT_EQ(ps.Body[4], r.WeekLinesPS[0]);
  // The separator is cut to the header's width: 52 dashes with the spread column, 44 without, not
  // the 56 of ListLines.
  EXPECT_EQ(ps.Body[21], std::string(52, '-'));
  EXPECT_EQ(ps.Body[22], r.WeekLinesPS[17]);
  const TeamReport plain = MakeTeamReport(r, tables, 8, false);
  EXPECT_EQ(plain.Body[3].size(), 44u);
  EXPECT_EQ(plain.Body[4], r.WeekLines[0]);
  EXPECT_EQ(plain.Body[21], std::string(44, '-'));

  // File names come from the team's city abbreviation.
  EXPECT_EQ(TeamTextFileName(ps), "Dal.txt");
  EXPECT_EQ(TeamWebFileName(ps), "Dal.htm");
  EXPECT_EQ(TeamBoxTitle(ps, " Text File"), "Dallas Cowboys Text File");
  EXPECT_EQ(TeamClipboardMessage(ps), "Dallas Cowboys Season Record \r\nIs Now On The Clipboard");
  EXPECT_EQ(TeamWebMessage(ps), "An NFL Team Webpage named Dal.htm was created.");
  const std::string clip = TeamClipboardText(ps);
  // The clipboard text joins the body lines with CRLF and ends with one.
  EXPECT_EQ(clip.substr(0, 45), "Dallas  Cowboys\r\nNFL Schedule and Results\r\n\r\n");
  EXPECT_EQ(clip.substr(clip.size() - 9), "Week 21\r\n");
}

TEST(TeamReport, FileNamesFromUserDataAreMadeSafe) {
  TeamTables tables = DefaultTeamTables();
  const TeamResults r = BuildTeamResults(SeasonGames{}, tables.TeamLocation, 8);
  // A slash or backslash in the abbreviation becomes an underscore. An empty name or ".." falls
  // back to "Team" and the team number.
  for (auto [abr, file] : {std::pair{"../x", ".._x.txt"}, std::pair{"", "Team8.txt"},
                           std::pair{"..", "Team8.txt"}, std::pair{"A\\B", "A_B.txt"}}) {
    tables.TeamCityAbr[8] = abr;
    EXPECT_EQ(TeamTextFileName(MakeTeamReport(r, tables, 8, true)), file) << abr;
  }
}

TEST(TeamReport, WebPageAndPrintout) {
  TeamTables tables = DefaultTeamTables();
  const TeamReport report =
      MakeTeamReport(BuildTeamResults(DallasSeason(), tables.TeamLocation, 8), tables, 8, true);
  const std::string page = BuildWebPage(TeamWebPage(report), "Acme Pool", "BW");
  EXPECT_NE(page.find("<HEAD><TITLE>NFL Team Results</TITLE></HEAD>\r\n"
                      "<BODY BGCOLOR=#003399 TEXT=WHITE>\r\n"
                      "<CENTER><H2><FONT COLOR=LIME>Acme Pool </FONT></H2></CENTER>\r\n"
                      "<P></P><HR><P></P>\r\n"
                      "<PRE><STRONG><FONT COLOR=YELLOW>\r\n"
                      "Dallas  Cowboys\r\n"
                      "NFL Schedule and Results\r\n"
                      "\r\n" +
                      std::string(kPSHeader) +
                      "</FONT>\r\n"
                      "Week  1 "),
            std::string::npos);
  EXPECT_NE(page.find("Week 21\r\n</STRONG></PRE><P></P><HR><P></P>\r\n"
                      "<CENTER><STRONG><FONT COLOR=LIME>&#169 1997<BR>\r\n"
                      "Acme Pool</STRONG></FONT></CENTER>\r\n"),
            std::string::npos);

  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  const PrintOutcome outcome = PrintCopies(printer, 1, PrintCopyOf(TeamPrinterReport(report)));
  EXPECT_TRUE(outcome.Ok);
  const auto& log = device->Lines();
  ASSERT_EQ(log.size(), 27u);  // begin, two titles, the heading, 22 lines, end
  // Both titles print in Arial 24 at weight 600, underlined. The header and the rows use Courier
  // New 14, and only the header is underlined.
  EXPECT_EQ(log[1].substr(log[1].find('"')), "\"Arial\" 24 w600 u \"Dallas  Cowboys\"");
  EXPECT_EQ(log[2].substr(log[2].find('"')), "\"Arial\" 24 w600 u \"NFL Schedule and Results\"");
  EXPECT_EQ(log[3], "text 0,1656 \"Courier New\" 14 w400 u \"" + std::string(kPSHeader) + "\"");
  EXPECT_EQ(log[4].substr(0, 44), "text 0,1978 \"Courier New\" 14 w400 - \"Week  1");
}

}  // namespace
}  // namespace quarvell
