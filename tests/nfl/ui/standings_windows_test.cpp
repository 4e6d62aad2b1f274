// The conference, who's-hot, league and favourite/underdog windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>

#include "data/division_headers.h"
#include "data/program_state.h"
#include "data/team_tables.h"
#include "nfl/ui/conference_window.h"
#include "nfl/ui/fav_und_window.h"
#include "nfl/ui/league_window.h"
#include "nfl/ui/whos_hot_window.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/pointer_and_sound.h"
#include "platform/qt/qt_text.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_openers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

using test::CodedGame;

// The team results as their openers see them: a stand-in registered under the name that
// notes the hand-over value and puts it back as the window does when it closes.
struct TeamResultsStandIn {
  // The number of times the opener ran; tests expecting no open check that it stays 0.
  int opened = 0;
  // SelectedTeam as seen when the opener ran; -1 until the first open.
  int selected = -1;
  // Whether the busy pointer was on at the moment of opening, showing that the caller set it
  // before opening.
  bool hourglass = false;

  void Register(WindowOpeners& openers) {
    openers.Register(windows::frmTResults, [this](const WindowContext& context, QWidget*) {
      ++opened;
      selected = context.State.SelectedTeam;
      // Captured before clearing, so a test can see it was on and still find it off afterwards.
      hourglass = IsHourglass();
      SetHourglass(false);
      // Reset to 0 as the team window does when it closes, so later opens start with no hand-over.
      context.State.SelectedTeam = 0;
    });
  }
};

class StandingsWindows : public test::WindowTest {
 protected:
  StandingsWindows() {
    state.WebTitle = "Acme Pool";
    state.CurrentWeek = 3;
    // Week 1: Dallas, favoured at home, covers against Miami (an inter-conference game).
    state.SeasonGames[0][0] = CodedGame(8, 16, 24, 20, 0, 3);
    // Week 2: Washington, the home underdog, beats Philadelphia (a division game).
    state.SeasonGames[1][0] = CodedGame(30, 23, 20, 17, 6.5f, 0);
    // Week 3: Dallas wins at Buffalo, the favourite.
    state.SeasonGames[2][0] = CodedGame(4, 8, 10, 31, 0, 2);
    teamResults.Register(openers);
  }

  // Every window gets the fixture's state and openers, so any change it makes shows up in the
  // test.
  WindowContext Context() { return {state, openers}; }

  // Gathers every line for whole-list comparisons; an empty list gives an empty result.
  static QStringList Lines(const FastLineList* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->LineText(i);
    return lines;
  }

  TeamResultsStandIn teamResults;
};

TEST_F(StandingsWindows, ConferenceOpensOnTheNfcAndSwitchesConference) {
  SetHourglass(true);
  frmConference window(Context());
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), " NFL  Conference Standings");
  EXPECT_TRUE(window.OpNFC->isChecked());
  EXPECT_FALSE(window.ckLast3->isChecked());
  // On loading, the week shows with no padding; after a spin it gains a leading space, as in " 4"
  // below.
  EXPECT_EQ(window.lblWeek->text(), "3");
  EXPECT_EQ(window.frTeam[0]->title(), QString::fromLatin1(NFCEastHeader));
  // Each caption takes its conference colour: blue on the NFC captions, red on the AFC ones.
  EXPECT_EQ(window.frTeam[2]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // One emblem image shows per conference: the second for the NFC, the first for the AFC.
  EXPECT_TRUE(window.Image1[0]->isHidden());
  EXPECT_FALSE(window.Image1[1]->isHidden());
  for (const FastLineList* list : window.lstTeam) EXPECT_EQ(list->count(), 5);
  // Dallas: two wins, 55 = 24 + 31 scored and 30 = 20 + 10 allowed; both opponents are AFC teams,
  // so only the last record counts them.
  EXPECT_EQ(window.lstTeam[0]->LineText(0),
            "Dallas          2  0  0   55   30     0  0  0     0  0  0    2  0  0");
  // The caption's colour stays on the caption.
  EXPECT_EQ(window.lstTeam[0]->palette().color(QPalette::Text), QColor(Qt::black));

  // The spread check survives the conference switch; while it is on, the points columns show **.
  window.ckPSpread->click();
  window.OpAFC->click();
  EXPECT_EQ(window.frTeam[1]->title(), QString::fromLatin1(AFCCentralHeader));
  EXPECT_EQ(window.frTeam[1]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_FALSE(window.Image1[0]->isHidden());
  EXPECT_TRUE(window.Image1[1]->isHidden());
  EXPECT_TRUE(window.ckPSpread->isChecked());
  EXPECT_EQ(window.lstTeam[0]->LineText(3),
            "Buffalo         0  1  0   **   **     0  0  0     0  0  0    0  1  0");
  // Each line carries its team's hand-over value, one below the team number; Buffalo's is 3.
  EXPECT_EQ(window.View().ItemData(0, 3), 3);
}

TEST_F(StandingsWindows, ConferenceLastThreeWeeksFollowsTheWeek) {
  frmConference window(Context());
  // The week-3 listing, kept to compare against once the check box is on.
  const QStringList season = Lines(window.lstTeam[0]);
  window.ckLast3->click();  // week 3: the check box changes nothing
  // RangeStart counts from 0; at week 3 the last three weeks are the whole season so far.
  EXPECT_EQ(window.RangeStart(), 0);
  EXPECT_EQ(Lines(window.lstTeam[0]), season);
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.lblWeek->text(), " 4");
  EXPECT_EQ(state.CurrentWeek, 4);
  EXPECT_EQ(window.RangeStart(), 1);  // weeks 2 to 4: Dallas's week-1 game drops out
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Dallas          1  0  0");
  window.ckLast3->click();
  // Unchecking goes back to counting from the first week.
  EXPECT_EQ(window.RangeStart(), 0);
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Dallas          2  0  0");
}

TEST_F(StandingsWindows, WeekSpinnersBeepAtTheirLimitsAndChangeNothing) {
  // Weeks 1 and 21 are the spinners' limits, and each pass pushes outward past one of them.
  for (int week : {1, 21}) {
    state.CurrentWeek = week;
    const int delta = week == 1 ? -1 : +1;
    auto spin = [delta](SpinButton* spinner) {
      (delta < 0 ? spinner->DownButton() : spinner->UpButton())->click();
    };
    // All four windows share one state, so any spinner that moved would show in CurrentWeek.
    frmConference conference(Context());
    frmLeague league(Context());
    frmFavUnd favUnd(Context());
    frmWhosHot whosHot(Context());
    const QString label = QString::number(week);
    const int beeps = BeepCount();
    spin(conference.SpinButton1);
    spin(league.SpinButton1);
    spin(favUnd.SpinButton1);
    spin(whosHot.SpinButton1);
    spin(whosHot.SpinButton2);
    // Five spinners give five beeps, because who's-hot has both a start spinner and an end
    // spinner.
    EXPECT_EQ(BeepCount(), beeps + 5);
    EXPECT_EQ(state.CurrentWeek, week);
    for (QLabel* l : {conference.lblWeek, league.lblWeek, favUnd.lblWeek, whosHot.lblStWeek,
                      whosHot.lblEndWeek})
      EXPECT_EQ(l->text(), label);
    // Who's-hot opens with both its start and end at the current week.
    EXPECT_EQ(whosHot.StartWeek(), week);
    EXPECT_EQ(whosHot.EndWeek(), week);
  }
}

TEST_F(StandingsWindows, WhosHotKeepsItsOwnWeeks) {
  frmWhosHot window(Context());
  EXPECT_EQ(window.windowTitle(), " WHO'S HOT, WHO'S NOT");
  EXPECT_EQ(window.lblStWeek->text(), "3");
  // At first only week 3 counts, so Dallas stands at 1-0.
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Dallas          1  0  0");
  window.SpinButton1->DownButton()->click();
  window.SpinButton1->DownButton()->click();
  // Two steps down move the start from 3 to 1, and the label is now padded.
  EXPECT_EQ(window.lblStWeek->text(), " 1");
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Dallas          2  0  0");
  // Who's-hot keeps its weeks to itself and never writes CurrentWeek.
  EXPECT_EQ(state.CurrentWeek, 3);
  // The end before the start: nothing counted, each division in team-number order.
  window.SpinButton2->DownButton()->click();
  window.SpinButton2->DownButton()->click();
  // The end goes 3 to 2 to 1, and this third step at the limit only beeps.
  window.SpinButton2->DownButton()->click();
  // The start then moves from 1 to 2, past the end.
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(window.StartWeek(), 2);
  EXPECT_EQ(window.EndWeek(), 1);
  EXPECT_EQ(window.lstTeam[0]->LineText(0),
            "Arizona         0  0  0    0    0     0  0  0     0  0  0    0  0  0");
  // Row 1 is Dallas, carried as 7, right after Arizona in team-number order.
  EXPECT_EQ(window.View().ItemData(0, 1), 7);
  EXPECT_EQ(state.CurrentWeek, 3);
  window.show();
  Run({driver.Click("cmdHelp"),
       driver.ExpectBox("Who's Hot, Who's Not",
                        "By moving the start week button down\nyou will be able to view how "
                        "teams\nhave done in recent weeks."),
       driver.Answer(MsgResult::OK)});
}

TEST_F(StandingsWindows, LeagueOptionsChooseTheBuilder) {
  frmLeague window(Context());
  EXPECT_EQ(window.windowTitle(), "NFL League Standings");
  EXPECT_TRUE(window.OpOverall->isChecked());
  // The league caption is plain text without the other windows' record columns, and it is red for
  // the AFC.
  EXPECT_EQ(window.frTeam[3]->title(), "AFC Eastern     W  L  T   PF   PA ");
  EXPECT_EQ(window.frTeam[3]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // League lines end after PA and keep trailing spaces.
  EXPECT_EQ(window.lstTeam[0]->LineText(0), "Dallas          2  0  0   55   30    ");
  EXPECT_EQ(window.lstTeam[3]->LineText(3), "Buffalo         0  1  0   10   31    ");
  // Home only: Dallas beat Miami 24-20 and Washington beat Philadelphia 20-17.
  window.OpHome->click();
  EXPECT_EQ(window.lstTeam[0]->LineText(0), "Dallas          1  0  0   24   20    ");
  EXPECT_EQ(window.lstTeam[0]->LineText(1), "Washington      1  0  0   20   17    ");
  window.ckPSpread->click();
  // Road games with the spread on: Dallas won at Buffalo and Philadelphia lost at Washington.
  window.OpRoad->click();
  EXPECT_EQ(window.lstTeam[0]->LineText(0), "Dallas          1  0  0   **   **    ");
  EXPECT_EQ(window.lstTeam[0]->LineText(4), "Philadelphia    0  1  0   **   **    ");
  // Philadelphia's line carries 22 as its hand-over value.
  EXPECT_EQ(window.View().ItemData(0, 4), 22);
  window.ckLast3->click();  // week 3: the same weeks
  EXPECT_EQ(window.lstTeam[0]->LineText(0), "Dallas          1  0  0   **   **    ");
  // Last 3 Weeks leaves the Home/Road/Overall choice as it was.
  EXPECT_TRUE(window.OpRoad->isChecked());
}

TEST_F(StandingsWindows, FavUndLoadsThroughItsOptionsAndChainsItsHandlers) {
  SetHourglass(true);
  frmFavUnd window(Context());
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), " NFL  Favorite/Underdog  Standings");
  EXPECT_TRUE(window.OpFav->isChecked());
  EXPECT_TRUE(window.OpNFC->isChecked());
  EXPECT_TRUE(window.OpOverall->isChecked());
  EXPECT_EQ(window.frTeam[0]->title(), QString::fromLatin1(NFCEastHeader));
  // Dallas favoured and covered, Philadelphia favoured and failed; wins alone decide.
  EXPECT_EQ(Lines(window.lstTeam[0]),
            (QStringList{"Dallas          1  0  0   **   **     0  0  0     0  0  0    1  0  0",
                         "Arizona         0  0  0   **   **     0  0  0     0  0  0    0  0  0",
                         "NY Giants       0  0  0   **   **     0  0  0     0  0  0    0  0  0",
                         "Philadelphia    0  1  0   **   **     0  1  0     0  1  0    0  0  0",
                         "Washington      0  0  0   **   **     0  0  0     0  0  0    0  0  0"}));
  window.OpUnd->click();  // Dallas the underdog at Buffalo, Washington at home
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Dallas          1  0  0");
  EXPECT_EQ(window.lstTeam[0]->LineText(1).left(23), "Washington      1  0  0");
  // Home narrows the underdogs to Washington's home win.
  window.OpHome->click();
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Washington      1  0  0");
  window.OpAFC->click();  // the same role and location, the other conference
  EXPECT_EQ(window.frTeam[0]->title(), QString::fromLatin1(AFCEastHeader));
  EXPECT_FALSE(window.Image1[0]->isHidden());
  EXPECT_TRUE(window.OpUnd->isChecked());
  EXPECT_TRUE(window.OpHome->isChecked());
  // Buffalo was the favourite, so as a home underdog it has no games.
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Buffalo         0  0  0");
  window.OpFav->click();
  // As the favourite, Buffalo's home loss to Dallas shows.
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Buffalo         0  1  0");
  // Last 3 Weeks at week 4 counts weeks 2 to 4: Dallas's week-1 game drops out.
  window.SpinButton1->UpButton()->click();
  EXPECT_EQ(state.CurrentWeek, 4);
  window.OpNFC->click();
  window.OpOverall->click();
  // Overall favourites in weeks 1..4: Dallas has its week-1 cover.
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Dallas          1  0  0");
  window.ckLast3->click();
  // A start index of 1 means weeks 2 to 4.
  EXPECT_EQ(window.FavUndStart(), 1);
  // Without week 1 Dallas has no favourite games; ties on wins fall back to team-number order, so
  // Arizona leads.
  EXPECT_EQ(window.lstTeam[0]->LineText(0).left(23), "Arizona         0  0  0");
  EXPECT_EQ(window.lstTeam[0]->LineText(3).left(23), "Philadelphia    0  1  0");
}

TEST_F(StandingsWindows, DoubleClickOpensTheTeamOfTheLine) {
  frmLeague window(Context());
  window.show();
  Run({driver.DoubleClick("lstTeam(3)", test::ItemRef{3, {}})});  // Buffalo, 0-1 in AFC East
  EXPECT_EQ(teamResults.opened, 1);
  EXPECT_EQ(teamResults.selected, 3);
  // The hourglass was on when the team window opened and is off once it returns.
  EXPECT_TRUE(teamResults.hourglass);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(state.SelectedTeam, 0);
}

// The same behaviours in each of the four windows.
struct AnyWindow {
  // Used only to label failure messages.
  const char* name;
  std::function<std::unique_ptr<QDialog>(const WindowContext&)> make;
  // The file name this window's text output writes.
  const char* textFile;
};

// Fresh factories, so each loop makes a new window on the same state.
std::vector<AnyWindow> FourWindows() {
  return {
      {"frmConference", [](const WindowContext& c) { return std::make_unique<frmConference>(c); },
       "Conf3.txt"},
      {"frmWhosHot", [](const WindowContext& c) { return std::make_unique<frmWhosHot>(c); },
       "WhosHot.txt"},
      {"frmLeague", [](const WindowContext& c) { return std::make_unique<frmLeague>(c); },
       "League3.txt"},
      {"frmFavUnd", [](const WindowContext& c) { return std::make_unique<frmFavUnd>(c); },
       "FavUnd3.txt"},
  };
}

TEST_F(StandingsWindows, DoubleClickOnNoLineOpensNothing) {
  for (const AnyWindow& w : FourWindows()) {
    const auto window = w.make(Context());
    window->show();
    // A double-click with no item target hits no line, so each window must open nothing and leave
    // the pointer normal.
    Run({driver.DoubleClick("lstTeam(1)", std::nullopt)});
    EXPECT_EQ(teamResults.opened, 0) << w.name;
    EXPECT_FALSE(IsHourglass()) << w.name;
  }
}

TEST_F(StandingsWindows, PrinterFailingOnPageTwoAbandonsTheJob) {
  // Set once, so every window's job fails on its second page.
  device->FailOnPage(2, "The printer did not accept the page");
  for (const AnyWindow& w : FourWindows()) {
    // Cleared for each window, so the checks see only that window's job.
    device->Clear();
    const auto window = w.make(Context());
    window->show();
    std::vector<test::Step> steps = Print(1, 2);
    steps.push_back(driver.ExpectBox("Unable To Print, Please Check Your Printer",
                                     "The printer did not accept the page"));
    steps.push_back(driver.Answer(MsgResult::OK));
    Run(steps);
    ASSERT_FALSE(device->Lines().empty()) << w.name;
    // The last recorded call is an abort and no end was recorded, so the failed job is abandoned,
    // not finished.
    EXPECT_EQ(device->Lines().back(), "abort") << w.name;
    EXPECT_EQ(std::count(device->Lines().begin(), device->Lines().end(), "end"), 0) << w.name;
  }
}

TEST_F(StandingsWindows, AFailedWriteShowsItsBoxAndNoConfirmation) {
  fs::create_directory(folder / "TxtFiles");
  for (const AnyWindow& w : FourWindows()) {
    const fs::path blocked = folder / "TxtFiles" / w.textFile;
    // A folder where the text file belongs makes the write fail.
    fs::create_directories(blocked / "inside");
    const auto window = w.make(Context());
    window->show();
    std::vector<test::Step> steps = Print(0);
    steps.push_back(driver.Do([&] {
      const MessageRequest* box = driver.PendingBox();
      ASSERT_NE(box, nullptr) << w.name;
      EXPECT_NE(box->Text.indexOf(QString::fromLatin1(w.textFile)), -1) << w.name;
      // The box names the file but is not the "created" confirmation.
      EXPECT_EQ(box->Text.indexOf("created"), -1) << w.name;
    }));
    steps.push_back(driver.Answer(MsgResult::OK));
    Run(steps);
  }
}

TEST_F(StandingsWindows, TextFileAndClipboardHoldBothConferencesWhileTheAfcIsShown) {
  frmConference window(Context());
  // Only the AFC is on screen while both outputs are written.
  window.OpAFC->click();
  window.show();
  std::vector<test::Step> steps = Print(0);
  steps.push_back(
      driver.ExpectBox("NFL Conference Text File", "A text file named Conf3.txt was created."));
  steps.push_back(driver.Answer(MsgResult::OK));
  for (auto& s : Print(2)) steps.push_back(s);
  steps.push_back(driver.ExpectBox("NFL Conference Standings",
                                   "The NFL Conference Standings are on the clipboard"));
  steps.push_back(driver.Answer(MsgResult::OK));
  Run(steps);
  const std::string text = folder.Read("Conf3.txt");
  EXPECT_EQ(
      text.rfind("NFL Standings: Week 3\r\nOverall   Regular Standings\r\n\r\nNFC Eastern", 0), 0u);
  EXPECT_NE(text.find("\r\nDallas          2  0  0"), std::string::npos);
  EXPECT_NE(text.find("\r\nBuffalo         0  1  0"), std::string::npos);
  // The clipboard gets exactly the text written to the file.
  EXPECT_EQ(FromQString(ClipboardText()), text);
}

}  // namespace
}  // namespace quarvell
