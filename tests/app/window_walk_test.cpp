// Every registered window opened on a pool that fills it, in its main states: the caption of
// every visible label, button, check box, option, frame and drop-down list fits its control
// at the font it is drawn in, and a window without a caption shows no title. A failure names
// the window, the state and the control. Then the looks that a walk cannot see: column heads
// over their columns and the pool room's frame lines clear of its headings.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "app/registered_windows.h"
#include "data/program_state.h"
#include "support/drawn_captions.h"
#include "support/fixture_files.h"
#include "support/program_files.h"
#include "support/temp_folder.h"
#include "support/window_driver.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/window_openers.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;
using test::Step;
using test::WindowDriver;

constexpr long kTrueColour = 16777216;

// Adds a failure for every line of a caption that a visible control of the active window
// draws outside its room or beyond what its parents leave in sight, and for every label whose
// text runs into another's, judged by what the controls draw (support/drawn_captions.h).
void ExpectCaptionsFit(const WindowDriver& driver, const std::string& state) {
  QWidget* window = driver.ActiveWindow();
  ASSERT_NE(window, nullptr) << state;
  const QPixmap picture = window->grab();  // draws every control as the screen would
  // QUARVELL_WALK_SHOTS names a folder that receives a picture of every window walked, to be
  // looked at (run under a real display for the desktop's look).
  if (const QString shots = qEnvironmentVariable("QUARVELL_WALK_SHOTS"); !shots.isEmpty())
    picture.save(QStringLiteral("%1/%2 %3.png")
                     .arg(shots, window->objectName(), QString::fromStdString(state)));
  const std::string where = window->objectName().toStdString() + " (" + state + "): ";
  struct LabelText {
    const QWidget* Label;
    QString Text;
    QRectF Box;  // in the parent's pixels
  };
  std::vector<LabelText> labels;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window) || !test::HasCaption(control)) continue;
    for (const std::string& overflow : test::CaptionOverflows(control))
      ADD_FAILURE() << where << overflow;
    if (!qobject_cast<QLabel*>(control)) continue;
    for (const test::DrawnLine& line : test::DrawnLines(control))
      labels.push_back({control, line.Text, line.Box.translated(control->pos())});
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const LabelText& a = labels[i];
      const LabelText& b = labels[j];
      // A caption drawn twice, a little apart, is a shadow.
      if (a.Label == b.Label || a.Label->parentWidget() != b.Label->parentWidget() ||
          a.Text == b.Text)
        continue;
      if (a.Box.intersects(b.Box))
        ADD_FAILURE() << where << a.Label->objectName().toStdString() << " \""
                      << a.Text.toStdString() << "\" runs into "
                      << b.Label->objectName().toStdString() << " \"" << b.Text.toStdString()
                      << "\"";
    }
  }
}

// A window described without a caption gives its title bar a blank title: an empty one would
// show the program's name there.
void ExpectNoStrayTitle(const WindowDriver& driver, const std::string& state) {
  QWidget* window = driver.ActiveWindow();
  ASSERT_NE(window, nullptr) << state;
  if (!window->windowTitle().isEmpty() || !window->windowHandle() ||
      window->windowFlags().testFlag(Qt::FramelessWindowHint))
    return;
  const QString title = window->windowHandle()->title();
  EXPECT_TRUE(!title.isEmpty() && title.trimmed().isEmpty())
      << window->objectName().toStdString() << " (" << state << "): title bar \""
      << title.toStdString() << "\"";
}

class WindowWalk : public ::testing::Test {
 protected:
  WindowWalk() { RegisterWindows(openers); }

  // A program folder of the fixture's files, loaded as the program loads it.
  void Load(const std::string& fixture, const std::vector<fs::path>& more = {}) {
    std::string error;
    ASSERT_TRUE(test::CopyProgramFolder(test::FixturePath(fixture), folder.path(), error)) << error;
    for (const fs::path& file : more)
      fs::copy_file(test::FixturePath(file.string()), folder / file.filename().string(),
                    fs::copy_options::overwrite_existing);
    Reload();
  }
  // The folder's files loaded again: each window starts from the whole fixture, whatever the
  // windows before it changed in memory.
  void Reload() { test::LoadProgramFiles(state, folder.path(), kTrueColour); }

  // A check of the active window's captions, `state` naming what it shows.
  Step Check(std::string what) {
    return WindowDriver::Do([this, what] {
      ExpectCaptionsFit(driver, what);
      ExpectNoStrayTitle(driver, what);
    });
  }

  // A state of a window: the steps that lead to it from the state before, and whether they
  // opened another window over it (closed once checked).
  struct State {
    std::string What;
    std::vector<Step> Steps;
    bool OpensWindow = false;
  };

  // Opens the window, checks it, then each state its steps lead to, and closes it.
  void Walk(const std::string& name, const std::vector<State>& states = {}) {
    SCOPED_TRACE(name);
    std::vector<Step> steps{driver.Act([this, name] { context.Open(name, nullptr, false); }),
                            Check("as opened")};
    for (const State& state : states) {
      for (const Step& step : state.Steps) steps.push_back(step);
      steps.push_back(Check(state.What));
      if (state.OpensWindow) steps.push_back(driver.Close());
    }
    steps.push_back(driver.Close());
    // The sports box asks whether to keep its dealt boxes.
    if (name == windows::frmOffBar) steps.push_back(driver.Answer(MsgResult::No));
    const auto result = driver.Run(steps);
    EXPECT_TRUE(result.Ok) << name << ": step " << result.FailedStep << ": "
                           << result.Message.toStdString();
  }

  // The further states of the windows that have them.
  std::map<std::string, std::vector<State>> States() {
    return {
        {std::string(windows::frmTResults),
         {{"spread columns shown", {driver.Check("ckPSResults", true)}}}},
        {std::string(windows::frmAnalyze), {{"grid hidden", {driver.Click("cmdGrid")}}}},
        {std::string(windows::frmThisWeek),
         {{"matchup window", {driver.Click("OpGame(0)"), driver.Click("cmdView")}, true}}},
        {std::string(windows::frmOffBar),
         {{"players dealt", {driver.Click("cmdImport"), driver.Click("OpEqual")}}}},
        {std::string(windows::frmDPool),
         {{"players only", {driver.Check("OpShow(1)", true)}},
          {"teams and players", {driver.Check("OpShow(2)", true)}}}},
        {std::string(windows::frmPoolStn), {{"output choice", {driver.Click("cmdPrint")}, true}}},
        {std::string(windows::frmPAnalyze), {{"output choice", {driver.Click("cmdPrint")}, true}}},
    };
  }

  void WalkEveryWindow() {
    const auto states = States();
    for (const std::string& name : openers.Names()) {
      // Printer Setup is the system's dialog; the tour opens the windows walked here.
      if (name == windows::PrinterSetup || name == windows::QuickTour) continue;
      const auto it = states.find(name);
      Reload();
      Walk(name, it == states.end() ? std::vector<State>{} : it->second);
    }
  }

  test::TempFolder folder;
  ProgramState state;
  WindowOpeners openers;
  const WindowContext context{state, openers};
  WindowDriver driver;
};

TEST_F(WindowWalk, EveryCaptionFitsOnAWholeSeason) {
  Load("full_season", {"digital_long/Digital.dat"});
  WalkEveryWindow();
}

TEST_F(WindowWalk, EveryCaptionFitsWithSpreadsAndLongNames) {
  Load("long_pool");
  WalkEveryWindow();
}

TEST_F(WindowWalk, PicksEntryFitsInItsNarrowLayout) {
  Load("long_pool");
  state.PoolSort = "Wins";  // no confidence points: the narrow layout
  Walk(std::string(windows::frmPicks));
}

// The first row of a frame's picture that is one line across its right quarter, where nothing
// else is drawn near the top: the frame's top line; -1 when none is.
int FrameLineRow(QGroupBox* frame) {
  const QImage picture = frame->grab().toImage();
  const int window = frame->palette().color(QPalette::Window).lightness();
  const auto dark = [&](int x, int y) {
    const QColor c = picture.pixelColor(x, y);
    return c.alpha() > 128 && c.lightness() < window - 15;
  };
  const int from = frame->width() * 3 / 4, to = frame->width() - 6;
  for (int y = 0; y < picture.height(); ++y) {
    int drawn = 0;
    for (int x = from; x < to; ++x) drawn += dark(x, y);
    if (drawn > (to - from) * 9 / 10) return y;
  }
  return -1;
}

// Where the column of a text drawn in `picture` begins: the first column from `left` on of the
// rows `top` to `bottom` inked against `paper`, less the first glyph's own lead and the blanks
// before it; -1000 when nothing is drawn there.
int InkedColumnOrigin(const QImage& picture, QRect band, const QColor& paper, const QString& text,
                      const QFont& font) {
  band &= picture.rect();
  int first = -1;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right() && (first < 0 || x < first); ++x)
      if (std::abs(picture.pixelColor(x, y).lightness() - paper.lightness()) > 60) first = x;
  const QFontMetrics metrics(font);
  int blanks = 0;
  while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
  if (first < 0 || blanks == text.size()) return -1000;
  return first - blanks * metrics.horizontalAdvance(QLatin1Char(' ')) -
         metrics.leftBearing(text[blanks]);
}

// The column heads of the points, matchup, statpak and NFL standings windows stand over their
// columns: each caption starts where its list's lines start, in a face of the same pitch, and is
// drawn there: the first letters of the caption and of a line, as inked, stand in the columns their
// texts give them.
TEST_F(WindowWalk, ColumnHeadsStandOverTheirColumns) {
  Load("full_season");
  const auto expectOver = [](const QWidget* window, const char* frameName, const char* listName) {
    const auto* frame = window->findChild<QGroupBox*>(frameName);
    const auto* list = window->findChild<QAbstractItemView*>(listName);
    ASSERT_TRUE(frame && list) << frameName;
    const auto* lines = qobject_cast<const FastLineList*>(list);
    ASSERT_TRUE(lines && lines->count() > 0) << listName;
    auto* drawn = const_cast<QGroupBox*>(frame);
    const QImage picture = drawn->grab().toImage();
    const QColor paper = drawn->palette().color(QPalette::Window);
    // The caption above the frame's top line, which runs through its middle.
    const int captionOrigin =
        InkedColumnOrigin(picture, QRect(0, 0, picture.width(), FrameLineRow(drawn)), paper,
                          frame->title(), frame->font());
    const QRect firstLine = list->visualRect(list->model()->index(0, 0))
                                .translated(list->pos() + list->viewport()->pos());
    // Inside the line's outline, where the list draws its focus mark.
    const int lineOrigin =
        InkedColumnOrigin(picture, firstLine.adjusted(1, 1, 0, -1),
                          picture.pixelColor(firstLine.left() + 1, firstLine.center().y()),
                          lines->LineText(0), list->font());
    EXPECT_NEAR(captionOrigin, lineOrigin, 1)
        << frameName << ": the caption is drawn " << captionOrigin - lineOrigin << " px off";
    EXPECT_EQ(QFontMetrics(frame->font()).horizontalAdvance(QStringLiteral("Rank Team  W L")),
              QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("Rank Team  W L")))
        << frameName;
  };
  const auto result = driver.Run(
      {driver.Act([this] { context.Open(windows::frmPFPA, nullptr, false); }),
       WindowDriver::Do([&] {
         expectOver(driver.ActiveWindow(), "frTop15", "lstTop15");
         expectOver(driver.ActiveWindow(), "frBot15", "lstBot15");
       }),
       driver.Close(),
       driver.Act([this] { context.Open(windows::frmThisWeek, nullptr, false); }),
       driver.Click("OpGame(0)"),
       driver.Click("cmdView"),
       WindowDriver::Do([&] { expectOver(driver.ActiveWindow(), "Frame1", "List1"); }),
       driver.Close(),
       driver.Close(),
       driver.Act([this] { context.Open(windows::frmStats, nullptr, false); }),
       WindowDriver::Do([&] { expectOver(driver.ActiveWindow(), "frStandings", "lstPlayer"); }),
       driver.Close(),
       driver.Act([this] { context.Open(windows::frmPoolStat, nullptr, false); }),
       WindowDriver::Do([&] { expectOver(driver.ActiveWindow(), "frStandings", "lstPlayer"); }),
       driver.Close(),
       driver.Act([this] { context.Open(windows::frmLeague, nullptr, false); }),
       WindowDriver::Do([&] {
         expectOver(driver.ActiveWindow(), "frTeam(0)", "lstTeam(0)");
         expectOver(driver.ActiveWindow(), "frTeam(3)", "lstTeam(3)");
       }),
       driver.Close(),
       driver.Act([this] { context.Open(windows::frmConference, nullptr, false); }),
       WindowDriver::Do([&] { expectOver(driver.ActiveWindow(), "frTeam(1)", "lstTeam(1)"); }),
       driver.Close()});
  EXPECT_TRUE(result.Ok) << result.Message.toStdString();
}

// Headings placed just under a frame's caption stand clear of its top line: the pool room's
// "TB Avg" headings and Pool Options' "FIRST TIEBREAKER".
TEST_F(WindowWalk, HeadingsUnderAFrameCaptionStandClearOfItsLine) {
  Load("full_season");
  const auto expectBelowLine = [](QWidget* window, const QString& name) {
    const auto* heading = window->findChild<QLabel*>(name);
    ASSERT_NE(heading, nullptr) << name.toStdString();
    const int line = FrameLineRow(qobject_cast<QGroupBox*>(heading->parentWidget()));
    EXPECT_GE(line, 0) << name.toStdString();
    EXPECT_LT(line, heading->y()) << name.toStdString() << ": the line runs through it";
  };
  const auto result = driver.Run(
      {driver.Act([this] { context.Open(windows::frmPoolRoom, nullptr, false); }),
       WindowDriver::Do([&] {
         for (int i = 0; i < 3; ++i)
           expectBelowLine(driver.ActiveWindow(), QStringLiteral("Label1(%1)").arg(i));
       }),
       driver.Close(), driver.Act([this] { context.Open(windows::frmOptions, nullptr, false); }),
       WindowDriver::Do([&] { expectBelowLine(driver.ActiveWindow(), "lblFirst"); }),
       driver.Click("cmdCancel")});
  EXPECT_TRUE(result.Ok) << result.Message.toStdString();
}

}  // namespace
}  // namespace quarvell
