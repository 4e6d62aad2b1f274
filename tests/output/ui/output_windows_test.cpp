// The destination dialogs, the print path and its writers, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "output/ui/analyst_destination_window.h"
#include "output/ui/copies_window.h"
#include "output/ui/output_destination_window.h"
#include "output/ui/pool_home_page_output.h"
#include "output/ui/report_writers.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/web_viewer.h"
#include "support/platform_guards.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_test.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

using test::ItemRef;
using test::Step;
using test::WindowDriver;

// Fixture for the destination dialogs and the print path, built on an empty ProgramState with a
// web title and colour set.
class OutputWindows : public test::WindowTest {
 protected:
  OutputWindows() : WindowTest(ProgramState{}) {
    state.WebTitle = "Acme Pool";
    state.WebColor = "WB";
  }

  // The steps that choose a destination in the open frmPNFLResults and press OK.
  std::vector<Step> Choose(int option, int copies = 0, bool onePerPlayer = false) {
    // Options are indexed as these tests use them: 0 text file, 1 printer, 2 clipboard, 3 web
    // page. One Per Player is checked before any spin, and each spin step moves the copies bar up
    // by one.
    std::vector<Step> steps = {driver.Check(QStringLiteral("OpOutput(%1)").arg(option), true)};
    if (onePerPlayer) steps.push_back(driver.Check("CkNum", true));
    for (int i = 0; i < copies; ++i) steps.push_back(driver.Spin("hsbNumCopies", true));
    steps.push_back(driver.Click("cmdOK"));
    return steps;
  }

  // The display's Print button, then the destination chosen, then `after`.
  void Output(std::vector<Step> choice, std::vector<Step> after = {}) {
    // OutputReport is started as an Act step so the choice steps can work the dialog it opens; the
    // steps in after then check and answer the box the chosen output shows.
    std::vector<Step> steps = {driver.Act([this] { OutputReport(state, nullptr, Display()); })};
    steps.insert(steps.end(), choice.begin(), choice.end());
    steps.insert(steps.end(), after.begin(), after.end());
    Run(steps);
  }

  // Only the number of players matters here; resize fills the list with default players.
  void AddPlayers(int count) { state.PoolPlayers.resize(static_cast<std::size_t>(count)); }

  // A display with a three-line report offering every destination.
  ReportOutputs Display() {
    ReportOutputs outputs;
    // Each destination is a lambda, so its content is built only when that output calls it.
    outputs.TextFile = [] {
      return TextFileOutput{"Report 7.txt", {"Title", "", "line one"}, "Report Text File", ""};
    };
    outputs.Clipboard = [] {
      return ClipboardOutput{"Title\r\nline one\r\n", "Report is now on the Clipboard", "Report"};
    };
    outputs.Printer = [] {
      PrinterReport report;
      report.TitleLines = {"Title"};
      report.AddBodyLine("line one").AddBodyLine("line two").AddBodyLine("line three");
      return PrinterOutput{PrintCopyOf(report)};
    };
    outputs.WebPage = [] {
      WebPage page{WebPageKind::Points};
      page.Add("Title").AddHeading("line one");
      return WebPageOutput{page, "", "NFL Statistics Web Page", ""};
    };
    return outputs;
  }

  // A job logs begin for its first page and page for each later one, so counting both gives the
  // pages printed. The three-line report fits on one page, so pages equal copies.
  int PagesPrinted() const {
    int pages = 0;
    for (const auto& line : device->Lines())
      if (line.rfind("begin", 0) == 0 || line.rfind("page", 0) == 0) ++pages;
    return pages;
  }
};

// --- frmPNFLResults ---------------------------------------------------------------------

TEST_F(OutputWindows, DestinationDialogOpensWithNoOptionAndCopiesShown) {
  frmPNFLResults dialog(state);
  // exec runs the dialog's own loop, so it is started as an Act step, and the Do step inspects the
  // dialog while it is open.
  Run({driver.Act([&] { dialog.exec(); }), WindowDriver::Do([&] {
         for (auto* option : dialog.OpOutput) EXPECT_FALSE(option->isChecked());
         for (QWidget* w :
              {static_cast<QWidget*>(dialog.CkNum), static_cast<QWidget*>(dialog.lblNumCopies),
               static_cast<QWidget*>(dialog.hsbNumCopies), static_cast<QWidget*>(dialog.lblNum)})
           EXPECT_TRUE(w->isVisible());
       }),
       driver.ExpectText("lblNumCopies", "0"), driver.ExpectText("OpOutput(3)", "Web Page"),
       driver.ExpectText("lblNum", "Select # of Copies If Printing"),
       driver.ExpectText("SSFrame3", "Send Output To:"),
       // OK with no option does nothing and stays open.
       driver.Click("cmdOK"), WindowDriver::Do([&] {
         // OK without a chosen option keeps the dialog open and records no destination.
         EXPECT_TRUE(dialog.isVisible());
         EXPECT_EQ(dialog.Destination(), OutputDestination::None);
       }),
       driver.Click("cmdCancel")});
}

TEST_F(OutputWindows, DestinationOptionsShowAndHideTheCopiesControls) {
  frmPNFLResults dialog(state);
  // Checks that the four copy controls are all visible or all hidden together.
  auto copiesShown = [&](bool shown) {
    return WindowDriver::Do([&dialog, shown] {
      for (QWidget* w :
           {static_cast<QWidget*>(dialog.CkNum), static_cast<QWidget*>(dialog.lblNumCopies),
            static_cast<QWidget*>(dialog.hsbNumCopies), static_cast<QWidget*>(dialog.lblNum)})
        EXPECT_EQ(w->isVisible(), shown) << w->objectName().toStdString();
    });
  };
  // Checking One Per Player hides the count, the bar and the caption, and it sets
  // state.OnePerPlayer before OK is pressed.
  std::vector<Step> steps = {driver.Act([&] { dialog.exec(); }),
                             // One Per Player: the count, bar and caption go.
                             driver.Check("OpOutput(1)", true), driver.Check("CkNum", true),
                             driver.ExpectText("lblNumCopies", ""), WindowDriver::Do([&] {
                               EXPECT_FALSE(dialog.hsbNumCopies->isVisible());
                               EXPECT_FALSE(dialog.lblNum->isVisible());
                               EXPECT_TRUE(state.OnePerPlayer);
                             })};
  // Each option other than the printer hides the copy controls, and the printer shows them again,
  // whichever option came before.
  for (int option : {0, 2, 3}) {
    steps.push_back(driver.Check(QStringLiteral("OpOutput(%1)").arg(option), true));
    steps.push_back(copiesShown(false));
    steps.push_back(driver.Check("OpOutput(1)", true));
    steps.push_back(copiesShown(true));
  }
  // One Per Player is still checked with the bar shown again: the first step shows a count,
  // the next one turns One Per Player off. Checking and unchecking brings the count back at 0.
  for (Step step :
       {driver.Spin("hsbNumCopies", true), driver.ExpectChecked("CkNum", true),
        driver.ExpectText("lblNumCopies", "1"), driver.Spin("hsbNumCopies", true),
        driver.ExpectChecked("CkNum", false),
        WindowDriver::Do([&] { EXPECT_FALSE(state.OnePerPlayer); }), driver.Check("CkNum", true),
        WindowDriver::Do([&] { EXPECT_TRUE(state.OnePerPlayer); }), driver.Check("CkNum", false),
        driver.ExpectText("lblNumCopies", "0"), copiesShown(true), WindowDriver::Do([&] {
          // After One Per Player is checked and then cleared, the bar is back at 0 and the flag is
          // off.
          EXPECT_EQ(dialog.hsbNumCopies->value(), 0);
          EXPECT_FALSE(state.OnePerPlayer);
        }),
        driver.Click("cmdCancel")})
    steps.push_back(step);
  Run(steps);
}

TEST_F(OutputWindows, DraggingShowsTheCountAndLettingGoChangesIt) {
  frmPNFLResults dialog(state);
  dialog.show();
  dialog.OpOutput[1]->click();
  // While the slider is held down the label follows its position, 7, before the value changes;
  // letting go commits 7.
  dialog.hsbNumCopies->setSliderDown(true);
  dialog.hsbNumCopies->setSliderPosition(7);
  EXPECT_EQ(dialog.lblNumCopies->text(), "7");
  dialog.hsbNumCopies->setSliderDown(false);
  EXPECT_EQ(dialog.hsbNumCopies->value(), 7);
  // A page step adds 5 to 7, which gives 12.
  dialog.hsbNumCopies->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(dialog.lblNumCopies->text(), "12");
  // OK commits the printer destination with 12 copies and One Per Player off.
  Run({driver.Click("cmdOK")});
  EXPECT_EQ(dialog.Destination(), OutputDestination::Printer);
  EXPECT_EQ(state.NumCopies, 12);
  EXPECT_FALSE(state.OnePerPlayer);
}

TEST_F(OutputWindows, PrinterWithoutCopiesAsksForTheNumber) {
  frmPNFLResults dialog(state);
  // The printer is chosen with a count of 0, so OK shows the Incomplete Data box. After it, the
  // printer option is still checked and the dialog is still open with no destination.
  Run({driver.Act([&] { dialog.exec(); }), driver.Check("OpOutput(1)", true), driver.Click("cmdOK"),
       driver.ExpectBox("Incomplete Data", "You need to specify the number\nof copies to print"),
       driver.Answer(MsgResult::OK), driver.ExpectChecked("OpOutput(1)", true),
       WindowDriver::Do([&] {
         EXPECT_TRUE(dialog.isVisible());
         EXPECT_EQ(dialog.Destination(), OutputDestination::None);
       }),
       driver.Click("cmdCancel")});
}

TEST_F(OutputWindows, CancelChoosesNothingAndClearsOnePerPlayer) {
  // The test starts with One Per Player on and 3 copies stored. Cancel clears One Per Player but
  // does not keep the two spins, so NumCopies stays 3.
  state.OnePerPlayer = true;
  state.NumCopies = 3;
  frmPNFLResults dialog(state);
  dialog.show();
  Run({driver.Check("OpOutput(1)", true), driver.Spin("hsbNumCopies", true),
       driver.Spin("hsbNumCopies", true), driver.Click("cmdCancel")});
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(state.OnePerPlayer);
  EXPECT_EQ(dialog.Destination(), OutputDestination::None);
  EXPECT_EQ(state.NumCopies, 3);
}

// --- the print path -------------------------------------------------------------------

TEST_F(OutputWindows, OnePerPlayerWithNoPlayersPrintsNothing) {
  // With One Per Player the copies follow the pool size, as CopiesToPrint shows, so with no
  // players no job is opened; the flag stays on and NumCopies stays 0.
  Output(Choose(1, 0, true));
  EXPECT_TRUE(device->Lines().empty());
  EXPECT_TRUE(state.OnePerPlayer);
  EXPECT_EQ(state.NumCopies, 0);
}

TEST_F(OutputWindows, OnePerPlayerThenACountOfOnePrintsOneCopy) {
  // Three players give three pages. The second run spins to one copy, and afterwards One Per
  // Player is off and 1 is stored.
  AddPlayers(3);
  Output(Choose(1, 0, true));
  EXPECT_EQ(PagesPrinted(), 3);
  device->Clear();
  Output(Choose(1, 1));
  EXPECT_EQ(PagesPrinted(), 1);
  EXPECT_FALSE(state.OnePerPlayer);
  EXPECT_EQ(state.NumCopies, 1);
}

TEST_F(OutputWindows, PrinterFailureShowsItsTextAndAbandons) {
  // The job fails at its start: the box shows the device's text, and answering it leaves no job
  // started.
  device->FailOnBegin("No printer is available");
  Output(Choose(1, 2),
         {driver.ExpectBox("Unable To Print, Please Check Your Printer", "No printer is available"),
          driver.Answer(MsgResult::OK)});
  EXPECT_FALSE(state.Printer.JobStarted());
}

TEST_F(OutputWindows, TextFileGoesIntoTxtFilesOrTheProgramFolder) {
  // Without TxtFiles the file goes into the program folder with each line ending in CRLF; once
  // TxtFiles exists, the same name is written there.
  Output(Choose(0),
         {driver.ExpectBox("Report Text File", "A text file named Report 7.txt was created."),
          driver.Answer(MsgResult::OK)});
  EXPECT_EQ(folder.Read("Report 7.txt"), "Title\r\n\r\nline one\r\n");

  fs::create_directory(folder / "TxtFiles");
  Output(Choose(0),
         {driver.ExpectBox("Report Text File", "A text file named Report 7.txt was created."),
          driver.Answer(MsgResult::OK)});
  EXPECT_EQ(folder.Read("TxtFiles/Report 7.txt"), "Title\r\n\r\nline one\r\n");
}

TEST_F(OutputWindows, UnwritableFolderShowsTheFailureAndNoConfirmation) {
  // Both output subfolders exist but are read-only, so each writer's target folder is there but
  // cannot take a new file.
  for (const char* sub : {"TxtFiles", "Webpages"}) {
    fs::create_directory(folder / sub);
    fs::permissions(folder / sub, fs::perms::owner_read | fs::perms::owner_exec);
  }
  // The failure box names the file; no "was created" box follows it.
  auto checkFailure = [this](const char* file) {
    // This is a polled step: NotYet makes the driver try again until a box is open. Any box that
    // is not the Exclamation "Unable to Save" box naming the file, or that says created, fails the
    // step.
    return [this, file]() -> test::StepResult {
      const MessageRequest* box = driver.PendingBox();
      if (!box) return test::StepResult::NotYet("no box yet");
      if (box->Title != "Unable to Save" || box->Icon != MsgIcon::Exclamation ||
          !box->Text.contains(file) || box->Text.contains("created"))
        return test::StepResult::Failed(
            QStringLiteral("unexpected box: %1 %2").arg(box->Title, box->Text));
      return test::StepResult::Ok();
    };
  };
  Output(Choose(0), {checkFailure("Report 7.txt"), driver.Answer(MsgResult::OK)});
  // The web option's page is points.htm, as the confirmation in ClipboardAndWebPage shows.
  Output(Choose(3), {checkFailure("points.htm"), driver.Answer(MsgResult::OK)});
  // Neither failure leaves a file behind.
  EXPECT_FALSE(fs::exists(folder / "TxtFiles" / "Report 7.txt"));
  EXPECT_FALSE(fs::exists(folder / "Webpages" / "points.htm"));
}

TEST_F(OutputWindows, ClipboardAndWebPage) {
  // The clipboard box uses the title and message from ClipboardOutput, and the clipboard holds its
  // text unchanged.
  Output(Choose(2), {driver.ExpectBox("Report", "Report is now on the Clipboard"),
                     driver.Answer(MsgResult::OK)});
  EXPECT_EQ(ClipboardText().toStdString(), "Title\r\nline one\r\n");

  fs::create_directory(folder / "Webpages");
  // With Webpages present the page goes there, and its confirmation adds a reminder to update the
  // index page.
  Output(Choose(3), {driver.ExpectBox("NFL Statistics Web Page",
                                      "A Web Page named points.htm was created.\n\n"
                                      "Don't forget to update your Zovira Raza Index Page."),
                     driver.Answer(MsgResult::OK)});
  const std::string page = folder.Read("Webpages/points.htm");
  // The page's HTML title is Off/Def Statistics, not the report's own Title line, and the heading
  // added as line one is written in a blue font.
  EXPECT_EQ(page.rfind("<HTML>\r\n<HEAD><TITLE>Off/Def Statistics</TITLE></HEAD>\r\n", 0), 0u);
  EXPECT_NE(page.find("<FONT COLOR=BLUE>line one</FONT>\r\n"), std::string::npos);
}

// --- frmAPrint and frmCopies -------------------------------------------------------------

TEST_F(OutputWindows, AnalystDialogChoosesOneDestinationOrNone) {
  // frmAPrint has no copies controls. The helper shows it, runs the steps and returns the
  // destination once the dialog has closed.
  auto analystDialog = [this](std::vector<Step> steps) {
    frmAPrint dialog;
    dialog.show();
    Run(steps);
    EXPECT_FALSE(dialog.isVisible());
    return dialog.Destination();
  };
  // Unlike frmPNFLResults, this dialog closes on OK with no option, and it records no destination.
  EXPECT_EQ(analystDialog({driver.ExpectText("OpOutput(2)", "Clipboard"),
                           driver.Click("cmdOK")}),  // no option: no destination
            OutputDestination::None);
  EXPECT_EQ(analystDialog({driver.Check("OpOutput(1)", true), driver.Click("cmdOK")}),
            OutputDestination::Printer);
  EXPECT_EQ(analystDialog({driver.Check("OpOutput(0)", true), driver.Click("cmdCancel")}),
            OutputDestination::None);

  // The analyst's print path prints one copy whatever the copies last chosen.
  state.NumCopies = 5;
  // The analyst path takes no copy count from state: 5 is stored, yet one page prints.
  Run({driver.Act([this] { OutputAnalystReport(state, nullptr, Display()); }),
       driver.Check("OpOutput(1)", true), driver.Click("cmdOK")});
  EXPECT_EQ(PagesPrinted(), 1);
}

// frmCopies writes its result into the CopiesRequest it is given, as Copies and GoToPrinter.
TEST_F(OutputWindows, CopiesDialogForTheSportsBox) {
  AddPlayers(6);
  CopiesRequest request;
  {
    frmCopies dialog(state, request);
    dialog.show();
    EXPECT_EQ(dialog.lblNumCopies->text(), "");
    EXPECT_EQ(dialog.lblNum->text(), "Select # of Copies to print");
    // OK with no count shows the box naming Picksheets. Checking CkNum then sets Copies to the six
    // players, and OK sends the request to the printer.
    Run({driver.Click("cmdOK"),
         driver.ExpectBox("Incomplete Data",
                          "You need to specify the number\nof Picksheets to print"),
         driver.Answer(MsgResult::OK), driver.Check("CkNum", true),
         WindowDriver::Do([&] { EXPECT_EQ(request.Copies, 6); }), driver.Click("cmdOK")});
    EXPECT_TRUE(request.GoToPrinter);
    EXPECT_FALSE(dialog.isVisible());
  }
  {
    frmCopies dialog(state, request);
    dialog.show();
    // Three spins set Copies to 3 while the dialog is open. Cancel then resets Copies to 0 and
    // GoToPrinter to false, even though the request had been filled by the first dialog.
    Run({driver.Spin("hsbNumCopies", true), driver.Spin("hsbNumCopies", true),
         driver.Spin("hsbNumCopies", true), driver.ExpectText("lblNumCopies", "3"),
         WindowDriver::Do([&] { EXPECT_EQ(request.Copies, 3); }), driver.Click("cmdCancel")});
    EXPECT_EQ(request.Copies, 0);
    EXPECT_FALSE(request.GoToPrinter);
  }
}

// --- the pool home page -------------------------------------------------------------------

TEST_F(OutputWindows, HomePageListsThePagesPresentBeforeAndAfterADisplayWritesOne) {
  // Two linkable pages and a team page are present before the home page is built. The box lists
  // the linked ones in table order, league before pool, separated by newlines.
  fs::create_directory(folder / "Webpages");
  folder.Write("Webpages/standing.htm", "x");
  folder.Write("Webpages/nfl.htm", "x");
  folder.Write("Webpages/CHI.htm", "x");  // team pages are not linked
  Run({driver.Act([this] { EXPECT_TRUE(UpdatePoolHomePage(state)); }),
       driver.ExpectBox(
           "Zovira Raza Home Page",
           "An Zovira Raza Home Page named index.htm was created\nwith the following links:\n\n"
           "NFL Weekly Results (nfl.htm)\nCurrent Player Standings (standing.htm)"),
       driver.Answer(MsgResult::OK)});

  // The web option writes points.htm into Webpages, and its confirmation is answered without
  // checking, so the next home page picks the page up.
  Output(Choose(3), {driver.Answer(MsgResult::OK)});  // the display writes points.htm
  Run({driver.Act([this] { EXPECT_TRUE(UpdatePoolHomePage(state)); }),
       driver.ExpectBox(
           "Zovira Raza Home Page",
           "An Zovira Raza Home Page named index.htm was created\nwith the following links:\n\n"
           "NFL Weekly Results (nfl.htm)\nNFL Statistics (points.htm)\n"
           "Current Player Standings (standing.htm)"),
       driver.Answer(MsgResult::OK)});
  // In index.htm, points.htm sits with the league links, after nfl.htm and before the pool
  // heading, and standing.htm comes after that heading.
  const std::string index = folder.Read("Webpages/index.htm");
  const auto nfl = index.find("href=nfl.htm");
  const auto points = index.find("href=points.htm");
  const auto standing = index.find("href=standing.htm");
  EXPECT_LT(nfl, points);
  EXPECT_LT(points, index.find("Our Pool Pages"));
  EXPECT_LT(index.find("Our Pool Pages"), standing);
  EXPECT_EQ(index.find("CHI.htm"), std::string::npos);
}

TEST_F(OutputWindows, HomePageWithoutWebpagesFolderGoesIntoTheProgramFolder) {
  // There is no Webpages folder, so both the page scan and index.htm use the program folder.
  folder.Write("favund.htm", "x");
  Run({driver.Act([this] { EXPECT_TRUE(UpdatePoolHomePage(state)); }),
       driver.Answer(MsgResult::OK)});
  EXPECT_NE(folder.Read("index.htm").find("href=favund.htm"), std::string::npos);

  // The viewer opens on the home page; a viewer that cannot start is reported.
  Run({driver.Act([this] { EXPECT_TRUE(ViewWebPages(state)); })});
  // The driver records each page the viewer is asked to open, and the last one is index.htm in the
  // program folder.
  ASSERT_FALSE(driver.ViewedPages().empty());
  EXPECT_EQ(driver.ViewedPages().back(), folder / "index.htm");
  // From here the viewer is one that fails to start, so ViewWebPages returns false and shows an
  // Exclamation box.
  test::ScopedWebViewer failing([](const fs::path&) { return false; });
  Run({driver.Act([this] { EXPECT_FALSE(ViewWebPages(state)); }), WindowDriver::Do([&] {
         ASSERT_NE(driver.PendingBox(), nullptr);
         EXPECT_EQ(driver.PendingBox()->Icon, MsgIcon::Exclamation);
       }),
       driver.Answer(MsgResult::OK)});
}

}  // namespace
}  // namespace quarvell
