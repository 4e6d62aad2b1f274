/*
 * Tests the week-results functions without a window. MakeWeekResultRows turns one week of a
 * SeasonGames grid into display rows using a team-location table, and BuildResultsText lays those
 * rows out as CRLF text under a heading. PrintWeekResultsCopy draws one copy of a week straight
 * from the grid onto a printer, and the log of its recording device is compared line for line.
 * CreditText and WeekResultsFileName cover the small formatting rules those outputs share.
 */
#include "nfl/week_results.h"

#include <gtest/gtest.h>

#include "data/season_file.h"
#include "data/team_tables.h"
#include "nfl/week_results_report.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

// These are the tables' location names, indexed by team number; a number the table has no name for
// comes out as a blank name.
const TeamTable& Locations() { return DefaultTeamTables().TeamLocation; }

}  // namespace

// PrintTo is defined in namespace quarvell, outside the anonymous namespace, so gtest finds it by
// argument-dependent lookup and prints a failing row as its visibility and four quoted texts.
void PrintTo(const WeekResultRow& row, std::ostream* os) {
  *os << (row.Shown ? "shown " : "hidden ") << '"' << row.LeftTeam << "\" \"" << row.LeftScore
      << "\" | \"" << row.RightScore << "\" \"" << row.RightTeam << '"';
}

namespace {

// The arguments come in display order, left name to right name, while the aggregate stores both
// names before both scores, so the braces reorder them. Every row built here is marked shown.
WeekResultRow Row(std::string left, std::string leftScore, std::string rightScore,
                  std::string right) {
  return {std::move(left), std::move(right), std::move(leftScore), std::move(rightScore), true};
}

// Each entry holds a label for failure output, the game to place in the grid and the row it must
// produce.
struct RowCase {
  const char* what;
  GameRecord game;
  WeekResultRow row;
};

// The winner goes on the left and the home team is in capitals; a tie or a game not yet played
// puts the away team on the left. A credit mark goes before a left name and after a right one.
// When both sides are credited, only the greater credit is marked, and with no credit there is no
// mark.
TEST(MakeWeekResultRows, SidesCapitalsAndCreditMarks) {
  // Home 8 Dallas, away 16 Miami.
  const RowCase cases[] = {
      {"home win, away credited 3", test::PlayedGame(8, 16, 24, 10, 0, 3),
       Row("DALLAS", "24", "10", "Miami +3")},
      {"away win, away credited 6.5", test::PlayedGame(8, 16, 17, 21, 0, 6.5f),
       Row("+6.5 Miami", "21", "17", "DALLAS")},
      {"home underdog wins", test::PlayedGame(8, 16, 23, 13, 1, 0),
       Row("+1 DALLAS", "23", "13", "Miami")},
      {"tie: the away team first", test::PlayedGame(8, 16, 20, 20, 0, 3),
       Row("+3 Miami", "20", "20", "DALLAS")},
      {"not yet played", test::ScheduledGame(8, 16, 3, 0), Row("Miami", "0", "0", "DALLAS +3")},
      {"pick 'em: no mark", test::PlayedGame(8, 16, 17, 14), Row("DALLAS", "17", "14", "Miami")},
      {"both credited: the greater credit only", test::PlayedGame(8, 16, 27, 9, 1, 3),
       Row("DALLAS", "27", "9", "Miami +3")},
      {"a credit of 13.5", test::PlayedGame(8, 16, 28, 21, 0, 13.5f),
       Row("DALLAS", "28", "21", "Miami +13.5")},
      {"a team number outside the tables shows a blank name", test::PlayedGame(40, 16, 10, 7),
       Row("", "10", "7", "Miami")},
  };
  // Each case sits alone in slot 2 of week 5 in a fresh grid. rows[0] must stay a default row,
  // which shows that an empty slot yields the default.
  for (const auto& c : cases) {
    SeasonGames games{};
    games[4][2] = c.game;
    // The week argument counts from 1, so 5 reads games[4].
    const WeekResultRows rows = MakeWeekResultRows(games, Locations(), 5);
    EXPECT_EQ(rows[2], c.row) << c.what;
    EXPECT_EQ(rows[0], WeekResultRow{}) << c.what;
  }
}

// Credits print in their shortest decimal form: whole numbers get no trailing .0, and 3.3f gives
// 3.3 rather than the float's longer exact expansion.
TEST(CreditText, ShortestDecimal) {
  EXPECT_EQ(CreditText(3), "3");
  EXPECT_EQ(CreditText(3.5f), "3.5");
  EXPECT_EQ(CreditText(10), "10");
  EXPECT_EQ(CreditText(13.5f), "13.5");
  EXPECT_EQ(CreditText(3.3f), "3.3");
  EXPECT_EQ(CreditText(0.25f), "0.25");
}

// Each row right-aligns the left name in 20 characters, then the left score in 3, the right score
// in 4, two spaces and the right name; DALLAS takes 14 spaces of padding. Slot 14, the Monday
// game, is set apart by a heading between blank lines, and the empty slots 1, 2 and 4 to 13 are
// left out.
TEST(BuildResultsText, GamesMondayHeadingAndNote) {
  SeasonGames games{};
  games[6][0] = test::PlayedGame(8, 16, 24, 10, 0, 3);
  games[6][3] = test::PlayedGame(23, 1, 13, 20);
  // Here the home side wins 31 to 0 with the away side credited 10.5, so the mark follows the away
  // name on the right.
  games[6][14] = test::PlayedGame(26, 30, 31, 0, 0, 10.5f);
  const std::string text = BuildResultsText(MakeWeekResultRows(games, Locations(), 7), 7);
  EXPECT_EQ(text,
            "               NFL  Results  Week 7\r\n"
            "\r\n"
            "              DALLAS 24  10  Miami +3\r\n"
            "             Arizona 20  13  PHILADELPHIA\r\n"
            "\r\n"
            "               Monday Nite Game\r\n"
            "\r\n"
            "       SAN FRANCISCO 31   0  Washington +10.5\r\n"
            "\r\n"
            "\r\n"
            "              Home teams are in CAPS");
}

TEST(BuildResultsText, WeekWithoutGamesAndEmptyMondaySlot) {
  SeasonGames games{};
  // With no games the text is only the heading, three empty lines and the note.
  const std::string empty = BuildResultsText(MakeWeekResultRows(games, Locations(), 19), 19);
  EXPECT_EQ(empty,
            "               NFL  Results  Week 19\r\n\r\n\r\n\r\n"
            "              Home teams are in CAPS");
  games[17][0] = test::PlayedGame(8, 17, 40, 15, 0, 10);
  const std::string one = BuildResultsText(MakeWeekResultRows(games, Locations(), 18), 18);
  // Slot 14 is empty in week 18, so no Monday heading is written.
  EXPECT_EQ(one.find("Monday"), std::string::npos);
  // A left name wider than its column is written whole.
  TeamTable longNames = Locations();
  longNames[8] = "Dallas-Fort Worth Metroplex";
  // The 27-character name is wider than the 20-character column, so it is neither cut nor padded,
  // and the scores follow it after one space.
  const std::string wide = BuildResultsText(MakeWeekResultRows(games, longNames, 18), 18);
  EXPECT_NE(wide.find("\r\nDALLAS-FORT WORTH METROPLEX 40  15  Minnesota +10\r\n"),
            std::string::npos);
}

TEST(WeekResultsReport, FileNameFollowsTheLabel) {
  // The label is used verbatim, so the spinner's leading space ends up inside the file name.
  EXPECT_EQ(WeekResultsFileName("6"), "NFLWk6.txt");
  EXPECT_EQ(WeekResultsFileName(" 6"), "NFLWk 6.txt");
}

// Unlike the screen, the printout marks both credits, each in the smaller font right after its
// team's name. The Monday slot gets a bold underlined heading line, and a tie lists the away team
// first, as on screen.
TEST(PrintWeekResultsCopy, MarksEveryCreditedSideAfterItsName) {
  SeasonGames games{};
  games[7][0] = test::PlayedGame(8, 16, 27, 9, 1, 3);  // both credited, 1 and 3
  games[7][14] = test::PlayedGame(26, 30, 14, 14);     // the Monday game, a tie
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  // The label " 8" follows "Week " in the title, which gives the two spaces before 8.
  PrintWeekResultsCopy(printer, games, Locations(), " 8");
  // EndDoc closes the job and adds the end line the log is compared with. Rows step down by 920
  // twips (2123, 3043, 3963, 4883). Right scores end at the same x, so "9" starts at 6005 but the
  // wider "14" at 5782. Each credit mark starts where its name ends: "+1" at 2254, after DALLAS at
  // 720.
  printer.EndDoc();
  // W = 11520: names at W/16 and W/1.7, scores ending at W/2.2 and W/1.85, "-" at W/2.07.
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "text 3359,1111 \"Arial\" 24 w600 u \"NFL Results:  Week  8\"\n"
            "text 720,2123 \"Arial\" 20 w400 - \"DALLAS\"\n"
            "text 2254,2123 \"Arial\" 12 w400 - \"+1\"\n"
            "text 4792,2123 \"Arial\" 20 w400 - \"27\"\n"
            "text 5432,2123 \"Arial\" 20 w400 - \"-\"\n"
            "text 6005,2123 \"Arial\" 20 w400 - \"9\"\n"
            "text 6776,2123 \"Arial\" 20 w400 - \"Miami\"\n"
            "text 7843,2123 \"Arial\" 12 w400 - \"+3\"\n"
            "text 4037,3043 \"Arial\" 20 w600 u \"Monday Nite Game\"\n"
            "text 720,3963 \"Arial\" 20 w400 - \"Washington\"\n"
            "text 4792,3963 \"Arial\" 20 w400 - \"14\"\n"
            "text 5432,3963 \"Arial\" 20 w400 - \"-\"\n"
            "text 5782,3963 \"Arial\" 20 w400 - \"14\"\n"
            "text 6776,3963 \"Arial\" 20 w400 - \"SAN FRANCISCO\"\n"
            "text 3470,4883 \"Arial\" 20 w400 - \"Home teams are in CAPS\"\n"
            "end\n");
}

}  // namespace
}  // namespace quarvell
