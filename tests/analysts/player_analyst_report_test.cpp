/*
 * Tests the player analyst's report on a three-game season for one player: the text file's 63
 * lines, the points columns of a confidence pool, the week range after a later start, the
 * two-column clipboard text and one printed page. Each test builds the same state with Season,
 * runs PlayerAnalyst::Recompute for player 0 through ReportOf, and passes the report to one output
 * function. Printing goes to a recording device, whose log of text and line commands the test
 * searches.
 */
#include "analysts/player_analyst_report.h"

#include <gtest/gtest.h>

#include <memory>

#include "analysts/analyst_games.h"
#include "output/report_printing.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

using namespace test;

// Abe wins on Dallas over Atlanta, loses with Buffalo at Denver and ties when picking Chicago
// in a game of Carolina at Arizona, in weeks 1 to 3 of twelve.
ProgramState Season(const char* poolSort) {
  ProgramState s;
  // Assigns the state's TeamTables base to the defaults, so team names and divisions are in place
  // before the games use them.
  s.TeamTables::operator=(DefaultTeamTables());
  // Each game fills slot 0 of weeks 1 to 3. The home spread is 0 and the away spread is larger, so
  // each home team is the favourite.
  s.SeasonGames[0][0] = ScoredGame(kDallas, kAtlanta, 24, 17, 0, 3);
  s.SeasonGames[1][0] = ScoredGame(kDenver, kBuffalo, 30, 20, 0, 6.5f);
  s.SeasonGames[2][0] = ScoredGame(kArizona, kCarolina, 10, 13, 0, 2);
  s.PoolPlayers = {NamedPlayer("Abe")};
  // The last argument is the pick's confidence points, as the 3.0 for NFC East in the confidence
  // test shows.
  Pick(s.PoolPlayers[0], 0, 0, kDallas, 3);
  Pick(s.PoolPlayers[0], 1, 0, kBuffalo, 2);
  // Chicago plays in neither week-3 game, which makes this pick the tie.
  Pick(s.PoolPlayers[0], 2, 0, kChicago, 5);
  s.CurrentWeek = 12;
  // "Wins" puts percentages in the value column; "Confidence" puts points there.
  s.PoolSort = poolSort;
  return s;
}

// A summary row: blanks, the caption, two blanks and the summary line.
std::string Row(int blanks, const char* caption, const char* line) {
  // Serves both the 20- or 21-blank text-file rows and the 7- or 8-blank clipboard rows.
  return std::string(static_cast<std::size_t>(blanks), ' ') + caption + "  " + line;
}

PlayerAnalystReport ReportOf(ProgramState& s, int startWeekIndex = 0) {
  PlayerAnalyst analyst(s);
  // The second argument is the index of the first week, so 2 starts the range at week 3.
  analyst.Recompute(0, startWeekIndex);
  return MakePlayerAnalystReport(analyst);
}

TEST(PlayerAnalystReport, TextFileLines) {
  ProgramState s = Season("Wins");
  const std::vector<std::string> lines = PlayerAnalystTextFileLines(ReportOf(s));
  ASSERT_EQ(lines.size(), 63u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], std::string(14, ' ') + "Abe's Personalized Handicapping Record");
  EXPECT_EQ(lines[2], std::string(24, ' ') + "Week 1 To Week 12");
  EXPECT_EQ(
      lines[4],
      "    In Games Involving                  When Betting On               When Betting Against");
  EXPECT_EQ(lines[6],
            "Team           W  L T   Pct.     Team           W  L T   Pct.     Team           W  L "
            "T   Pct.");
  // Arizona's game was a tie on a pick of neither team, credited when betting on to the away
  // team: involving and against Arizona, not betting on it.
  EXPECT_EQ(lines[8],
            "Arizona        0  0 1  50.0     Arizona        0  0 0   0.0     Arizona        0  0 1 "
            " 50.0");
  EXPECT_EQ(lines[8 + kDallas - 1],
            "Dallas         1  0 0 100.0     Dallas         1  0 0 100.0     Dallas         0  0 0 "
            "  0.0");
  EXPECT_EQ(lines[38], "");
  EXPECT_EQ(lines[39], std::string(42, ' ') + "Divisions");
  EXPECT_EQ(lines[41],
            "NFC East       1  0 1  75.0     NFC East       1  0 0 100.0     NFC East       0  0 1 "
            " 50.0");
  EXPECT_EQ(lines[48], std::string(40, ' ') + "Conferences");
  EXPECT_EQ(lines[50], std::string(38, ' ') + "Gms     W   L T    Pct.");
  // Three games with one tie counted half: (1 + 0.5) / 3 = 50 percent.
  EXPECT_EQ(lines[52], Row(20, " Overall Record ", "  3     1   1 1   50.0"));
  EXPECT_EQ(lines[54], Row(20, " AFC Home Teams ", "  0     0   0 0    0.0"));
  // Buffalo, the road underdog at Denver, lost.
  EXPECT_EQ(lines[55], Row(20, " AFC Road Teams ", "  1     0   1 0    0.0"));
  EXPECT_EQ(lines[56], Row(20, " NFC Home Teams ", "  1     1   0 0  100.0"));
  EXPECT_EQ(lines[58], "");
  EXPECT_EQ(lines[59], Row(21, " AFC Favorites ", "  0     0   0 0    0.0"));
  EXPECT_EQ(lines[60], Row(21, " AFC Underdogs ", "  1     0   1 0    0.0"));
  EXPECT_EQ(lines[61], Row(21, " NFC Favorites ", "  1     1   0 0  100.0"));
  EXPECT_EQ(lines[62], Row(21, " NFC Underdogs ", "  0     0   0 0    0.0"));
}

TEST(PlayerAnalystReport, ConfidenceShowsPointsAndPointDifferences) {
  ProgramState s = Season("Confidence");
  const PlayerAnalystReport report = ReportOf(s);
  const std::vector<std::string> lines = PlayerAnalystTextFileLines(report);
  EXPECT_EQ(lines[6],
            "Team           W  L T   Pts.     Team           W  L T   Pts.     Team           W  L "
            "T   Pts.");
  // Involving NFC East: Dallas's 3 plus half of the tie's 5 is 5.5; betting on it 3; against it
  // the tie's 2.5.
  EXPECT_EQ(lines[41],
            "NFC East       1  0 1   5.5     NFC East       1  0 0   3.0     NFC East       0  0 1 "
            "  2.5");
  EXPECT_EQ(lines[50], std::string(38, ' ') + "Gms     W   L T    Pts.");
  const std::string clip = PlayerAnalystClipboardText(report);
  // The clipboard header keeps two columns and ends in NOTES: followed by a blank line.
  EXPECT_NE(
      clip.find("Team           W  L T   Pts.     Team           W  L T   Pts.   NOTES:\r\n\r\n"),
      std::string::npos);
}

TEST(PlayerAnalystReport, RangeAfterSteps) {
  ProgramState s = Season("Wins");
  s.CurrentWeek = 9;
  const PlayerAnalystReport report = ReportOf(s, 2);
  EXPECT_EQ(PlayerAnalystRangeLine(report), "Week 3 To Week 9");
  // "Week 3 To Week 9" has 16 characters; (66 - 16) / 2 gives 25 blanks.
  EXPECT_EQ(PlayerAnalystTextFileLines(report)[2], std::string(25, ' ') + "Week 3 To Week 9");
  EXPECT_NE(PlayerAnalystClipboardText(report).find("\r\n" + std::string(25, ' ') +
                                                    "Week 3 To Week 9\r\n\r\n"),
            std::string::npos);
  // Start after end: every record empty.
  s.CurrentWeek = 2;
  // Start index 4 (week 5) lies after current week 2, so no week is in range.
  const PlayerAnalystReport empty = ReportOf(s, 4);
  for (const std::string& line : empty.View.SummaryLines) EXPECT_EQ(line, "  0     0   0 0    0.0");
  for (const std::string& line : empty.Against.TeamAgainstLines)
    EXPECT_EQ(line.substr(13), "  0  0 0   0.0");
}

TEST(PlayerAnalystReport, ClipboardHasTwoColumns) {
  ProgramState s = Season("Wins");
  const PlayerAnalystReport report = ReportOf(s);
  const std::string clip = PlayerAnalystClipboardText(report);
  const std::string title = std::string(14, ' ') + "Abe's Personalized Handicapping Record\r\n";
  // rfind at position 0 checks that the text starts with the title.
  EXPECT_EQ(clip.rfind(title, 0), 0u) << "no empty line before the title";
  const std::string crlf = "\r\n";
  const std::string expectedTail =
      "                          Divisions\r\n\r\n"
      "NFC East       1  0 1  75.0     NFC East       1  0 0 100.0\r\n"
      "NFC Central    0  0 0   0.0     NFC Central    0  0 0   0.0\r\n"
      "NFC West       1  0 1  75.0     NFC West       0  0 1  50.0\r\n"
      "AFC East       0  1 0   0.0     AFC East       0  1 0   0.0\r\n"
      "AFC Central    0  0 0   0.0     AFC Central    0  0 0   0.0\r\n"
      "AFC West       0  1 0   0.0     AFC West       0  0 0   0.0\r\n"
      "-------------------------------------------------------------\r\n\r\n"
      "                         Gms     W   L T    Pct.\r\n\r\n" +
      Row(7, " Overall Record ", "  3     1   1 1   50.0") + crlf + crlf +
      Row(7, " AFC Home Teams ", "  0     0   0 0    0.0") + crlf +
      Row(7, " AFC Road Teams ", "  1     0   1 0    0.0") + crlf +
      Row(7, " NFC Home Teams ", "  1     1   0 0  100.0") + crlf +
      Row(7, " NFC Road Teams ", "  0     0   0 0    0.0") + crlf + crlf +
      Row(8, " AFC Favorites ", "  0     0   0 0    0.0") + crlf +
      Row(8, " AFC Underdogs ", "  1     0   1 0    0.0") + crlf +
      Row(8, " NFC Favorites ", "  1     1   0 0  100.0") + crlf +
      Row(8, " NFC Underdogs ", "  0     0   0 0    0.0") + crlf;
  ASSERT_GE(clip.size(), expectedTail.size());
  EXPECT_EQ(clip.substr(clip.size() - expectedTail.size()), expectedTail);
  // Neither an Against column nor its heading reaches the clipboard.
  EXPECT_EQ(clip.find("Against"), std::string::npos);
  EXPECT_EQ(PlayerAnalystClipboardMessage(report),
            "Abe's Handicapping Statistics are now on the Clipboard");
}

TEST(PlayerAnalystReport, PrintsOnePageWithItsFooter) {
  ProgramState s = Season("Wins");
  const PlayerAnalystReport report = ReportOf(s);
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  const PrintOutcome outcome =
      PrintCopies(printer, 1, [&](Printer& p, int) { PrintPlayerAnalystCopy(p, report); });
  ASSERT_TRUE(outcome.Ok) << outcome.Error;
  const std::string log = device->Text();
  EXPECT_EQ(log.find("page 2"), std::string::npos);
  EXPECT_EQ(device->Lines().front(), "begin portrait 11520x15120");
  EXPECT_EQ(device->Lines().back(), "end");
  // Full-width rules 3 wide are drawn at y 240 and at y 14400.
  EXPECT_NE(log.find("line 0,240 11520,240 w3\n"), std::string::npos);
  EXPECT_NE(log.find("\"Sans Serif\" 14 w400 i \"The Pool Players Analyst\""), std::string::npos);
  EXPECT_NE(log.find("\"Sans Serif\" 10 w400 - \"Abe's Personalized Handicapping Record\""),
            std::string::npos);
  EXPECT_NE(log.find("text 360,"), std::string::npos);
  EXPECT_NE(log.find("\"Courier New\" 8 w400 u \"Divisions\""), std::string::npos);
  EXPECT_NE(log.find("\"Courier New\" 8 w400 u \"Conferences\""), std::string::npos);
  EXPECT_NE(log.find("line 0,14400 11520,14400 w3\n"), std::string::npos);
  EXPECT_NE(log.find("\"Sans Serif\" 8 w700 i \"Brellmont Office Football Pools\""),
            std::string::npos);
  // The last summary row stands above the footer.
  const auto last = log.find(" NFC Underdogs ");
  ASSERT_NE(last, std::string::npos);
  // Searches back from the row's text to its draw command; "text 360," is 9 characters, so the y
  // coordinate starts there.
  const auto at = log.rfind("text 360,", last);
  // stoi stops at the comma after y, so only y is compared with the footer rule's 14400.
  EXPECT_LT(std::stoi(log.substr(at + 9)), 14400);
}

}  // namespace
}  // namespace quarvell
