// What the two marquee windows (the NFL marquee and the pool marquee) share: however the
// window closes, its board stops and a notice still on its way is never answered; the grid
// follows the colour count and the grid button. Each window's own messages are tested beside
// it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "analyzer/ui/nfl_marquee_window.h"
#include "data/program_state.h"
#include "data/season_file.h"
#include "data/team_tables.h"
#include "poolstats/statpak_hand_season.h"
#include "poolstats/ui/pool_marquee_window.h"
#include "support/platform_guards.h"
#include "support/temp_folder.h"
#include "widgets/marquee/ui/marqo_electronic_display.h"

namespace quarvell {
namespace {

// What differs between the two windows: the state each runs on and what it shows after
// closing.
template <typename Window>
struct MarqueeOf;

// The NFL marquee on the 1996 season at week 18.
template <>
struct MarqueeOf<frmNFLDisp> {
  static ProgramState State() {
    ProgramState state;
    static_cast<TeamTables&>(state) = DefaultTeamTables();
    state.SeasonGames = DecodeSeason(test::ShippedFile("1996.NFL"));
    state.CurrentWeek = 18;
    return state;
  }
  static int Step(const frmNFLDisp& window) { return window.Marquee().MarqueeStep(); }
  static void ExpectShownAfterClosing(const frmNFLDisp&) {}
};

// The pool marquee on week 1 of the hand season, Ann first.
template <>
struct MarqueeOf<frmPTape> {
  static ProgramState State() {
    ProgramState state = test::HandSeason();
    state.PoolPlayers.pop_back();  // Ann, Bob, Cy
    state.CurrentWeek = 1;
    return state;
  }
  static int Step(const frmPTape& window) { return window.Model().MarqueeStep(); }
  static void ExpectShownAfterClosing(const frmPTape& window) {
    EXPECT_EQ(window.lblRank->text(), "1");
  }
};

// Each window's board is ticked by the test, on a screen of 256 colours.
template <typename Window>
class MarqueeWindows : public ::testing::Test {
 protected:
  MarqueeWindows() { MarqoElectronicDisplay::SetManualTicks(true); }
  ~MarqueeWindows() override { MarqoElectronicDisplay::SetManualTicks(false); }

  // Ticks the board, delivering its notices, until its first run has ended and been answered.
  static void RunOnce(Window& window) {
    MarqoElectronicDisplay* board = window.Board();
    for (int tick = 0; tick < 200000; ++tick) {
      const bool wasRunning = board->Panel().Running();
      board->Tick();
      const bool ended = wasRunning && !board->Panel().Running();
      QCoreApplication::sendPostedEvents();
      if (ended) return;
    }
    FAIL() << "no run ended";
  }

  test::ScopedColorCount colors{256};
  ProgramState state = MarqueeOf<Window>::State();
};

using Marquees = ::testing::Types<frmNFLDisp, frmPTape>;
TYPED_TEST_SUITE(MarqueeWindows, Marquees);

TYPED_TEST(MarqueeWindows, EveryWayOfClosingStopsTheBoard) {
  using Window = TypeParam;
  struct Case {
    const char* Name;
    std::function<void(Window&)> Close;
  } cases[] = {
      {"OK", [](Window& w) { w.cmdOK->click(); }},
      {"Escape", [](Window& w) { w.reject(); }},
      {"closing", [](Window& w) { w.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Window window(this->state);
    window.show();
    QPointer<MarqoElectronicDisplay> board(window.Board());
    bool stopped = false;
    QObject::connect(board, &MarqoElectronicDisplay::stopped, [&] { stopped = true; });
    // The first message runs through; its notice is on its way when the window closes.
    this->RunOnce(window);
    board->Tick();
    while (board->Panel().Running()) board->Tick();
    const int step = MarqueeOf<Window>::Step(window);
    c.Close(window);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(window.Board(), nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(MarqueeOf<Window>::Step(window), step);
    MarqueeOf<Window>::ExpectShownAfterClosing(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(board.isNull());
  }
}

// At 256 colours the grid shows, above it hides; the button turns it over either way.
TYPED_TEST(MarqueeWindows, GridButtonAndTheColourCount) {
  using Window = TypeParam;
  {
    Window window(this->state);
    EXPECT_TRUE(window.GridShown());
    EXPECT_TRUE(window.Board()->GridVisible());
    EXPECT_EQ(window.cmdGrid->text(), "Hide &Grid");
    window.cmdGrid->click();
    EXPECT_FALSE(window.GridShown());
    EXPECT_FALSE(window.Board()->GridVisible());
    EXPECT_EQ(window.cmdGrid->text(), "Show &Grid");
  }
  const test::ScopedColorCount trueColour(16777216);
  Window window(this->state);
  EXPECT_FALSE(window.GridShown());
  EXPECT_FALSE(window.Board()->GridVisible());
  EXPECT_EQ(window.cmdGrid->text(), "Show &Grid");
  window.cmdGrid->click();
  EXPECT_TRUE(window.Board()->GridVisible());
  EXPECT_EQ(window.cmdGrid->text(), "Hide &Grid");
}

}  // namespace
}  // namespace quarvell
