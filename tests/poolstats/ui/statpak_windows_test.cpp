// The player statpak and pool statpak windows: what they show when they open, their week
// spinners, their Print buttons and how they close.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "data/program_state.h"
#include "output/output_files.h"
#include "output/web_frame.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/help.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "platform/safe_file.h"
#include "poolstats/player_statpak_report.h"
#include "poolstats/statpak_hand_season.h"
#include "poolstats/ui/player_statpak_window.h"
#include "poolstats/ui/pool_statpak_window.h"
#include "support/platform_guards.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/spin_button.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;

// Fixture on test::WindowTest with the hand-made season. The tests use its state, driver, folder,
// printer device and the Print and Run helpers it provides.
class StatPakWindows : public test::WindowTest {
 protected:
  // Both output subfolders exist before any window opens, so the StatPak text file and web page
  // written later have somewhere to go.
  StatPakWindows() : WindowTest(test::HandSeason()) {
    fs::create_directory(folder / "TxtFiles");
    fs::create_directory(folder / "Webpages");
  }

  // The texts of the page's lines that the printer printed in Arial: one title per page.
  std::vector<std::string> PrintedTitles() const {
    // Each logged printer line is scanned. Only a line naming Arial at size 16 counts as a title,
    // so body text in other fonts never enters the list.
    std::vector<std::string> titles;
    for (const std::string& line : device->Lines())
      if (line.find("\"Arial\" 16") != std::string::npos) {
        // The title starts four characters past the ` u "` marker, just after the opening quote.
        const std::size_t from = line.find(" u \"") + 4;
        // The length leaves out the closing quote. For `... u "Bob's Season Statistics"` this
        // yields `Bob's Season Statistics`.
        titles.push_back(line.substr(from, line.size() - from - 1));  // within the quotes
      }
    return titles;
  }

  // Stays set for the fixture's whole life, so every cmdHelp click in these tests yields a help
  // request whose Context can be checked.
  test::ScopedHelpFolder help;  // topics 12 and 14
};

// The hand season opens on week 3. The combo holds all four players, while the player list has one
// line per week so far: three here, two at week 2.
TEST_F(StatPakWindows, PlayerStatPakOpensOnTheFirstPlayer) {
  // The hourglass is set before construction, which shows that building the window turns it off
  // again.
  SetHourglass(true);
  frmStats window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), "");
  EXPECT_EQ(window.frStandings->title().toStdString(), kStatPakPointsHeader);
  EXPECT_EQ(window.lblWeek->text(), "3");
  EXPECT_EQ(window.Combo1->count(), 4);
  EXPECT_EQ(window.Combo1->currentText(), "Ann               ");
  // The item data is the pool index, not the list position. Here they agree; the Zoe test below
  // makes them differ.
  EXPECT_EQ(window.Combo1->itemData(2).toInt(), 2);
  ASSERT_EQ(window.lstPlayer->count(), 3);
  EXPECT_EQ(window.lstPlayer->item(2)->text(),
            " 3)   1  0  0    1.0  35     6    0   1     15.0   42    2      1");
  EXPECT_EQ(window.lblWins->text(), "2.00");
  EXPECT_EQ(window.lblTb->text(), "14.00");
  EXPECT_EQ(window.lblCon->text(), "5.00");
  EXPECT_FALSE(window.lblCon->isHidden());
  EXPECT_FALSE(window.lblConf->isHidden());
  EXPECT_EQ(window.lblRank->text(), " Con. Pts ");

  // Another player from the list.
  Run({driver.Do([&] { window.show(); }), driver.Select("Combo1", test::ItemRef{3, {}})});
  EXPECT_EQ(window.StatPak().SelectedPlayer(), 3);
  EXPECT_EQ(window.lblWins->text(), "1.67");
}

// Opened from the standings ranked by percentage: their key, their player, and every value
// handed over back as it was once Escape has closed the window.
TEST_F(StatPakWindows, PlayerStatPakFromTheStandingsClosedWithEscape) {
  // Renaming the first player sorts her last in the combo. List position 3 and pool index 0 then
  // differ, so the checks show which one each part of the window uses.
  state.PoolPlayers[0].SetName("Zoe");  // list position 3, pool index 0
  // Opened from the standings sorted by WinPct: while open, PoolSort carries that sort, the
  // percentage header is used and the confidence-point labels are hidden.
  state.StatPakFromStandings = true;
  state.StandingsSort = "WinPct";
  state.SelectedPlayer = 0;
  frmStats window(state);
  EXPECT_EQ(window.frStandings->title().toStdString(), kStatPakPctHeader);
  EXPECT_EQ(window.Combo1->currentIndex(), 3);
  EXPECT_EQ(window.Combo1->currentText(), "Zoe               ");
  EXPECT_TRUE(window.lblCon->isHidden());
  EXPECT_TRUE(window.lblConf->isHidden());
  EXPECT_EQ(window.lblRank->text(), " Win Pct. ");
  EXPECT_EQ(state.PoolSort, "WinPct");
  window.show();
  // Escape on cmdOK closes the window. Closing puts PoolSort back to "Confidence", keeps
  // SelectedPlayer and clears StatPakFromStandings.
  Run({driver.PressKey("cmdOK", Qt::Key_Escape)});
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(state.PoolSort, "Confidence");
  EXPECT_EQ(state.SelectedPlayer, 0);
  EXPECT_FALSE(state.StatPakFromStandings);
}

// The spinner stops at 1 and 21. At 1 a down step is refused without a sound; at 21 an up step is
// refused with one beep.
TEST_F(StatPakWindows, PlayerStatPakSpinner) {
  state.CurrentWeek = 1;
  frmStats window(state);
  const int beeps = BeepCount();
  window.SpinButton1->DownButton()->click();  // silent at week 1
  EXPECT_EQ(BeepCount(), beeps);
  EXPECT_EQ(window.lblWeek->text(), "1");
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblWeek->text(), "2");  // a plain number after a step
  EXPECT_EQ(state.CurrentWeek, 2);
  EXPECT_EQ(window.lstPlayer->count(), 2);
  EXPECT_EQ(window.lblWins->text(), "2.50");
  // A second window built at week 21 makes its first up click hit the upper limit.
  state.CurrentWeek = 21;
  frmStats last(state);
  last.SpinButton1->UpButton()->click();
  // The one beep of the whole test comes from that refused step at 21.
  EXPECT_EQ(BeepCount(), beeps + 1);
  EXPECT_EQ(last.lblWeek->text(), "21");
  // At week 21 the list holds 21 week lines plus the Post Season line.
  EXPECT_EQ(last.lstPlayer->count(), 22);  // with the Post Season line
}

// Going by the boxes that follow, Print's first argument picks the output: 0 the text file, 2 the
// clipboard, 3 the web page, and 1 the printer in later tests.
TEST_F(StatPakWindows, PlayerStatPakOutputs) {
  frmStats window(state);
  window.show();
  // All steps go into one list run by a single Run. Each confirmation box is answered before the
  // next output is chosen.
  std::vector<test::Step> steps = Print(0);
  steps.push_back(driver.ExpectBox(
      "Ann", "A StatPak text file named StatPak.txt\n was created for Ann               "));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (auto& step : Print(2)) steps.push_back(step);
  steps.push_back(driver.ExpectBox("Ann", "Ann's Season Stats are on the Clipboard"));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (auto& step : Print(3)) steps.push_back(step);
  steps.push_back(driver.ExpectBox(
      "Ann", "A StatPak Web Page named statpak.htm\n was created for Ann               "));
  steps.push_back(driver.Answer(MsgResult::OK));
  Run(steps);
  // The expected contents are rebuilt from the window's own StatPak with the same report builders.
  // A match therefore shows that each output got the selected player's report.
  const PlayerStatPakReport report = MakePlayerStatPakReport(window.StatPak());
  EXPECT_EQ(folder.Read("TxtFiles/StatPak.txt"), TextFileBytes(StatPakTextFileLines(report)));
  EXPECT_EQ(FromQString(ClipboardText()), StatPakClipboardText(report));
  EXPECT_EQ(folder.Read("Webpages/statpak.htm"),
            BuildWebPage(StatPakWebPage(report), state.WebTitle, state.WebColor));
}

// One Per Player: every player's own page in list order, the last one left selected; then
// two copies of the one shown.
TEST_F(StatPakWindows, PlayerStatPakPrintsOnePagePerPlayer) {
  // With Zoe sorted last, the printed order Bob, Cy, Di, Zoe shows that One Per Player follows the
  // combo, not pool order.
  state.PoolPlayers[0].SetName("Zoe");
  frmStats window(state);
  window.show();
  Run(Print(1, 0, true));
  EXPECT_EQ(PrintedTitles(),
            (std::vector<std::string>{"Bob's Season Statistics", "Cy's Season Statistics",
                                      "Di's Season Statistics", "Zoe's Season Statistics"}));
  EXPECT_EQ(window.Combo1->currentText(), "Zoe               ");
  EXPECT_EQ(window.lblWins->text(), "2.00");
  // The log is cleared so PrintedTitles sees only the second, two-copy job.
  device->Clear();
  Run(Print(1, 2));
  EXPECT_EQ(PrintedTitles(), (std::vector<std::string>(2, "Zoe's Season Statistics")));
  // The One Per Player choice of the first job is not kept as state afterwards.
  EXPECT_FALSE(state.OnePerPlayer);
}

// A text file that cannot be written: the failure box names it and no "was created" box follows.
TEST_F(StatPakWindows, AFailedTextFileShowsNoConfirmation) {
  // A directory standing where StatPak.txt would go makes the text-file write fail.
  fs::create_directories(folder / "TxtFiles" / "StatPak.txt" / "inside");
  frmStats window(state);
  window.show();
  std::vector<test::Step> steps = Print(0);
  // Custom step: NotYet keeps the driver polling until a box appears. Any box that is not the
  // "Unable to Save" box naming the file, or that mentions "created", fails the step.
  steps.push_back([&]() -> test::StepResult {
    const MessageRequest* box = driver.PendingBox();
    if (!box) return test::StepResult::NotYet("no box yet");
    if (box->Title != "Unable to Save" || !box->Text.contains("StatPak.txt") ||
        box->Text.contains("created"))
      return test::StepResult::Failed(box->Title + " " + box->Text);
    return test::StepResult::Ok();
  });
  steps.push_back(driver.Answer(MsgResult::OK));
  Run(steps);
}

// An empty pool (as the Quick Tour may open it): no player to show, Print wakes the user up.
TEST_F(StatPakWindows, PlayerStatPakWithoutPlayers) {
  state.PoolPlayers.clear();
  frmStats window(state);
  window.show();
  // With no players the list is empty and no player is selected. The Print click is therefore
  // answered with the Wake Up box, not an output.
  EXPECT_EQ(window.lstPlayer->count(), 0);
  Run({driver.Click("cmdPrint"),
       driver.ExpectBox("Wake Up!", "You First Need to Select a Player from the Listbox"),
       driver.Answer(MsgResult::OK), driver.Click("cmdHelp")});
  ASSERT_FALSE(driver.HelpRequests().empty());
  EXPECT_EQ(driver.HelpRequests().back().Context, 12);
}

// The pool window also opens on week 3. A down and an up step move CurrentWeek and both week
// labels, and coming back to week 3 restores its figures (0.50 wins).
TEST_F(StatPakWindows, PoolStatPakOpensAndSteps) {
  SetHourglass(true);
  frmPoolStat window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.frStandings->title().toStdString(), kPoolStatPointsHeader);
  EXPECT_EQ(window.lblPoolWeek->text(), "Week 3");
  EXPECT_EQ(window.lblWeek->text(), "3");
  ASSERT_EQ(window.lstPlayer->count(), 3);
  EXPECT_EQ(window.lstPlayer->item(0)->text(),
            " 1)     3     2   2     12.0        3      2   2      12.0     3");
  EXPECT_EQ(window.lblWins->text(), "0.50");
  EXPECT_EQ(window.lblCon->text(), "1.25");
  EXPECT_FALSE(window.lblCon->isHidden());
  window.SpinButton1->DownButton()->click();
  EXPECT_EQ(window.lblWeek->text(), "2");
  EXPECT_EQ(window.lblPoolWeek->text(), "Week 2");
  EXPECT_EQ(state.CurrentWeek, 2);
  EXPECT_EQ(window.lblWins->text(), "2.00");
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblWins->text(), "0.50");
}

// With no players and PoolSort Wins, the confidence label is hidden and every figure reads 0.00.
// Each output still runs to its confirmation box.
TEST_F(StatPakWindows, PoolStatPakWithoutPlayersAndItsOutputs) {
  state.PoolPlayers.clear();
  state.PoolSort = "Wins";
  frmPoolStat window(state);
  window.show();
  EXPECT_TRUE(window.lblCon->isHidden());
  for (QLabel* label : {window.lblWins, window.lblLosses, window.lblPct, window.lblTb})
    EXPECT_EQ(label->text(), "0.00");
  std::vector<test::Step> steps = Print(0);
  steps.push_back(driver.ExpectBox("The Pool StatPak",
                                   "A Pool StatPak text file named PoolPak.txt\n was created."));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (auto& step : Print(2)) steps.push_back(step);
  steps.push_back(
      driver.ExpectBox("The Pool StatPak", "The Pool StatPak for Week 3 is on the Clipboard."));
  steps.push_back(driver.Answer(MsgResult::OK));
  // One Per Player with no players prints nothing, so the device log is still empty at the end.
  for (auto& step : Print(1, 0, true)) steps.push_back(step);  // One Per Player of no players
  for (auto& step : Print(3)) steps.push_back(step);
  steps.push_back(driver.ExpectBox("The Pool StatPak Web Page",
                                   "A Web Page named poolstat.htm was created.\n\nDon't forget to "
                                   "update your Zovira Raza Index Page."));
  steps.push_back(driver.Answer(MsgResult::OK));
  steps.push_back(driver.Click("cmdHelp"));
  Run(steps);
  // The text file still carries the week-3 running line, all zeros, ending in CR LF.
  EXPECT_NE(folder.Read("TxtFiles/PoolPak.txt")
                .find(" 3)     0     0   0      0.0        0      0   0     0.0       0\r\n"),
            std::string::npos);
  EXPECT_TRUE(device->Lines().empty());
  EXPECT_TRUE(fs::exists(folder / "Webpages/poolstat.htm"));
  EXPECT_EQ(driver.HelpRequests().back().Context, 14);
}

// Checks the help page against both pool headers: each heading word must appear as the window
// writes it.
TEST_F(StatPakWindows, PoolStatPakHelpPageDescribesWhatTheWindowShows) {
  // Help topic 14 names each column of both headers, the averages and the week ending, and
  // nothing the window does not show.
  const auto page = ReadWholeFile(HelpFolder() / "context14.htm");
  ASSERT_TRUE(page);
  // A lowercased copy is used for the descriptive phrases, while the header columns are searched
  // in the page as written, case included.
  std::string lower = *page;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* header : {kPoolStatPointsHeader, kPoolStatPctHeader}) {
    std::istringstream columns(header);
    for (std::string column; columns >> column;) {
      // "Week" stands in a sentence; the other headings as the window writes them.
      if (column == "Week") column = "week";
      EXPECT_NE(page->find(column), std::string::npos) << column;
    }
  }
  for (const char* shown : {"week ending", "averages", "avg. tb", "running totals"})
    EXPECT_NE(lower.find(shown), std::string::npos) << shown;
  // The page must not speak of a best score.
  EXPECT_EQ(lower.find("best score"), std::string::npos);
}

}  // namespace
}  // namespace quarvell
