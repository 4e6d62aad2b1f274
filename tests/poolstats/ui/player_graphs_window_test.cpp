// The player graphs window: nothing drawn until a choice, what each choice writes into the
// chart and the boxes, Print and BMP with their failures.

#include "poolstats/ui/player_graphs_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>

#include "data/program_state.h"
#include "platform/qt/pointer_and_sound.h"
#include "poolstats/statpak_hand_season.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"
#include "support/window_test.h"
#include "widgets/ui/chart_widget.h"
#include "widgets/ui/fast_line_combo.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;

class PlayerGraphsWindow : public test::WindowTest {
 protected:
  PlayerGraphsWindow() : WindowTest(test::HandSeason()) {
    state.PoolPlayers[3].SetName("ada");  // first in the list, pool index 3
  }
  std::vector<std::string> Boxes(const frmPGraph& w) const {
    return {w.txtPlTot->text().toStdString(), w.TxtPlAvg->text().toStdString(),
            w.txtPoolTot->text().toStdString(), w.TxtPoolAvg->text().toStdString()};
  }
};

TEST_F(PlayerGraphsWindow, NothingIsDrawnUntilAPlayerIsChosen) {
  SetHourglass(true);
  frmPGraph window(state);
  EXPECT_FALSE(IsHourglass());
  EXPECT_EQ(window.windowTitle(), "");
  EXPECT_TRUE(window.OpMethod[2]->isChecked());
  EXPECT_TRUE(window.OpType[0]->isChecked());
  EXPECT_FALSE(window.Graph1->Drawn());
  EXPECT_EQ(Boxes(window), (std::vector<std::string>{"", "", "", ""}));
  ASSERT_EQ(window.Combo1->count(), 4);
  EXPECT_EQ(window.Combo1->itemText(0), "ada               ");
  EXPECT_EQ(window.Combo1->currentIndex(), -1);

  // Choosing Ada (pool index 3) draws the win percentages as bars under her name.
  Run({driver.Do([&] { window.show(); }), driver.Select("Combo1", test::ItemRef{0, {}})});
  EXPECT_EQ(window.Graphs().SelectedPlayer(), 3);
  const ChartData& shown = window.Graph1->Shown();
  EXPECT_TRUE(window.Graph1->Drawn());
  EXPECT_EQ(shown.ChartTitle(), "ada               ");
  EXPECT_EQ(shown.ChartKind(), kChartBar);
  EXPECT_EQ(shown.ChartStyle(), 1);
  EXPECT_EQ(shown.ColorOf(1), 15);
  EXPECT_EQ(shown.ColorOf(2), 12);
  EXPECT_EQ(shown.AxisMax(), 100);
  EXPECT_EQ(shown.AxisTicks(), 10);
  EXPECT_TRUE(shown.Labels().empty());
  EXPECT_FLOAT_EQ(shown.Value(1, 1), 100);  // her one graded pick of week 1 won
  EXPECT_FLOAT_EQ(shown.Value(1, 2), 100);
  EXPECT_FLOAT_EQ(shown.Value(2, 1), 400.0f / 7);
  EXPECT_EQ(Boxes(window), (std::vector<std::string>{"", "100.00", "", "63.16"}));
}

// A method or a type chosen before any player draws the pool beside zeros under an empty
// title; "Win Pct." empties the totals and "Wins" fills them again.
TEST_F(PlayerGraphsWindow, OptionsBeforeAPlayerDrawThePoolAlone) {
  frmPGraph window(state);
  window.show();
  Run({driver.Click("OpMethod(1)")});
  const ChartData& shown = window.Graph1->Shown();
  EXPECT_EQ(shown.ChartTitle(), "");
  EXPECT_EQ(shown.Values(1), (std::array<double, kChartPoints>{}));
  EXPECT_FLOAT_EQ(shown.Value(2, 1), 4);
  EXPECT_FLOAT_EQ(shown.Value(2, 3), 1.25f);  // 5 points over Ann, Bob, Cy and Di
  EXPECT_EQ(shown.AxisMax(), 120);
  EXPECT_EQ(shown.AxisTicks(), 12);
  EXPECT_EQ(Boxes(window), (std::vector<std::string>{"0.00", "0.00", "9.25", "3.08"}));

  Run({driver.Click("OpType(1)")});
  EXPECT_EQ(shown.ChartKind(), kChartLine);
  EXPECT_EQ(shown.ChartStyle(), 0);
  EXPECT_EQ(shown.ColorOf(1), 10);
  ASSERT_EQ(shown.Labels().size(), 21u);
  EXPECT_EQ(shown.Labels().front(), "1");
  EXPECT_EQ(shown.Labels().back(), "21");

  Run({driver.Click("OpMethod(2)")});
  EXPECT_EQ(Boxes(window), (std::vector<std::string>{"", "0.00", "", "63.16"}));
  Run({driver.Click("OpMethod(0)")});
  EXPECT_EQ(shown.AxisMax(), 15);
  EXPECT_EQ(shown.AxisTicks(), 15);
  EXPECT_EQ(Boxes(window), (std::vector<std::string>{"0.00", "0.00", "3.50", "1.17"}));
  EXPECT_EQ(shown.Labels().size(), 21u);  // still lines
}

TEST_F(PlayerGraphsWindow, BitmapOnlyWithAPlayerAndOnlyWhenWritten) {
  frmPGraph window(state);
  window.show();
  Run({driver.Click("cmdBMP"),
       driver.ExpectBox("Wake Up!", "You First Need to Select a Player from the Listbox"),
       driver.Answer(MsgResult::OK)});
  EXPECT_FALSE(fs::exists(folder / "PlayerGraph.bmp"));

  Run({driver.Select("Combo1", test::ItemRef{1, {}}), driver.Click("cmdBMP"),
       driver.ExpectBox("Windows Bitmap",
                        "A Windows Bitmap file has been created showing Ann's season record "
                        "against the rest of the pool."),
       driver.Answer(MsgResult::OK)});
  EXPECT_EQ(folder.Read("PlayerGraph.bmp").substr(0, 2), "BM");

  // A folder the file cannot be written in: the write failure box alone; the window stays.
  state.ProgramFolder = folder / "missing";
  Run({driver.Click("cmdBMP"), driver.Answer(MsgResult::OK)});
  EXPECT_FALSE(fs::exists(folder / "missing"));
  EXPECT_TRUE(window.isVisible());
}

// Print prints the chart as it stands, also before any choice (its empty ground); a failed
// printout shows the printing box and the window stays open.
TEST_F(PlayerGraphsWindow, PrintsTheChartAsShown) {
  frmPGraph window(state);
  window.show();
  Run({driver.Click("cmdPrint")});
  ASSERT_EQ(device->Lines().size(), 3u);
  EXPECT_EQ(device->Lines()[1].rfind("picture 0,0 11520,", 0), 0u) << device->Lines()[1];
  device->Clear();
  device->FailOnBegin("No printer is available");
  Run({driver.Select("Combo1", test::ItemRef{1, {}}), driver.Click("cmdPrint"),
       driver.ExpectBox("Unable To Print, Please Check Your Printer", "No printer is available"),
       driver.Answer(MsgResult::OK)});
  EXPECT_TRUE(device->Lines().empty());
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace quarvell
