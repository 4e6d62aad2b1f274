// The OK sequence of the pick-sheet windows: refusals in each window's order, what a refused
// OK has saved, the settings written and the sheet prepared.
#include <gtest/gtest.h>

#include "sheets/pick_sheet.h"
#include "sheets/sheet_test_state.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

using test::PlayedGame;

// The settings file every test starts from: an existing section that an OK must keep, ahead of the
// [Picksheets] section it appends.
const std::string kIni = "[Options]\r\nPointSpreads=Yes\r\n";

// Each test gets a fresh temporary folder holding the settings file, the week-6 state, one played
// week-1 game and four pool players.
class PickSheetOkTest : public ::testing::Test {
 protected:
  PickSheetOkTest() {
    state.ProgramFolder = folder.path();
    state.IniFile = folder / "Vorn97.ini";
    folder.Write("Vorn97.ini", kIni);
    // Dallas beats Miami in week 1, the one scored game before current week 6, which gives the
    // 1-0-0 record the tests expect for Dallas.
    state.SeasonGames[0][0] = PlayedGame(test::Dal, test::Mia, 20, 17);
    // Four players: the copy count One Per Player yields, checked as sheet.Copies == 4 below.
    state.PoolPlayers.resize(4);
    choices.WeekText = "6";
    choices.Comment = "Due Friday";
    // With FavUnd and CityNames both false, a save writes GroupBy=HomeAway and Team=Name, as in
    // kSaved.
    choices.FavUnd = false;
    choices.CityNames = false;
  }

  // Reads the whole file back, so comparisons include the CRLF line ends and the order of the
  // keys.
  std::string Ini() const { return folder.Read("Vorn97.ini"); }

  test::TempFolder folder;
  ProgramState state = test::SheetState();
  PickSheetChoices choices;
  PickSheet sheet;
};

// What a refusal that comes after the save step leaves: the three keys in the order Comment, Team,
// GroupBy.
constexpr const char* kSaved =
    "[Options]\r\nPointSpreads=Yes\r\n[Picksheets]\r\nComment=Due Friday\r\nTeam=Name\r\n"
    "GroupBy=HomeAway\r\n";

// Each row pairs a window and a destination with the refusal text that window gives and whether
// the settings were already saved. The texts differ by window in line breaks and final period.
// Standard, TopTen and Tearoff with a printer save first; Tearoff without a destination, Compact
// and NoExcuse refuse before saving.
TEST_F(PickSheetOkTest, RefusalsAndWhatTheyLeaveSaved) {
  struct Case {
    PickSheetKind kind;
    SheetDestination destination;
    const char* refusal;
    bool saved;
  };
  const Case cases[] = {
      {PickSheetKind::Standard, SheetDestination::None,
       "You need to specify where\r\nyou want the output to go to.", true},
      {PickSheetKind::Standard, SheetDestination::Printer,
       "You need to specify the number\r\nof copies to print.", true},
      {PickSheetKind::TopTen, SheetDestination::None,
       "You need to specify where\r\nyou want the output to go to.", true},
      {PickSheetKind::Tearoff, SheetDestination::None,
       "You need to specify where you want the output to go.", false},
      {PickSheetKind::Tearoff, SheetDestination::Printer,
       "You need to specify the number\r\nof copies to print", true},
      {PickSheetKind::Compact, SheetDestination::None,
       "You need to specify the number\r\nof Picksheets to print", false},
      {PickSheetKind::NoExcuse, SheetDestination::None,
       "You need to specify the number\r\nof Picksheets to print", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DesignOf(c.kind).FrameCaption + " " + c.refusal);
    // The file and GroupBy are reset on each pass, so a row that saved cannot make the next row
    // look saved. The value FavUnd makes a save show up as a change to HomeAway.
    folder.Write("Vorn97.ini", kIni);
    state.PicksheetGroupBy = "FavUnd";
    choices.Destination = c.destination;
    const PickSheetOk ok = RunPickSheetOk(DesignOf(c.kind), choices, state, sheet);
    EXPECT_EQ(ok.Refusal, c.refusal);
    // A refused OK reports no output, whether or not it saved.
    EXPECT_EQ(ok.Output, SheetDestination::None);
    EXPECT_EQ(ok.SettingsWrite.has_value(), c.saved);
    EXPECT_EQ(state.PicksheetGroupBy, c.saved ? "HomeAway" : "FavUnd");
    EXPECT_EQ(Ini(), c.saved ? kSaved : kIni);
  }
}

// Empty, zero, 22, negative and non-numeric texts are all refused, and so is "6a", although
// WeekBoxValue reads "7x" as 7. The week check is stricter than that parse.
TEST_F(PickSheetOkTest, AWeekThatIsNoWeekIsRefusedBeforeAnythingIsSaved) {
  choices.Destination = SheetDestination::TextFile;
  for (const char* week : {"", "0", "22", "-1", "6a", "x"}) {
    choices.WeekText = week;
    const PickSheetOk ok = RunPickSheetOk(DesignOf(PickSheetKind::Standard), choices, state, sheet);
    EXPECT_EQ(ok.Refusal, kWeekRefusal) << week;
    EXPECT_FALSE(ok.SettingsWrite) << week;
  }
  // None of the refused weeks touched the settings file.
  EXPECT_EQ(Ini(), kIni);
  // A leading zero is accepted: Week holds the number 6, while WeekText keeps "06" as typed for
  // the file name and the clipboard message.
  choices.WeekText = "06";
  const PickSheetOk ok = RunPickSheetOk(DesignOf(PickSheetKind::Standard), choices, state, sheet);
  EXPECT_EQ(ok.Output, SheetDestination::TextFile);
  EXPECT_EQ(sheet.Week, 6);
  EXPECT_EQ(sheet.WeekText, "06");
  EXPECT_EQ(SheetFileName(sheet.WeekText), "Pksht06.txt");
  EXPECT_EQ(SheetClipboardText(sheet.WeekText), "Week 06 Picksheet has been sent to the Clipboard");
}

// Tearoff to the printer with One Per Player and names. The comment's line break turns into a
// space in both the saved key and the state. City names give Team=City and the location names, and
// the copy count is the four pool players.
TEST_F(PickSheetOkTest, PreparesTheSheetAndSavesTheThreeKeysInOrder) {
  choices.Destination = SheetDestination::Printer;
  choices.OnePerPlayer = true;
  choices.NamesOn = true;
  choices.CityNames = true;
  choices.FavUnd = true;
  choices.Comment = "Line one\nline two";
  const PickSheetOk ok = RunPickSheetOk(DesignOf(PickSheetKind::Tearoff), choices, state, sheet);
  EXPECT_EQ(ok.Refusal, "");
  EXPECT_EQ(ok.Output, SheetDestination::Printer);
  EXPECT_EQ(Ini(),
            "[Options]\r\nPointSpreads=Yes\r\n[Picksheets]\r\nComment=Line one line two\r\n"
            "Team=City\r\nGroupBy=FavUnd\r\n");
  EXPECT_EQ(state.PicksheetComment, "Line one line two");
  EXPECT_EQ(state.PicksheetTeam, "City");
  EXPECT_EQ(sheet.SheetTeamNames[test::Dal], "Dallas");
  EXPECT_EQ(sheet.SheetTeamAbbrs[test::Dal], "Dal");
  EXPECT_EQ(sheet.Copies, 4);
  EXPECT_TRUE(sheet.NamesOn);
  EXPECT_EQ(RecordCounts(sheet.Records, test::Dal), "1-0-0");

  // The nicknames; a second OK counts the records afresh.
  choices.CityNames = false;
  // A second OK with nicknames replaces the names. The record stays 1-0-0 rather than 2-0-0, so
  // records are counted again, not added to.
  RunPickSheetOk(DesignOf(PickSheetKind::Tearoff), choices, state, sheet);
  EXPECT_EQ(sheet.SheetTeamNames[test::Dal], "Cowboys");
  EXPECT_EQ(sheet.SheetTeamAbbrs[test::Dal], "Cow");
  EXPECT_EQ(RecordCounts(sheet.Records, test::Dal), "1-0-0");
}

// The Dallas loss in week 7 counts only once CurrentWeek reaches 7; typing 7 in the week box alone
// leaves it out of the records.
TEST_F(PickSheetOkTest, RecordsFollowTheCurrentWeekNotTheWeekBox) {
  state.SeasonGames[6][0] = PlayedGame(test::Dal, test::Chi, 3, 30);  // week 7
  choices.Destination = SheetDestination::Clipboard;
  choices.WeekText = "7";
  RunPickSheetOk(DesignOf(PickSheetKind::Standard), choices, state, sheet);
  EXPECT_EQ(RecordCounts(sheet.Records, test::Dal), "1-0-0");
  state.CurrentWeek = 7;
  RunPickSheetOk(DesignOf(PickSheetKind::Standard), choices, state, sheet);
  EXPECT_EQ(RecordCounts(sheet.Records, test::Dal), "1-1-0");
}

// A 61-character comment stays one line on the standard sheet but splits at its space on the
// compact sheet, with the space ending the first line; 60 characters stays whole on the compact
// sheet.
TEST_F(PickSheetOkTest, CommentLinesByEachWindowsThreshold) {
  choices.Destination = SheetDestination::Clipboard;
  choices.OnePerPlayer = true;
  choices.Comment = std::string(30, 'a') + " " + std::string(30, 'b');  // 61 characters
  RunPickSheetOk(DesignOf(PickSheetKind::Standard), choices, state, sheet);
  EXPECT_EQ(SheetCommentLines(sheet, state.PicksheetComment),
            std::vector<std::string>{state.PicksheetComment});
  RunPickSheetOk(DesignOf(PickSheetKind::Compact), choices, state, sheet);
  EXPECT_EQ(SheetCommentLines(sheet, state.PicksheetComment),
            (std::vector<std::string>{std::string(30, 'a') + " ", std::string(30, 'b')}));
  // Exactly at the compact sheet's threshold the whole comment is one line, whatever the lines
  // of an earlier split hold.
  choices.Comment = std::string(29, 'a') + " " + std::string(30, 'b');  // 60 characters
  RunPickSheetOk(DesignOf(PickSheetKind::Compact), choices, state, sheet);
  EXPECT_EQ(SheetCommentLines(sheet, state.PicksheetComment),
            std::vector<std::string>{state.PicksheetComment});
}

// NoExcuse with One Per Player reports the printer even though no destination is chosen. It runs
// the passed step exactly once, writes no Team key and leaves the team names empty.
TEST_F(PickSheetOkTest, NoExcuseWritesNoTeamAndRunsItsOwnStep) {
  choices.OnePerPlayer = true;
  int steps = 0;
  const PickSheetOk ok =
      RunPickSheetOk(DesignOf(PickSheetKind::NoExcuse), choices, state, sheet, [&] { ++steps; });
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(ok.Output, SheetDestination::Printer);
  EXPECT_EQ(Ini(),
            "[Options]\r\nPointSpreads=Yes\r\n[Picksheets]\r\nComment=Due Friday\r\n"
            "GroupBy=HomeAway\r\n");
  EXPECT_EQ(sheet.SheetTeamNames[test::Dal], "");
}

TEST_F(PickSheetOkTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheSheetGoesOn) {
  // A settings path that names a folder makes the write fail.
  state.IniFile = folder.path();  // a folder where the file should be
  choices.Destination = SheetDestination::Clipboard;
  const PickSheetOk ok = RunPickSheetOk(DesignOf(PickSheetKind::Standard), choices, state, sheet);
  // The failed write is still reported, with Ok false, and the OK goes on to its output with the
  // state already updated.
  ASSERT_TRUE(ok.SettingsWrite);
  EXPECT_FALSE(ok.SettingsWrite->Ok);
  EXPECT_EQ(ok.Output, SheetDestination::Clipboard);
  EXPECT_EQ(state.PicksheetGroupBy, "HomeAway");
}

// With names off, more copies than players is no problem; with names on, it is refused with the
// player count, and equal counts pass.
TEST(NamedCopies, MoreCopiesThanPlayersAreRefusedOnlyWithNames) {
  PickSheet sheet;
  sheet.Copies = 5;
  EXPECT_FALSE(NamedCopiesProblem(sheet, 3));
  sheet.NamesOn = true;
  EXPECT_EQ(NamedCopiesProblem(sheet, 3),
            "The pool has only 3 players: choose One Per Player or at most 3 copies.");
  sheet.Copies = 3;
  EXPECT_FALSE(NamedCopiesProblem(sheet, 3));
}

// Leading spaces are skipped, a minus sign is read, and digits are read up to the first other
// character; text that does not start with a digit gives 0.
TEST(WeekBox, ValueOfItsText) {
  EXPECT_EQ(WeekBoxValue("6"), 6);
  EXPECT_EQ(WeekBoxValue(" 06"), 6);
  EXPECT_EQ(WeekBoxValue("7x"), 7);
  EXPECT_EQ(WeekBoxValue(""), 0);
  EXPECT_EQ(WeekBoxValue("-1"), -1);
  EXPECT_EQ(WeekBoxValue("x1"), 0);
}

}  // namespace
}  // namespace quarvell
