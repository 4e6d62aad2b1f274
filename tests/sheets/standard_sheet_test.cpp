// The standard pick sheet: its text and its printed page.
#include "sheets/standard_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "output/output_files.h"
#include "output/report_printing.h"
#include "sheets/printer_log.h"
#include "sheets/sheet_test_state.h"

namespace quarvell {
namespace {

using test::FindText;

// The six lines every week-6 standard sheet text opens with: blank, name line, blank, title, week
// line, blank.
const std::vector<std::string> kHead = {
    "",
    " Player Name ___________________________",
    "",
    "                      NFL  Schedule",
    "                           Week  6",
    "",
};

// The first list is taken by value, so kHead itself is never extended.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each game is a pick blank, favourite, spread with one decimal and underdog, with the home team
// in capitals. Pick 'em lists the away team first (NY Jets 0.0 MIAMI), and an away favourite
// stands first too (Miami 2.5 BUFFALO). The Monday game sits under its own heading, followed by
// the total-points line, the caps note and the state's comment.
TEST(StandardSheetText, FavouritesFirstWithTheMondayGameAndTotalPoints) {
  const ProgramState state = test::SheetState();
  const PickSheet sheet = test::SheetOfWeek(state);
  const std::vector<std::string> lines =
      Joined(kHead, {
                        "  Pks.     Favorite         Pts     Underdog",
                        std::string(48, '_'),
                        " ________  DALLAS           3.5     Arizona",
                        " ________  NY Jets          0.0     MIAMI",
                        " ________  DENVER          10.5     Seattle",
                        " ________  Miami            2.5     BUFFALO",
                        "",
                        "                    Monday Nite Game",
                        "",
                        " ________  Chicago          7.0     GREEN BAY",
                        "",
                        "",
                        "               Mon. Total Points: _______",
                        "",
                        "               Home teams are in CAPS",
                        "",
                        "Pick Sheets are due by Friday, Noon",
                    });
  EXPECT_EQ(StandardSheet(sheet, state).BuildSheetText(), JoinLines(lines));
}

// Home/away lists the away team first without spreads or capitals and drops the caps note.
// WinningMargin changes the tiebreaker label.
TEST(StandardSheetText, HomeAwayWinningMarginAndNoTiebreaker) {
  ProgramState state = test::SheetState();
  state.MondayPts = "WinningMargin";
  state.PicksheetComment = "Short";
  PickSheet sheet = test::SheetOfWeek(state, false);
  const std::vector<std::string> games = {
      "  Pks.      Away Team           Home Team",
      std::string(48, '_'),
      " _________  Arizona             Dallas",
      " _________  NY Jets             Miami",
      " _________  Seattle             Denver",
      " _________  Miami               Buffalo",
      "",
      "                 Monday Nite Game",
      "",
      " _________  Chicago             Green Bay",
  };
  // The winning-margin line has no line end of its own: the comment follows after one.
  EXPECT_EQ(StandardSheet(sheet, state).BuildSheetText(),
            JoinLines(Joined(Joined(kHead, games),
                             {"", "", "               Mon. Winning Margin: _______", "Short"})));
  // With no secondary tiebreaker the Monday line and one blank line go; the comment follows after
  // a single blank.
  state.SecondaryTB = "None";
  EXPECT_EQ(StandardSheet(sheet, state).BuildSheetText(),
            JoinLines(Joined(Joined(kHead, games), {"", "Short"})));
  // A week without games ends its list at the underscores; a long comment prints in two lines.
  state.PicksheetComment = std::string(70, 'c');
  // Week 7 has no games in this state, so the list ends at the underscores and no Monday section
  // is printed. The comment comes from the sheet's two comment lines, not from the 70-character
  // state comment.
  sheet = test::SheetOfWeek(state, true, 7);
  sheet.CommentLine1 = "first ";
  sheet.CommentLine2 = "second";
  EXPECT_EQ(StandardSheet(sheet, state).BuildSheetText(),
            JoinLines({"", " Player Name ___________________________", "",
                       "                      NFL  Schedule", "                           Week  7",
                       "", "  Pks.     Favorite         Pts     Underdog", std::string(48, '_'), "",
                       "               Home teams are in CAPS", "", "first ", "second"}));
}

// Output goes to a recording printer device, the pool holds two named players, and the sheet gets
// a 3-1-0 record for Dallas.
class StandardSheetPrint : public ::testing::Test {
 protected:
  StandardSheetPrint() {
    printer.SetDevice(device);
    state.PoolPlayers = {test::NamedPlayer("Abbott"), test::NamedPlayer("Baxter")};
    sheet.Records[test::Dal] = {test::Dal, 3, 1, 0};
  }
  // The layout is built once for each Print call and draws each copy by its index.
  PrintOutcome Print(int copies) {
    StandardSheet layout(sheet, state);
    return PrintCopies(printer, copies, [&](Printer& p, int copy) { layout.PrintCopy(p, copy); });
  }

  ProgramState state = test::SheetState();
  PickSheet sheet = test::SheetOfWeek(state);
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer;
};

TEST_F(StandardSheetPrint, DecimalPointsStandOnThePageCentre) {
  ASSERT_TRUE(Print(1).Ok);
  // The page is 11520 twips wide, so its centre is 5760.
  const double centre = 11520 / 2.0;
  // 556 thousandths of an em at 18 pt and 20 twips a point: 556 * 18 * 20 / 1000 = 200.16 twips a
  // digit.
  const double digit = 556 * 18 * 20 / 1000.0;  // an 18 pt digit of the recording printer
  const auto wide = FindText(*device, "10.5");
  const auto narrow = FindText(*device, "3.5");
  ASSERT_TRUE(wide && narrow);
  // "10.5" starts two digits left of the centre and "3.5" one digit left, so both decimal points
  // fall on the centre.
  EXPECT_NEAR(wide->X + 2 * digit, centre, 1);
  EXPECT_NEAR(narrow->X + digit, centre, 1);
  EXPECT_EQ(wide->Size, 18);
  // The record 50 twips lower in 12 pt, right after the name.
  const auto dallas = FindText(*device, "DALLAS");
  const auto record = FindText(*device, "  (3-1-0)");
  ASSERT_TRUE(dallas && record);
  // The record stands 50 twips below the name's baseline, in a smaller size.
  EXPECT_EQ(dallas->X, 1400);
  EXPECT_EQ(record->Y, dallas->Y + 50);
  EXPECT_EQ(record->Size, 12);
  // 11520 / 1.6 = 7200, the underdog column.
  EXPECT_EQ(FindText(*device, "Arizona")->X, 7200);  // W / 1.6
  EXPECT_EQ(FindText(*device, "Player Sheet For _________________")->Y, 240);
  EXPECT_EQ(FindText(*device, "NFL Schedule:  Week 6")->Weight, 600);
  EXPECT_EQ(FindText(*device, "Brellmont Office Football Pools")->Flags, "i");
  // Exactly one full-width rule of width 3 is drawn at y 14400.
  EXPECT_EQ(test::CountLines(*device, "line 0,14400 11520,14400 w3"), 1);
}

// Copy 1 on page 1 carries the first pool player and copy 2 on page 2 the second, with one page
// line in the log between the two copies.
TEST_F(StandardSheetPrint, NamesPerCopyInPoolOrder) {
  sheet.NamesOn = true;
  ASSERT_TRUE(Print(2).Ok);
  // The names as stored, 18 characters.
  EXPECT_TRUE(FindText(*device, "Player Sheet For " + state.PoolPlayers[0].Name, 1));
  EXPECT_TRUE(FindText(*device, "Player Sheet For " + state.PoolPlayers[1].Name, 2));
  EXPECT_EQ(test::CountLines(*device, "page "), 1);
  // A copy without a player is a fault of the caller (the window refuses such a job before it
  // starts), not a print failure: it is not turned into one.
  device->Clear();
  // A third copy with only two players throws std::out_of_range out of Print instead of returning
  // a failed outcome.
  EXPECT_THROW(static_cast<void>(Print(3)), std::out_of_range);
}

// In home/away the "vs." ends at the centre, 5760 twips. The caps note is left out and names print
// in their normal case.
TEST_F(StandardSheetPrint, HomeAwayPrintsVsEndingAtTheCentre) {
  sheet.FavUnd = false;
  ASSERT_TRUE(Print(1).Ok);
  const auto vs = FindText(*device, "vs.");
  ASSERT_TRUE(vs);
  EXPECT_NEAR(vs->X + device->TextWidth({"Sans Serif", 18}, "vs."), 5760, 1);
  EXPECT_FALSE(FindText(*device, "Home teams are in CAPS"));
  EXPECT_TRUE(FindText(*device, "Dallas"));
}

}  // namespace
}  // namespace quarvell
