/*
 * Tests the main window: which menu items are enabled, what each item opens or refuses, season
 * switching, background painting, and what loading and closing do to settings and other windows.
 * The fixture writes two season files and loads them into `state` before any window exists.
 * Register installs an opener that only records the window's name and whether the hourglass was
 * on, then turns it off so each opening is judged on its own. Open builds frmMain on `state` and
 * `openers`, then calls Load before show, so registrations must happen before Open for items to be
 * enabled.
 */
#include "shell/ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>

#include "data/program_state.h"
#include "data/season_file.h"
#include "data/settings.h"
#include "platform/qt/pointer_and_sound.h"
#include "shell/ui/background_dialog.h"
#include "support/window_test.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"

namespace quarvell {
namespace {

using test::StepResult;
using test::WindowDriver;

class MainWindowTest : public test::WindowTest {
 protected:
  MainWindowTest() : WindowTest(ProgramState{}) {}

  void SetUp() override {
    folder.Write("1995.NFL", test::ShippedFile("1995.NFL"));
    folder.Write("1997.NFL", test::ShippedFile("1997.NFL"));
    LoadDataFiles(state, folder.path());
  }

  // A stand-in window that only notes that it was opened, and whether the pointer was the
  // hourglass then.
  void Register(const std::string& name) {
    openers.Register(name, [this, name](const WindowContext&, QWidget*) {
      opened.push_back(name);
      hourglassWhenOpened.push_back(IsHourglass());
      SetHourglass(false);
    });
  }

  frmMain& Open() {
    // Assigning a new window destroys any earlier one held by the fixture.
    main = std::make_unique<frmMain>(state, openers);
    main->Load();
    main->show();
    return *main;
  }

  bool ItemEnabled(const QStringList& captions) {
    QString why;
    QAction* item = driver.FindMenuItem(captions, &why);
    // A missing item fails the test with the finder's reason and counts as disabled, so the
    // caller's check fails too instead of using a null pointer.
    EXPECT_TRUE(item) << why.toStdString();
    return item && item->isEnabled();
  }

  std::unique_ptr<frmMain> main;
  std::vector<std::string> opened;
  std::vector<bool> hourglassWhenOpened;
};

// x and y are fractions from 0 to 1 of the picture, so 1.0 hits the last row or column; on a
// 640-wide picture x = 0.5 gives column 319.
QColor PixelAt(const frmMain& window, double x, double y) {
  const QImage image = window.Canvas->Picture().toImage();
  return image.pixelColor(static_cast<int>(x * (image.width() - 1)),
                          static_cast<int>(y * (image.height() - 1)));
}

// Items for windows with a registered opener are enabled and unregistered ones are greyed, while
// the items listed below stay enabled without any registration.
TEST_F(MainWindowTest, ItemsAreEnabledOnceTheirWindowIsRegistered) {
  Register("frmPoolStn");
  Register("PrinterSetup");
  Open();
  EXPECT_TRUE(ItemEnabled({"Pool Displays", "Pool Standings"}));
  EXPECT_TRUE(ItemEnabled({"Options", "Printer Setup"}));
  EXPECT_FALSE(ItemEnabled({"Pool Displays", "Player Matrix"}));
  EXPECT_FALSE(ItemEnabled({"Edits", "NFL Teams"}));
  EXPECT_FALSE(ItemEnabled({"Reports", "Pick Sheets", "TopTen"}));
  EXPECT_FALSE(ItemEnabled({"Help", "Quick Tour"}));
  for (const QStringList& always : {QStringList{"Season", "NFL 1995"},
                                    {"Season", "NFL Current"},
                                    {"Tools", "Clipboard"},
                                    {"Options", "Backup Data Files to Drive A:"},
                                    {"Help", "Contents"},
                                    {"Help", "Exit"}})
    EXPECT_TRUE(ItemEnabled(always)) << always.join(" > ").toStdString();
  // Captions keep their access keys and blanks.
  QString why;
  // The search caption leaves out the '&' access key, while the item's own text keeps it and the
  // trailing blank.
  EXPECT_EQ(driver.FindMenuItem({"Reports", "Sport Box "}, &why)->text(), "&Sport Box ");
  EXPECT_EQ(driver.FindMenuItem({"NFL Displays", "NFL Marquee"}, &why)->text(), "NFL Marque&e");
}

TEST_F(MainWindowTest, GuardedItemsRefuseWithTheirBoxesAndOpenOtherwise) {
  struct Case {
    QStringList captions;
    std::string window;
    QString secondLine;
  } cases[] = {
      {{"Edits", "Pool Selections"}, "frmPicks", "to enter player selections. "},
      {{"Pool Displays", "Player StatPak"}, "frmStats", "to use the Player Statpak. "},
      {{"Pool Displays", "The Player Analyst"}, "frmPAnalyze", "to use the Player Analyst. "},
      {{"Pool Displays", "Player Graphs"}, "frmPGraph", "to view Player Graphs. "},
      {{"Pool Displays", "The Pool Room"}, "frmPoolRoom", "to enter the Pool Room. "},
      {{"Pool Displays", "The Pool Analyst"}, "frmOddEnd", "to use the Pool Analyst. "},
      {{"Pool Displays", "The Pool Experts"}, "frmExpert", "to view the Pool Experts. "},
  };
  // With an empty pool each guarded item shows the players box and opens nothing; Pool Standings
  // then opens with no check.
  for (const Case& c : cases) Register(c.window);
  Register("frmPoolStn");
  Open();
  std::vector<test::Step> steps;
  for (const Case& c : cases) {
    steps.push_back(driver.Menu(c.captions));
    steps.push_back(
        driver.ExpectBox("Insufficient # of Players",
                         "You need to have at least one player in pool\n" + c.secondLine));
    steps.push_back(driver.Answer(MsgResult::OK));
  }
  steps.push_back(driver.Menu({"Pool Displays", "Pool Standings"}));  // no precondition
  Run(steps);
  EXPECT_EQ(opened, std::vector<std::string>{"frmPoolStn"});

  opened.clear();
  // With two players and week 4 set, every guarded item opens, each with the hourglass on at that
  // moment.
  state.PoolPlayers.resize(2);
  state.CurrentWeek = 4;
  steps.clear();
  for (const Case& c : cases) steps.push_back(driver.Menu(c.captions));
  Run(steps);
  ASSERT_EQ(opened.size(), std::size(cases));
  for (std::size_t i = 0; i < opened.size(); ++i) {
    EXPECT_EQ(opened[i], cases[i].window);
    EXPECT_TRUE(hourglassWhenOpened[i]) << opened[i];
  }
}

TEST_F(MainWindowTest, SportBoxSheetAndQuickTourOpenWithoutTheHourglass) {
  Register("frmSBPrint");
  Register("QuickTour");
  Register("frmAbout");
  Open();
  Run({driver.Menu({"Reports", "Sport Box "}), driver.Menu({"Help", "Quick Tour"}),
       driver.Menu({"Help", "About"})});
  EXPECT_EQ(opened, (std::vector<std::string>{"frmSBPrint", "QuickTour", "frmAbout"}));
  // Sport Box and Quick Tour open without the hourglass, while About opens with it.
  EXPECT_EQ(hourglassWhenOpened, (std::vector<bool>{false, false, true}));
}

TEST_F(MainWindowTest, APastSeasonGreysTheSpreadsEditorAndRefusesPicks) {
  Register("frmSpreads");
  Register("frmPicks");
  Open();
  state.PoolPlayers.resize(1);
  // Each season switch shows a box answered OK; with the past season open the point-spreads item
  // is greyed and picks are refused, and switching back enables spreads and lets picks open.
  Run({driver.Menu({"Season", "NFL 1995"}), driver.Answer(MsgResult::OK),
       driver.ExpectMenu({"Edits", "NFL Point Spreads"}, false),
       driver.Menu({"Edits", "Pool Selections"}),
       driver.ExpectBox(
           "Incorrect NFL Season",
           "You need to have the 1997 NFL season opened\nto enter player selections. "),
       driver.Answer(MsgResult::OK), driver.Menu({"Season", "NFL Current"}),
       driver.Answer(MsgResult::OK), driver.ExpectMenu({"Edits", "NFL Point Spreads"}, true),
       driver.Menu({"Edits", "Pool Selections"})});
  EXPECT_EQ(opened, std::vector<std::string>{"frmPicks"});
}

TEST_F(MainWindowTest, TheScheduleEditorsCloseReadsTheCurrentSeasonAgain) {
  // The recording editor changes the first game in memory; after it returns, the current season is
  // read again from its file, undoing the change, while with a past season open the change stays.
  openers.Register(windows::frmSchedule, [](const WindowContext& c, QWidget*) {
    c.State.SeasonGames[0][0].HomeTeam = 99;
  });
  Open();
  const SeasonGames fromFile = state.SeasonGames;
  Run({driver.Menu({"Edits", "NFL Schedule"})});
  EXPECT_EQ(state.SeasonGames, fromFile);
  // With a past season open the edit stays in memory.
  Run({driver.Menu({"Season", "NFL 1995"}), driver.Answer(MsgResult::OK),
       driver.Menu({"Edits", "NFL Schedule"})});
  EXPECT_EQ(state.SeasonGames[0][0].HomeTeam, 99);
}

TEST_F(MainWindowTest, PaintsTheSchemeAndRepaintsAfterASave) {
  openers.RegisterDialog<frmBgColor>("frmBgColor");
  frmMain& window = Open();
  // Scheme 1 fades from blue at the top to black at the bottom.
  EXPECT_GT(PixelAt(window, 0.5, 0.0).blue(), 250);
  EXPECT_LT(PixelAt(window, 0.5, 1.0).blue(), 5);
  EXPECT_EQ(window.Label1[0]->palette().color(QPalette::WindowText), QColor(0, 0, 255));

  // Option index 9 sets scheme 10, so the scheme number is the option index plus one; Cancel keeps
  // the chosen scheme in the state but does not repaint.
  Run({driver.Menu({"Options", "Background Colors"}), driver.Click("OpColor(9)"),
       driver.Click("cmdCancel")});
  EXPECT_EQ(state.ColorScheme, 10);
  EXPECT_GT(PixelAt(window, 0.5, 0.0).blue(), 250);  // Cancel does not repaint

  // Option 3 saves scheme 4, painted dark green, with labels in green tones and the settings file
  // holding "4".
  Run({driver.Menu({"Options", "Background Colors"}), driver.Click("OpColor(3)"),
       driver.Click("cmdSave")});
  EXPECT_EQ(PixelAt(window, 0.3, 0.2), QColor(0, 64, 0));
  EXPECT_EQ(window.Label1[1]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_EQ(window.Label1[0]->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  EXPECT_EQ(ReadSetting(state.IniFile, "Colors", "Color", "", 5), "4");

  // The gradient schemes paint a blend, and a scheme out of range paints nothing.
  state.ColorScheme = 10;
  window.PaintBackground();
  EXPECT_NE(PixelAt(window, 0.02, 0.5), PixelAt(window, 0.6, 0.5));
  state.ColorScheme = 13;
  const QImage before = window.Canvas->Picture().toImage();
  window.PaintBackground();
  EXPECT_EQ(window.Canvas->Picture().toImage(), before);
}

// A failed save is reported and the dialog stays open, its scheme chosen; Cancel then closes
// it without a repaint, as after any Cancel.
TEST_F(MainWindowTest, ASaveThatFailsIsReportedAndTheDialogStaysOpen) {
  openers.RegisterDialog<frmBgColor>("frmBgColor");
  frmMain& window = Open();
  folder.Write("Vorn97.ini", "[Colors]\r\nColor=2\r\n");
  // A read-only settings file makes the save fail, yet option 4 has already set scheme 5 in the
  // state and the file keeps its old content.
  std::filesystem::permissions(folder / "Vorn97.ini", std::filesystem::perms::owner_read);
  Run({driver.Menu({"Options", "Background Colors"}), driver.Click("OpColor(4)"),
       driver.Click("cmdSave"),
       driver.ExpectBox("Unable to Save", "Cannot write \"Vorn97.ini\": Permission denied"),
       driver.Answer(MsgResult::OK), driver.ExpectChecked("OpColor(4)", true),
       driver.Click("cmdCancel")});
  EXPECT_EQ(folder.Read("Vorn97.ini"), "[Colors]\r\nColor=2\r\n");
  EXPECT_EQ(state.ColorScheme, 5);
  EXPECT_GT(PixelAt(window, 0.5, 0.0).blue(), 250);  // scheme 1 still painted
}

TEST_F(MainWindowTest, ClosingSavesTheWeekAndClosesTheOtherWindows) {
  Open();
  state.CurrentWeek = 7;
  bool unloaded = false;
  QObject::connect(main.get(), &frmMain::unloaded, [&] { unloaded = true; });
  // Closing the main window fires `unloaded`, writes the current week to the settings file and
  // hides every top-level window, including the clipboard viewer opened first.
  Run({driver.Menu({"Tools", "Clipboard"}), driver.ExpectTitle("Clipboard Viewer"),
       WindowDriver::Do([&] { main->close(); })});
  EXPECT_TRUE(unloaded);
  EXPECT_EQ(ReadSetting(state.IniFile, "Quarvell", "CurrentWeek", "", 5), "7");
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(MainWindowTest, LoadReadsTheSettingsAndMakesTheOutputFolders) {
  // Load reads the week and team name 12 written here, resets the selected team to 0, turns off
  // the hourglass and creates both output folders.
  ASSERT_TRUE(WriteSetting(state.IniFile, "Quarvell", "CurrentWeek", "12"));
  ASSERT_TRUE(WriteSetting(state.IniFile, "Team Names", "12", "Titans"));
  state.SelectedTeam = 5;
  Open();
  EXPECT_EQ(state.CurrentWeek, 12);
  EXPECT_EQ(state.TeamNames[12], "Titans");
  EXPECT_EQ(state.SelectedTeam, 0);
  EXPECT_FALSE(IsHourglass());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "TxtFiles"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Webpages"));
  EXPECT_EQ(main->windowTitle(), "Brellmont Office Football Pools ");
  // The title keeps its trailing blank, and the marquee's display surface stays hidden.
  EXPECT_TRUE(main->PicDisplay->isHidden());
}

TEST_F(MainWindowTest, TheMarqueeObjectStaysHiddenAndIsStoppedAfterTheWeekIsSaved) {
  Open();
  // The marquee is built on the hidden display surface with its lamp colour, effect 3 and message,
  // yet never ticks, so processing events starts no run.
  MarqoElectronicDisplay* marquee = main->Marquee();
  ASSERT_NE(marquee, nullptr);
  EXPECT_EQ(marquee->DisplaySurface(), main->PicDisplay);
  EXPECT_EQ(marquee->Panel().LampColor(), 0xFFFF);
  EXPECT_EQ(marquee->Panel().EffectCode(), 3);
  EXPECT_EQ(marquee->Panel().MessageText(), "Marqo Electronic Message");
  // Never visible, and its clock never runs.
  EXPECT_FALSE(main->PicDisplay->isVisible());
  EXPECT_FALSE(marquee->Ticking());
  QCoreApplication::processEvents();
  EXPECT_EQ(marquee->Panel().RunsStarted(), 0);

  state.CurrentWeek = 9;
  QPointer<MarqoElectronicDisplay> watch(marquee);
  std::string weekWhenStopped;
  // Reading the week when `stopped` fires shows the week is saved before the marquee stops; after
  // closing the window drops its pointer and deferred deletion destroys the object.
  QObject::connect(marquee, &MarqoElectronicDisplay::stopped, [&] {
    weekWhenStopped = ReadSetting(state.IniFile, "Quarvell", "CurrentWeek", "", 5);
  });
  main->close();
  EXPECT_EQ(weekWhenStopped, "9");
  EXPECT_EQ(main->Marquee(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
}

}  // namespace
}  // namespace quarvell
