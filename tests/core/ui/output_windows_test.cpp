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

#include "core/ui/analyst_destination_window.h"
#include "core/ui/copies_window.h"
#include "core/ui/output_destination_window.h"
#include "core/ui/pool_home_page_output.h"
#include "core/ui/report_writers.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/message_box.h"
#include "platform/recording_printer.h"
#include "platform/qt/web_viewer.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {
namespace fs = std::filesystem;

// Acts on the modal dialog that the code under test is about to open, once it is up.
void WhenModalOpens(std::function<void(QWidget*)> act, int triesLeft = 200) {
  // Polls every 10 ms from the event loop, because the dialog only appears once the code under
  // test has entered its modal loop. With the default 200 tries it gives up silently after roughly
  // two seconds and leaves act unrun.
  QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
    // This stays null until the dialog's modal loop is running, so a null here means trying again
    // later.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      // Each retry schedules a fresh single-shot timer with one fewer try left, moving the
      // callable along so its captures outlive the previous timer.
      if (triesLeft > 0) WhenModalOpens(std::move(act), triesLeft - 1);
      return;
    }
    act(modal);
  });
}

// Looks a child up by object name. EXPECT_NE records a failure naming the control but does not
// stop the test, so a missing control still comes back as null.
template <typename T>
T* Control(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// Clicking by object name lets a dialog be driven when only the active modal widget is known, not
// its class.
void Click(QWidget* window, const char* name) { Control<QAbstractButton>(window, name)->click(); }

// Chooses a destination in frmPNFLResults and presses OK.
void ChooseDestination(int option, int copies = 0, bool onePerPlayer = false) {
  // The clicks are only queued here, so this must be called just before the call that opens
  // frmPNFLResults. Option names such as OpOutput(1) are built from the index.
  WhenModalOpens([=](QWidget* dialog) {
    Click(dialog, QStringLiteral("OpOutput(%1)").arg(option).toLatin1().constData());
    if (onePerPlayer) Click(dialog, "CkNum");
    // Only a positive count touches the scroll bar, so the default of 0 leaves it as the dialog
    // opened it.
    if (copies > 0) Control<QScrollBar>(dialog, "hsbNumCopies")->setValue(copies);
    Click(dialog, "cmdOK");
  });
}

// Each message box is recorded instead of shown, the clipboard is kept in memory and printing goes
// to a recording device. Each test can then check what a user would have seen and what reached the
// printer.
class OutputWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    UseMemoryClipboard(true);
    // Each box is kept in order and answered with OK. The handler it replaces is saved and put
    // back in TearDown.
    previous_ = SetMessageHandler([this](const MessageRequest& box) {
      boxes.push_back(box);
      return MsgResult::OK;
    });
    // Text files, web pages and the home page are written under this temporary folder, where the
    // tests read them back.
    state.ProgramFolder = folder.path();
    state.WebTitle = "Acme Pool";
    state.WebColor = "WB";
    // The same device is held by the fixture, so PagesPrinted and Clear see what the printer
    // received.
    state.Printer.SetDevice(device);
  }
  // Undoes SetUp's handler and clipboard changes so later tests get the usual behaviour.
  void TearDown() override {
    SetMessageHandler(previous_);
    UseMemoryClipboard(false);
  }

  // Only the number of pool players matters to these tests; resize fills the list with
  // default-constructed entries.
  void AddPlayers(int count) { state.PoolPlayers.resize(static_cast<std::size_t>(count)); }

  // A display with a three-line report offering every destination.
  ReportOutputs Display() {
    // Each destination is a callable that builds its output when it is called.
    ReportOutputs outputs;
    outputs.TextFile = [] {
      // The empty middle line appears in the written file as a bare CRLF, as the text-file test
      // expects.
      return TextFileOutput{"Report 7.txt", {"Title", "", "line one"}, "Report Text File", ""};
    };
    outputs.Clipboard = [] {
      return ClipboardOutput{"Title\r\nline one\r\n", "Report is now on the Clipboard", "Report"};
    };
    outputs.Printer = [] {
      PrinterReport report;
      report.TitleLines = {"Title"};
      // AddBodyLine returns the report, so the three body lines chain.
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

  // Counts each recorded line whose prefix is begin or page. rfind starting at position 0 can only
  // match at the start, so it works as a prefix test.
  int PagesPrinted() const {
    int pages = 0;
    for (const auto& line : device->Lines())
      if (line.rfind("begin", 0) == 0 || line.rfind("page", 0) == 0) ++pages;
    return pages;
  }

  test::TempFolder folder;
  ProgramState state;
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  // Every box the code asked for, in order. Tests check its size to be sure no more and no fewer
  // were shown.
  std::vector<MessageRequest> boxes;

 private:
  MessageHandler previous_;
};

// --- frmPNFLResults ---------------------------------------------------------------------

TEST_F(OutputWindows, DestinationDialogOpensWithNoOptionAndCopiesShown) {
  // The dialog is given the fixture's state, and the tests read the flags from that state after
  // each click.
  frmPNFLResults dialog(state);
  dialog.show();
  for (auto* option : dialog.OpOutput) EXPECT_FALSE(option->isChecked());
  EXPECT_EQ(dialog.lblNumCopies->text(), "0");
  for (QWidget* w : {static_cast<QWidget*>(dialog.CkNum), static_cast<QWidget*>(dialog.lblNumCopies),
                     static_cast<QWidget*>(dialog.hsbNumCopies), static_cast<QWidget*>(dialog.lblNum)})
    EXPECT_TRUE(w->isVisible());
  // Options are reachable both through the OpOutput array and by object name, and
  // ChooseDestination relies on the name.
  EXPECT_EQ(dialog.OpOutput[3]->objectName(), "OpOutput(3)");
  EXPECT_EQ(dialog.OpOutput[3]->text(), "Web Page");
  EXPECT_EQ(dialog.lblNum->text(), "Select # of Copies If Printing");
  EXPECT_EQ(dialog.SSFrame3->title(), "Send Output To:");

  // OK with no option does nothing and stays open.
  dialog.cmdOK->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(state.ToTextFile || state.ToPrinter || state.ToClipboard || state.ToWebPage);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(OutputWindows, DestinationOptionsShowAndHideTheCopiesControls) {
  frmPNFLResults dialog(state);
  dialog.show();
  dialog.OpOutput[1]->click();
  dialog.CkNum->click();  // One Per Player: the count, bar and caption go
  EXPECT_EQ(dialog.lblNumCopies->text(), "");
  EXPECT_FALSE(dialog.hsbNumCopies->isVisible());
  EXPECT_FALSE(dialog.lblNum->isVisible());
  EXPECT_TRUE(state.OnePerPlayer);
  // Each other destination hides the copies controls. Going back to the printer shows all four
  // again while One Per Player stays checked.
  for (int option : {0, 2, 3}) {
    dialog.OpOutput[option]->click();
    EXPECT_FALSE(dialog.CkNum->isVisible());
    EXPECT_FALSE(dialog.lblNum->isVisible());
    dialog.OpOutput[1]->click();
    for (QWidget* w : {static_cast<QWidget*>(dialog.CkNum), static_cast<QWidget*>(dialog.lblNumCopies),
                       static_cast<QWidget*>(dialog.hsbNumCopies), static_cast<QWidget*>(dialog.lblNum)})
      EXPECT_TRUE(w->isVisible());
  }
  // One Per Player is still checked with the bar shown again: the first step shows a count,
  // the next one turns One Per Player off.
  dialog.hsbNumCopies->setValue(1);
  EXPECT_TRUE(dialog.CkNum->isChecked());
  EXPECT_EQ(dialog.lblNumCopies->text(), "1");
  dialog.hsbNumCopies->setValue(2);
  EXPECT_FALSE(dialog.CkNum->isChecked());
  EXPECT_FALSE(state.OnePerPlayer);
  // Checking and unchecking brings the count back at 0.
  dialog.CkNum->click();
  EXPECT_TRUE(state.OnePerPlayer);
  dialog.CkNum->click();
  EXPECT_EQ(dialog.hsbNumCopies->value(), 0);
  EXPECT_EQ(dialog.lblNumCopies->text(), "0");
  EXPECT_TRUE(dialog.hsbNumCopies->isVisible());
  EXPECT_FALSE(state.OnePerPlayer);
}

TEST_F(OutputWindows, DraggingShowsTheCountAndLettingGoChangesIt) {
  frmPNFLResults dialog(state);
  dialog.show();
  dialog.OpOutput[1]->click();
  // While the slider is held down only the slider position moves, not the value, yet the label
  // must already follow the drag.
  dialog.hsbNumCopies->setSliderDown(true);
  dialog.hsbNumCopies->setSliderPosition(7);
  EXPECT_EQ(dialog.lblNumCopies->text(), "7");
  // Releasing the slider commits the dragged position as the value.
  dialog.hsbNumCopies->setSliderDown(false);
  EXPECT_EQ(dialog.hsbNumCopies->value(), 7);
  // From 7 to 12 means one page step on this bar is 5.
  dialog.hsbNumCopies->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(dialog.lblNumCopies->text(), "12");
  dialog.cmdOK->click();
  EXPECT_TRUE(state.ToPrinter);
  EXPECT_EQ(state.NumCopies, 12);
  EXPECT_FALSE(state.OnePerPlayer);
}

TEST_F(OutputWindows, PrinterWithoutCopiesAsksForTheNumber) {
  frmPNFLResults dialog(state);
  dialog.show();
  dialog.OpOutput[1]->click();
  // Printer chosen with a count of 0 and One Per Player off counts as incomplete: a warning
  // appears and the dialog stays open with the choice kept.
  dialog.cmdOK->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "You need to specify the number\nof copies to print");
  EXPECT_EQ(boxes[0].Title, "Incomplete Data");
  EXPECT_EQ(boxes[0].Icon, MsgIcon::Exclamation);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(state.ToPrinter);
  EXPECT_TRUE(dialog.OpOutput[1]->isChecked());
}

TEST_F(OutputWindows, CancelClearsTheFiveFlags) {
  // These starting values show what Cancel does. It clears OnePerPlayer and every destination
  // flag, but NumCopies stays at 3 even though the bar was moved to 2.
  state.OnePerPlayer = true;
  state.NumCopies = 3;
  frmPNFLResults dialog(state);
  dialog.show();
  dialog.OpOutput[1]->click();
  dialog.hsbNumCopies->setValue(2);
  dialog.cmdCancel->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(state.OnePerPlayer || state.ToPrinter || state.ToTextFile || state.ToClipboard ||
               state.ToWebPage);
  EXPECT_EQ(state.NumCopies, 3);
}

// --- the print path -------------------------------------------------------------------

TEST_F(OutputWindows, OnePerPlayerWithNoPlayersPrintsNothing) {
  // The queued clicks answer OutputReport's prompt with printer and One Per Player. With no pool
  // players nothing is printed and no box is shown.
  ChooseDestination(1, 0, true);
  OutputReport(state, nullptr, Display());
  EXPECT_TRUE(device->Lines().empty());
  EXPECT_TRUE(boxes.empty());
  // After the report OnePerPlayer keeps the dialog's choice while ToPrinter reads false.
  EXPECT_TRUE(state.OnePerPlayer);
  EXPECT_EQ(state.NumCopies, 0);
  EXPECT_FALSE(state.ToPrinter);
}

TEST_F(OutputWindows, OnePerPlayerThenACountOfOnePrintsOneCopy) {
  AddPlayers(3);
  ChooseDestination(1, 0, true);
  OutputReport(state, nullptr, Display());
  // One Per Player with three players gives three printed pages, one for each.
  EXPECT_EQ(PagesPrinted(), 3);
  device->Clear();
  // A later plain count of 1 turns One Per Player off in state, so this run prints a single copy.
  ChooseDestination(1, 1);
  OutputReport(state, nullptr, Display());
  EXPECT_EQ(PagesPrinted(), 1);
  EXPECT_FALSE(state.OnePerPlayer);
  EXPECT_EQ(state.NumCopies, 1);
}

TEST_F(OutputWindows, PrinterFailureShowsItsTextAndAbandons) {
  // The device refuses to begin a job. The print path passes its text through unchanged as the box
  // text.
  device->FailOnBegin("No printer is available");
  ChooseDestination(1, 2);
  OutputReport(state, nullptr, Display());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "No printer is available");
  EXPECT_EQ(boxes[0].Title, "Unable To Print, Please Check Your Printer");
  EXPECT_EQ(boxes[0].Icon, MsgIcon::Exclamation);
  // No job is left open after the failure.
  EXPECT_FALSE(state.Printer.JobStarted());
}

TEST_F(OutputWindows, TextFileGoesIntoTxtFilesOrTheProgramFolder) {
  // With no TxtFiles folder the file goes into the program folder, each line ending in CRLF.
  ChooseDestination(0);
  OutputReport(state, nullptr, Display());
  EXPECT_EQ(folder.Read("Report 7.txt"), "Title\r\n\r\nline one\r\n");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "A text file named Report 7.txt was created.");
  EXPECT_EQ(boxes[0].Title, "Report Text File");
  EXPECT_EQ(boxes[0].Icon, MsgIcon::Information);

  // Once TxtFiles exists the same report is written there instead, and ToTextFile is cleared
  // afterwards.
  fs::create_directory(folder / "TxtFiles");
  ChooseDestination(0);
  OutputReport(state, nullptr, Display());
  EXPECT_EQ(folder.Read("TxtFiles/Report 7.txt"), "Title\r\n\r\nline one\r\n");
  EXPECT_FALSE(state.ToTextFile);
}

TEST_F(OutputWindows, UnwritableFolderShowsTheFailureAndNoConfirmation) {
  for (const char* sub : {"TxtFiles", "Webpages"}) {
    fs::create_directory(folder / sub);
    // Giving the owner read and execute but no write makes both subfolders reject new files, so
    // the text file and the web page both fail to save.
    fs::permissions(folder / sub, fs::perms::owner_read | fs::perms::owner_exec);
  }
  ChooseDestination(0);
  OutputReport(state, nullptr, Display());
  ChooseDestination(3);
  OutputReport(state, nullptr, Display());
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].Text.indexOf("Report 7.txt"), -1);
  EXPECT_EQ(boxes[0].Title, "Unable to Save");
  EXPECT_EQ(boxes[0].Icon, MsgIcon::Exclamation);
  EXPECT_NE(boxes[1].Text.indexOf("points.htm"), -1);
  EXPECT_EQ(boxes[1].Icon, MsgIcon::Exclamation);
  // Neither failure is followed by a created confirmation.
  for (const auto& box : boxes) EXPECT_EQ(box.Text.indexOf("created"), -1);
  EXPECT_FALSE(fs::exists(folder / "TxtFiles" / "Report 7.txt"));
  EXPECT_FALSE(fs::exists(folder / "Webpages" / "points.htm"));
}

TEST_F(OutputWindows, ClipboardAndWebPage) {
  ChooseDestination(2);
  OutputReport(state, nullptr, Display());
  // The memory clipboard turned on in SetUp holds exactly the text the Clipboard callable
  // returned.
  EXPECT_EQ(ClipboardText().toStdString(), "Title\r\nline one\r\n");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Report is now on the Clipboard");

  // The web page output leaves its file name empty, and the file is written as points.htm, the
  // name that goes with the Points page kind.
  fs::create_directory(folder / "Webpages");
  ChooseDestination(3);
  OutputReport(state, nullptr, Display());
  const std::string page = folder.Read("Webpages/points.htm");
  EXPECT_EQ(page.rfind("<HTML>\r\n<HEAD><TITLE>Off/Def Statistics</TITLE></HEAD>\r\n", 0), 0u);
  // The heading line is wrapped in blue in the default light scheme.
  EXPECT_NE(page.find("<FONT COLOR=BLUE>line one</FONT>\r\n"), std::string::npos);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].Text,
            "A Web Page named points.htm was created.\n\n"
            "Don't forget to update your Zovira Raza Index Page.");
  EXPECT_EQ(boxes[1].Title, "NFL Statistics Web Page");
  EXPECT_FALSE(state.ToWebPage);
}

// --- frmAPrint and frmCopies -------------------------------------------------------------

TEST_F(OutputWindows, AnalystDialogSetsOneFlagOrNone) {
  {
    // Each block builds a fresh frmAPrint on the same state, so flags left by one block are still
    // there when the next one starts.
    frmAPrint dialog(state);
    dialog.show();
    EXPECT_EQ(dialog.OpOutput[2]->text(), "Clipboard");
    dialog.cmdOK->click();  // no option: closes, no flag
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(state.ToTextFile || state.ToPrinter || state.ToClipboard);
  }
  {
    frmAPrint dialog(state);
    dialog.show();
    dialog.OpOutput[1]->click();
    dialog.cmdOK->click();
    EXPECT_TRUE(state.ToPrinter);
  }
  {
    frmAPrint dialog(state);
    dialog.show();
    dialog.OpOutput[0]->click();
    // Cancel clears the ToPrinter set by the previous block as well as the option just picked.
    dialog.cmdCancel->click();
    EXPECT_FALSE(state.ToTextFile || state.ToPrinter || state.ToClipboard);
  }
  // The analyst's print path prints one copy whatever the copies last chosen.
  state.NumCopies = 5;
  // Queued before OutputAnalystReport opens frmAPrint: printer, then OK.
  WhenModalOpens([](QWidget* dialog) {
    Click(dialog, "OpOutput(1)");
    Click(dialog, "cmdOK");
  });
  OutputAnalystReport(state, nullptr, Display());
  // One page even though NumCopies is 5, and ToPrinter is cleared afterwards.
  EXPECT_EQ(PagesPrinted(), 1);
  EXPECT_FALSE(state.ToPrinter);
}

TEST_F(OutputWindows, CopiesDialogForTheSportsBox) {
  AddPlayers(6);
  // The request, not the state, carries the copies count and whether to go to the printer.
  CopiesRequest request;
  {
    frmCopies dialog(state, request);
    dialog.show();
    // Unlike frmPNFLResults, the count label starts empty, and OK with no count warns about
    // Picksheets.
    EXPECT_EQ(dialog.lblNumCopies->text(), "");
    EXPECT_EQ(dialog.lblNum->text(), "Select # of Copies to print");
    dialog.cmdOK->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "You need to specify the number\nof Picksheets to print");
    EXPECT_EQ(boxes[0].Title, "Incomplete Data");
    EXPECT_TRUE(dialog.isVisible());
    // One Per Player sets Copies to the number of pool players, here 6.
    dialog.CkNum->click();
    EXPECT_EQ(request.Copies, 6);
    dialog.cmdOK->click();
    EXPECT_TRUE(request.GoToPrinter);
    EXPECT_FALSE(dialog.isVisible());
  }
  {
    frmCopies dialog(state, request);
    dialog.show();
    // Moving the bar writes the count into the request at once, before OK is pressed.
    dialog.hsbNumCopies->setValue(3);
    EXPECT_EQ(request.Copies, 3);
    EXPECT_EQ(dialog.lblNumCopies->text(), "3");
    // Cancel resets Copies to 0 and GoToPrinter to false, even though the earlier dialog had set
    // them.
    dialog.cmdCancel->click();
    EXPECT_EQ(request.Copies, 0);
    EXPECT_FALSE(request.GoToPrinter);
  }
}

// --- the pool home page -------------------------------------------------------------------

TEST_F(OutputWindows, HomePageListsThePagesPresentBeforeAndAfterADisplayWritesOne) {
  fs::create_directory(folder / "Webpages");
  folder.Write("Webpages/standing.htm", "x");
  folder.Write("Webpages/nfl.htm", "x");
  folder.Write("Webpages/CHI.htm", "x");  // team pages are not linked
  // Links are listed only for pages found on disk. The box names each one with its title and file,
  // and CHI.htm gets no link.
  ASSERT_TRUE(UpdatePoolHomePage(state));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Title, "Zovira Raza Home Page");
  EXPECT_EQ(boxes[0].Text,
            "An Zovira Raza Home Page named index.htm was created\nwith the following links:\n\n"
            "NFL Weekly Results (nfl.htm)\nCurrent Player Standings (standing.htm)");

  ChooseDestination(3);  // the display writes points.htm
  OutputReport(state, nullptr, Display());
  // Running the update again after points.htm has been written adds its link between the NFL
  // results and the standings.
  ASSERT_TRUE(UpdatePoolHomePage(state));
  EXPECT_EQ(boxes.back().Text,
            "An Zovira Raza Home Page named index.htm was created\nwith the following links:\n\n"
            "NFL Weekly Results (nfl.htm)\nNFL Statistics (points.htm)\n"
            "Current Player Standings (standing.htm)");
  const std::string index = folder.Read("Webpages/index.htm");
  // In index.htm the NFL links come before the Our Pool Pages caption and the standings link after
  // it.
  const auto nfl = index.find("href=nfl.htm");
  const auto points = index.find("href=points.htm");
  const auto standing = index.find("href=standing.htm");
  EXPECT_LT(nfl, points);
  EXPECT_LT(points, index.find("Our Pool Pages"));
  EXPECT_LT(index.find("Our Pool Pages"), standing);
  EXPECT_EQ(index.find("CHI.htm"), std::string::npos);
}

TEST_F(OutputWindows, HomePageWithoutWebpagesFolderGoesIntoTheProgramFolder) {
  // Without a Webpages folder the home page is written to the program folder and its links point
  // at pages found there.
  folder.Write("favund.htm", "x");
  ASSERT_TRUE(UpdatePoolHomePage(state));
  EXPECT_NE(folder.Read("index.htm").find("href=favund.htm"), std::string::npos);

  fs::path opened;
  // The handler records the path it is asked to open and reports success.
  auto previous = SetWebViewerHandler([&](const fs::path& page) {
    opened = page;
    return true;
  });
  EXPECT_TRUE(ViewWebPages(state));
  EXPECT_EQ(opened, folder / "index.htm");
  // A viewer that reports failure makes ViewWebPages return false and show a warning box.
  SetWebViewerHandler([](const fs::path&) { return false; });
  EXPECT_FALSE(ViewWebPages(state));
  EXPECT_EQ(boxes.back().Icon, MsgIcon::Exclamation);
  SetWebViewerHandler(previous);
}

}  // namespace
}  // namespace quarvell
