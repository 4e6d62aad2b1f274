// The page checker: the faces' measures read from the font files, what it finds on a page, and
// the tear-off sheet of a season whose long home team carries a two-digit record and spread.
#include "support/page_checker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/team_tables.h"
#include "sheets/pick_sheet.h"
#include "sheets/tearoff_sheet.h"
#include "support/font_faces.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

// PrintedFace maps a family name and two style flags to shared measures in em units. The aliases
// "Sans Serif" and "Arial" return the same pointer, the second flag picks bold as the check on "r"
// shows, and a family with no face returns null.
TEST(FaceMeasures, AreTheLiberationFacesOfTheFontFiles) {
  const test::FaceMeasures* sans = test::PrintedFace("Sans Serif", false, false);
  ASSERT_NE(sans, nullptr);
  EXPECT_EQ(test::PrintedFace("Arial", false, false), sans);
  EXPECT_NEAR(sans->Width("A"), 0.667, 0.001);  // Arial's widths
  // Width adds up the advance of each character: four digits of 0.556 em give 2.224.
  EXPECT_NEAR(sans->Width("1997"), 4 * 0.556, 0.001);
  // The line box (ascent plus descent, 1.117 em) is taller than the ink (0.939 em). At 14 point,
  // which is 280 twips to the em, the ink spans about 263 twips.
  EXPECT_NEAR(sans->Ascent() + sans->Descent(), 1.117, 0.001);
  EXPECT_NEAR(sans->InkAscent() + sans->InkDescent(), 0.939, 0.001);
  EXPECT_NEAR(test::PrintedFace("Arial", true, false)->Width("r"), 0.389, 0.001);  // bold
  EXPECT_NEAR(test::PrintedFace("Courier New", false, false)->Width("iW"), 1.2, 0.001);
  EXPECT_NEAR(test::PrintedFace("Times New Roman", false, false)->Width("a"), 0.444, 0.001);
  // Advance takes a single character code, and the accented letter measures as wide as its base
  // letter.
  EXPECT_NEAR(sans->Advance(0xE9), sans->Advance('e'), 0.001);  // Windows-1252 "é"
  EXPECT_EQ(test::PrintedFace("Wingdings", false, false), nullptr);
}

TEST(PageChecker, FindsOverprintsGapsAndTextsOffThePage) {
  const std::string begin = "begin portrait 11520x15120";
  struct Case {
    const char* what;
    std::vector<std::string> texts;
    const char* finding;  // nullptr: clean
  };
  // "SF" in 14 point is 358 twips wide; "14.0" 14 point is 467.
  const Case cases[] = {
      {"apart",
       {R"(text 0,0 "Arial" 14 w400 - "SF")", R"(text 500,0 "Arial" 14 w400 - "14.0")"},
       nullptr},
      {"overprinted",
       {R"(text 0,0 "Arial" 14 w400 - "SF")", R"(text 300,100 "Arial" 14 w400 - "14.0")"},
       "overlap"},
      {"without a gap",
       {R"(text 0,0 "Arial" 14 w400 - "SF")", R"(text 380,0 "Arial" 14 w400 - "14.0")"},
       "no clear gap"},
      {"one line under the other",
       {R"(text 0,0 "Arial" 14 w400 - "SF")", R"(text 0,280 "Arial" 14 w400 - "SF")"},
       nullptr},
      {"lines too close",
       {R"(text 0,0 "Arial" 14 w400 - "SF")", R"(text 0,250 "Arial" 14 w400 - "SF")"},
       "overlap"},
      {"a continuation",
       {R"(text 0,0 "Arial" 14 w400 - "SF")", R"(text 358,0 "Arial" 10 w400 - "1")"},
       nullptr},
      {"trailing blanks leave no ink",
       {R"(text 0,0 "Arial" 14 w400 - "SF      ")", R"(text 500,0 "Arial" 14 w400 - "14.0")"},
       nullptr},
      {"off the right edge", {R"(text 11200,0 "Arial" 14 w400 - "SF")"}, "outside the printable"},
      {"below the bottom", {R"(text 0,14900 "Arial" 14 w400 - "SF")"}, "outside the printable"},
      {"a face no printer has", {R"(text 0,0 "Wingdings" 14 w400 - "SF")"}, "no printer face"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log = {begin};
    log.insert(log.end(), c.texts.begin(), c.texts.end());
    log.push_back("end");
    const std::vector<std::string> faults = test::PageFaults(log);
    if (!c.finding) {
      // The streamed message is evaluated only when the expectation fails, so front() is reached
      // only when the list is not empty.
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      // On a miscount, ASSERT ends the whole test, so the later cases go unchecked, but faults[0]
      // is never read from an empty list.
      ASSERT_EQ(faults.size(), 1u);
      EXPECT_NE(faults[0].find(c.finding), std::string::npos) << faults[0];
    }
  }
  // Texts on different pages never meet.
  EXPECT_TRUE(
      test::PageFaults({begin, R"(text 0,0 "Arial" 14 w400 - "SF")", "page 2 portrait 11520x15120",
                        R"(text 0,0 "Arial" 14 w400 - "SF")", "end"})
          .empty());
}

// Fifty-four lines fill y 0 to 14628 (53 × 276), so 14628 is a page's last line and 14352 the one
// before it. A head or block start left there is flagged. A three-line block split across pages is
// flagged because it fits on one page. The block longer than a page is flagged only for its start
// at the foot.
TEST(PageChecker, FindsHeadingsAtThePageFootAndBlocksSplitThoughTheyFit) {
  // 12 point lines are 276 twips apart; a page holds 54 of them.
  auto at = [](int y, const char* text) {
    return "text 0," + std::to_string(y) + " \"Courier New\" 12 w400 - \"" + text + "\"";
  };
  const std::string page2 = "page 2 portrait 11520x15120";
  // Classifies each text for BreakFaults: "TEAM" texts open blocks, "W  L" texts are column heads,
  // and the rest are lines.
  const test::TextRoles roles = [](std::string_view text) {
    if (text.starts_with("TEAM")) return test::TextRole::BlockStart;
    if (text.starts_with("W  L")) return test::TextRole::Heading;
    return test::TextRole::Line;
  };
  struct Case {
    const char* what;
    std::vector<std::string> log;
    const char* finding;  // nullptr: clean
  };
  const Case cases[] = {
      {"a block on one page",
       {at(0, "TEAM 1"), at(276, "W  L"), at(552, "one"), at(828, "two")},
       nullptr},
      {"the column heads at the foot",
       {at(14352, "TEAM 1"), at(14628, "W  L"), page2, at(0, "one")},
       "ends with a heading"},
      {"a short block split",
       {at(14352, "TEAM 1"), at(14628, "one"), page2, at(0, "two")},
       "a block that fits on one page"},
      {"a block longer than a page",
       {at(14628, "TEAM 1"), page2, at(0, "W  L"), at(14628, "line 54"),
        "page 3 portrait 11520x15120", at(0, "line 55")},
       "ends with a heading"},
      {"a heading ending the job's last page", {at(0, "one"), at(276, "TEAM 2")}, nullptr},
      {"lines before the first block", {at(14628, "one"), page2, at(0, "two")}, nullptr},
      {"a page's repeated column heads after a block",
       {at(14352, "TEAM 1"), at(14628, "one"), page2, at(0, "W  L"), at(276, "TEAM 2"),
        at(552, "two")},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> log = {"begin portrait 11520x15120"};
    log.insert(log.end(), c.log.begin(), c.log.end());
    log.push_back("end");
    const std::vector<std::string> faults = test::BreakFaults(log, roles);
    if (!c.finding) {
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      // Only the first fault is checked, and others may follow it.
      ASSERT_FALSE(faults.empty());
      EXPECT_NE(faults[0].find(c.finding), std::string::npos) << faults[0];
    }
  }
}

// San Francisco at home, 11-1-0 after twelve weeks, favoured by 14 in week 13.
ProgramState LongHomeFavouriteState() {
  constexpr int kSf = 26;
  ProgramState state;
  // Assigns only the TeamTables base of the state, so the other members keep the values of a new
  // ProgramState.
  static_cast<TeamTables&>(state) = DefaultTeamTables();
  // Weeks 1 to 12 go in slot 0. Index 4 alone takes the 10 to 17 score, which gives the one loss
  // of the 11-1-0 record.
  for (int week = 0; week < 12; ++week)
    state.SeasonGames[static_cast<std::size_t>(week)][0] =
        test::PlayedGame(kSf, week + 1, week == 4 ? 10 : 31, week == 4 ? 17 : 7);
  // Row 12 is week 13, the current week set below, and the 14-point spread has two digits.
  state.SeasonGames[12][0] = test::ScheduledGame(kSf, 5, 0, 14.0f);  // San Francisco by 14
  state.SeasonGames[12][1] = test::ScheduledGame(19, 18, 0, 10.5f);  // New Orleans, New England
  state.SeasonGames[12][14] = test::ScheduledGame(1, 27, 0, 3.0f);
  state.CurrentWeek = 13;
  state.SecondaryTB = "Monday";
  return state;
}

// Prints one tear-off copy on Letter and on A4 through a recording device and expects the page
// checker to find nothing.
TEST(PageChecker, TheTearOffSheetOfALongHomeFavouriteIsClean) {
  for (Paper paper : {Paper::Letter, Paper::A4}) {
    SCOPED_TRACE(paper == Paper::A4 ? "A4" : "Letter");
    test::TempFolder folder;
    ProgramState state = LongHomeFavouriteState();
    state.IniFile = folder / "Vorn97.ini";
    PickSheetChoices choices;
    choices.Destination = SheetDestination::Printer;
    choices.CopiesShown = 1;
    choices.WeekText = "13";
    PickSheet sheet;
    // An empty Refusal means the sheet run accepted the choices, and only then is the sheet
    // printed.
    ASSERT_TRUE(
        RunPickSheetOk(DesignOf(PickSheetKind::Tearoff), choices, state, sheet).Refusal.empty());
    auto device = std::make_shared<RecordingPrinterDevice>();
    device->SetPaper(paper);
    Printer printer(device);
    // Prints copy index 0 and ends the document before the recorded lines are read.
    TearoffSheet(sheet, state).PrintCopy(printer, 0);
    printer.EndDoc();
    const std::vector<std::string> faults = test::PageFaults(device->Lines());
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
  }
}

}  // namespace
}  // namespace quarvell
