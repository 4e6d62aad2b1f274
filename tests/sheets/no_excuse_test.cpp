// The no-excuse pick sheet: its NFL standings and its landscape page.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "output/report_printing.h"
#include "sheets/no_excuse_sheet.h"
#include "sheets/no_excuse_standings.h"
#include "sheets/printer_log.h"
#include "sheets/sheet_test_state.h"

namespace quarvell {
namespace {

using test::CodedGame;
using test::FindText;

// Gives `team` `wins`, `losses` and `ties` against teams of the other conference, one game a
// week from week 1, scored 20 to 10 (17 to 17 for a tie).
void Record(SeasonGames& games, int team, int wins, int losses, int ties, int slot) {
  // The opponent depends only on the team's conference code, so each game counts toward the vs.
  // other conference columns and never toward division or conference figures.
  const int other = GetTeamDivision(team).ConferenceCode == kNFC ? 4 : 1;  // Buffalo, Arizona
  // One week counter runs through all three loops, so wins fill the first weeks, then losses, then
  // ties; Dallas 9-2 takes weeks 0 to 10 of its slot.
  int week = 0;
  for (int i = 0; i < wins; ++i) games[week++][slot] = CodedGame(team, other, 20, 10);
  for (int i = 0; i < losses; ++i) games[week++][slot] = CodedGame(team, other, 10, 20);
  for (int i = 0; i < ties; ++i) games[week++][slot] = CodedGame(team, other, 17, 17);
}

// Dallas has the fewest losses (2) and leads. Atlanta, Chicago and Green Bay each have 3, and
// Atlanta's 10 wins put it first of them. Chicago and Green Bay both have 9 wins, so Chicago's
// lower number, 6, puts it before 11, and Chicago's tie does not count.
TEST(NoExcuseStandings, FewestLossesThenMostWinsThenTeamNumber) {
  SeasonGames games{};
  // Each team uses its own slot, so the four records never overwrite one another.
  Record(games, 8, 9, 2, 0, 0);   // Dallas 9-2
  Record(games, 2, 10, 3, 0, 1);  // Atlanta 10-3
  Record(games, 11, 9, 3, 0, 2);  // Green Bay 9-3-0
  Record(games, 6, 9, 3, 1, 3);   // Chicago 9-3-1, before Green Bay by its number
  // A CurrentWeek of 21 covers every week these records fill; the longest, Chicago, uses 13.
  const NoExcuseStandings s = BuildNoExcuseStandings(games, DefaultTeamTables().TeamLocation, 21);
  std::vector<int> order;
  // Unplayed teams and the opponents also hold places in Table, so only the four seeded teams are
  // collected, kept in their standing order.
  for (int p = 1; p <= kTeams; ++p) {
    const int team = s.Table[static_cast<std::size_t>(p)].Team;
    if (team == 8 || team == 2 || team == 11 || team == 6) order.push_back(team);
  }
  EXPECT_EQ(order, (std::vector<int>{8, 2, 6, 11}));
  // The record text starts with a blank. Team 31 has no games here and gets an empty string.
  EXPECT_EQ(s.RecordText(6), " (9-3-1)");
  EXPECT_EQ(s.RecordText(31), "");
  // Weeks after CurrentWeek do not count.
  EXPECT_EQ(BuildNoExcuseStandings(games, DefaultTeamTables().TeamLocation, 3).RecordText(8),
            " (3-0-0)");
}

TEST(NoExcuseStandings, RowsShowPointsAndTheBlocksFollowTheFixedDivisions) {
  SeasonGames games{};
  // A tie between division rivals shows in the overall, division and conference columns alike: 0 0
  // 1 three times in Dallas's row.
  games[0][0] = CodedGame(8, 30, 24, 24);  // a division tie: Dallas and Washington
  // A 0-0 score counts as not played, so Arizona's row stays all zeros.
  games[0][1] = CodedGame(1, 4, 0, 0);     // 0-0: not played
  // Denver's win counts only overall and in vs. NFC, because Atlanta is in neither its division
  // nor its conference.
  games[0][2] = CodedGame(9, 2, 31, 3);    // Denver over Atlanta, an inter-conference game
  const NoExcuseStandings s = BuildNoExcuseStandings(games, DefaultTeamTables().TeamLocation, 1);
  // The blocks come in a fixed order: index 0 is NFC East and index 5 is AFC West, as the headers
  // show.
  const auto blocks = s.Blocks();
  EXPECT_EQ(blocks[0].Header,
            "NFC East        W  L  T   PF   PA    Division   Conference   vs. AFC");
  EXPECT_EQ(blocks[5].Header,
            "AFC West        W  L  T   PF   PA    Division   Conference   vs. NFC");
  ASSERT_EQ(blocks[0].Rows.size(), 5u);
  EXPECT_EQ(blocks[0].Rows[0],
            "Arizona         0  0  0    0    0     0  0  0     0  0  0    0  0  0");
  EXPECT_EQ(blocks[0].Rows[1],
            "Dallas          0  0  1   24   24     0  0  1     0  0  1    0  0  0");
  EXPECT_EQ(blocks[5].Rows[0],
            "Denver          1  0  0   31    3     0  0  0     0  0  0    1  0  0");
  // Every row is padded to 68 characters, so the columns line up in the fixed-width font checked
  // below.
  for (const DivisionBlock& block : blocks)
    for (const std::string& row : block.Rows) EXPECT_EQ(row.size(), 68u) << row;
}

class NoExcusePrint : public ::testing::Test {
 protected:
  NoExcusePrint() {
    printer.SetDevice(device);
    for (const char* name : {"Abbott", "Baxter"})
      state.PoolPlayers.push_back(test::NamedPlayer(name));
    state.SeasonGames[0][0] = CodedGame(test::Dal, test::Ari, 27, 10);
    // The standings are built once from the sheet state, before any page is printed.
    standings = BuildNoExcuseStandings(state.SeasonGames, state.TeamLocation, state.CurrentWeek);
    // A comment longer than 60 characters is printed as two lines.
    sheet.CommentThreshold = 60;
  }
  PrintOutcome Print(int copies) {
    sheet.Copies = copies;
    // The orientation is set before the layout is built. After the job the printer is back in
    // Portrait, as checked below.
    NoExcuseSheet::SetLandscape(printer);
    const NoExcuseSheet layout(sheet, state, standings);
    // Each copy is one landscape page: the standings on the left half, one player's sheet on the
    // right. Copy 2 carries Baxter's name.
    return PrintCopies(printer, copies, [&](Printer& p, int copy) { layout.PrintCopy(p, copy); });
  }

  ProgramState state = test::SheetState();
  PickSheet sheet = test::SheetOfWeek(state);
  NoExcuseStandings standings;
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer;
  // The landscape page: W 15120, H 11520, D = W / 2 + 180.
  static constexpr double W = 15120;
  // D is 7740, the x of the middle rule drawn on each page.
  static constexpr double D = W / 2 + 180;
};

TEST_F(NoExcusePrint, StandingsLeftTheSheetRightTheRulesAndTheFooter) {
  sheet.NamesOn = true;
  ASSERT_TRUE(Print(2).Ok);
  EXPECT_EQ(device->Lines().front(), "begin landscape 15120x11520");
  EXPECT_EQ(test::CountLines(*device, "page 2 landscape"), 1);
  // The middle rule is drawn once on each of the two pages.
  EXPECT_EQ(test::CountLines(*device, "line 7740,0 7740,11520 w4"), 2);
  EXPECT_EQ(printer.Orientation(), PrinterOrientation::Portrait);  // for this job only

  const auto title = FindText(*device, "NFL Standings", 1);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->Y, 180);
  EXPECT_EQ(title->Weight, 600);
  EXPECT_EQ(title->Flags, "u");
  const auto header = FindText(*device, standings.Blocks()[0].Header, 1);
  const auto dallas = FindText(*device, standings.Blocks()[0].Rows[0], 1);
  const auto denver = FindText(*device, standings.Blocks()[5].Rows[0], 1);
  const auto east = FindText(*device, standings.Blocks()[3].Rows[0], 1);
  ASSERT_TRUE(header && dallas && denver && east);
  EXPECT_EQ(header->Font, "Courier New");
  EXPECT_EQ(header->Weight, 700);
  EXPECT_EQ(dallas->X, 180);
  EXPECT_EQ(dallas->Weight, 500);
  EXPECT_EQ(east->Weight, 500);
  EXPECT_EQ(denver->Weight, 550);  // the AFC West block
  EXPECT_EQ(dallas->Text.substr(0, 20), "Dallas          1  0");

  // The two rules 720 and 920 twips under the last standings line, the footer 50 under them.
  const auto lastRow = FindText(*device, standings.Blocks()[5].Rows[4], 1);
  ASSERT_TRUE(lastRow);
  // The rule positions are measured from the bottom of the last row: 8 × 20 × 1.15 = 184 twips
  // below its top.
  const long below = lastRow->Y + std::lround(8 * 20 * 1.15);
  EXPECT_EQ(test::CountLines(*device, "line 0," + std::to_string(below + 720) + " 7740," +
                                          std::to_string(below + 720) + " w2"),
            2);
  const auto footer = FindText(*device, "Brellmont Office Football Pools", 1);
  ASSERT_TRUE(footer);
  // The footer sits 50 twips under the second rule.
  EXPECT_EQ(footer->Y, below + 920 + 50);
  EXPECT_EQ(footer->Flags, "i");
  EXPECT_EQ(footer->Size, 10);
  EXPECT_NEAR(footer->X + device->TextWidth({"Sans Serif", 10, 500, true, false}, footer->Text) / 2,
              W / 4, 1);

  const auto name = FindText(*device, "Player Sheet For " + state.PoolPlayers[1].Name, 2);
  ASSERT_TRUE(name);
  EXPECT_EQ(name->X, D + 720);
  EXPECT_EQ(name->Y, 360);
  // The games: the location names, the home team in capitals, the records 50 twips lower.
  const auto first = FindText(*device, "DALLAS", 1);
  const auto record = FindText(*device, " (1-0-0)", 1);
  const auto points = FindText(*device, "3.5", 1);
  const auto blank = FindText(*device, "___", 1);
  ASSERT_TRUE(first && record && points && blank);
  // Here W/14 − 360 = 1080 − 360 = 720, so the team name starts 720 twips into the right half.
  EXPECT_NEAR(first->X, D + W / 14 - 360, 1);
  EXPECT_EQ(record->Y, first->Y + 50);
  EXPECT_EQ(record->Size, 10);
  EXPECT_EQ(blank->X, D + 180);
  // The spread is aligned on its whole-number digit: "3" ends at 7740 + 3780 + 180 = 11700, which
  // lines up the decimal points.
  EXPECT_NEAR(points->X + device->TextWidth({"Sans Serif", 14, 400, false, false}, "3"),
              D + W / 4 + 180, 1);
  EXPECT_TRUE(FindText(*device, "Arizona", 1));
  const auto comment = FindText(*device, state.PicksheetComment, 1);
  ASSERT_TRUE(comment);
  EXPECT_NEAR(
      comment->X + device->TextWidth({"Sans Serif", 14, 400, false, false}, comment->Text) / 2,
      0.75 * W, 1);
}

TEST_F(NoExcusePrint, HomeAwayWithoutTiebreakerAndATwoLineComment) {
  // Passing false gives the home/away layout, which the Away Team heading confirms.
  sheet = test::SheetOfWeek(state, false);
  sheet.CommentThreshold = 60;
  sheet.CommentLine1 = "First half ";
  sheet.CommentLine2 = "second half";
  // With no secondary tiebreaker, the Monday total points line is left out.
  state.SecondaryTB = "None";
  // The 61 characters exceed the threshold of 60, so the two stored comment lines are printed
  // instead of the whole text.
  state.PicksheetComment = std::string(61, 'x');
  ASSERT_TRUE(Print(1).Ok);
  EXPECT_TRUE(FindText(*device, "Away Team"));
  EXPECT_FALSE(FindText(*device, "Home teams are in CAPS"));
  EXPECT_FALSE(FindText(*device, "Mon. Total Points: _______"));
  EXPECT_TRUE(FindText(*device, "Dallas"));
  EXPECT_TRUE(FindText(*device, "First half "));
  EXPECT_TRUE(FindText(*device, "second half"));
  const auto vs = FindText(*device, "vs.");
  ASSERT_TRUE(vs);
  EXPECT_NEAR(vs->X + device->TextWidth({"Sans Serif", 14, 400, false, false}, "vs."),
              D + W / 4 + 180, 1);
  const auto home = FindText(*device, "Home Team");
  ASSERT_TRUE(home);
  // The Home Team heading starts at 7740 + 4725 − 240 = 12225.
  EXPECT_NEAR(home->X, D + W / 3.2 - 240, 1);
}

}  // namespace
}  // namespace quarvell
