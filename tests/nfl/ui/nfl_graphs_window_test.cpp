/*
 * Tests of the NFL graphs window, built over the decoded 1996 season with a scripted test driver.
 * Clicking the chart-type, method and location radio buttons must redraw the chart with the week
 * series that BuildWeekSeries and the Get* builders produce, and refill the read-only totals
 * boxes. Printing sends one picture to the recording device. A failed print shows a message box
 * and logs nothing.
 */
#include "nfl/ui/nfl_graphs_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/program_state.h"
#include "data/season_file.h"
#include "platform/qt/pointer_and_sound.h"
#include "support/window_test.h"
#include "widgets/ui/chart_widget.h"

namespace quarvell {
namespace {

class GraphsWindow : public test::WindowTest {
 protected:
  // The fixture decodes the shipped 1996 season into the state that each window is built from.
  GraphsWindow() : WindowTest(ProgramState{}) {
    state.SeasonGames = DecodeSeason(test::ShippedFile("1996.NFL"));
    state.SeasonYear = "1996";
    state.CurrentWeek = 3;  // the graphs run over all 21 weeks whatever the current week
  }

  // The chart as drawn holds the series of `method` and `location` in `kind`, and the boxes
  // its totals.
  void ExpectChart(const frmGraph& window, GraphMethod method, GraphLocation location, int kind) {
    // The expected series starts at zero, because the builders add to the series they are given.
    WeekSeries expected{};
    BuildWeekSeries(expected, state.SeasonGames, method, location);
    const ChartData& shown = window.Graph1->Shown();
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(method) << static_cast<int>(location) << kind);
    // Chart series 1 holds wins and series 2 losses. Point w shows the series entry at index w -
    // 1.
    for (int w = 1; w <= 21; ++w) {
      EXPECT_EQ(shown.Value(1, w), expected[static_cast<std::size_t>(w - 1)].Wins) << w;
      EXPECT_EQ(shown.Value(2, w), expected[static_cast<std::size_t>(w - 1)].Losses) << w;
    }
    EXPECT_EQ(shown.ChartKind(), kind);
    // Series 1 takes a different colour in each kind, while series 2 keeps one colour.
    EXPECT_EQ(shown.ColorOf(1), kind == kChartBar ? 9 : 10);
    EXPECT_EQ(shown.ColorOf(2), 12);
    EXPECT_EQ(shown.Labels().size(), kind == kChartBar ? 0u : 21u);
    // Only the line kind writes its labels; both kinds number the weeks under their points.
    for (int w = 1; w <= 21; ++w) EXPECT_EQ(shown.ShownLabel(w), std::to_string(w)) << w;
    const SeriesTotals totals = TotalsOf(expected);
    // Both boxes and TotalWins() must agree with the totals of the expected series.
    EXPECT_EQ(window.TxtWins->text().toInt(), totals.TotalWins);
    EXPECT_EQ(window.TxtLosses->text().toInt(), totals.TotalLosses);
    EXPECT_EQ(window.TotalWins(), totals.TotalWins);
  }
};

TEST_F(GraphsWindow, LoadsStraightUpOverAllGamesAsBars) {
  // The hourglass is set before the window is built, and loading clears it.
  SetHourglass(true);
  frmGraph window(state);
  EXPECT_FALSE(IsHourglass());
  // By default the chart type is 0 (bars), the method 3 and the location 2, which ExpectChart
  // below reads as NoSpreads over all games.
  EXPECT_TRUE(window.OpType[0]->isChecked());
  EXPECT_TRUE(window.OpMethod[3]->isChecked());
  EXPECT_TRUE(window.OpLoc[2]->isChecked());
  EXPECT_EQ(window.Graph1->Shown().ChartTitle(), "1996 NFL League Data");
  EXPECT_EQ(window.Graph1->Shown().BottomTitle, "Week Number");
  EXPECT_EQ(window.TxtWins->text(), "251");
  EXPECT_EQ(window.TxtLosses->text(), "251");
  EXPECT_TRUE(window.TxtWins->isReadOnly());
  ExpectChart(window, GraphMethod::NoSpreads, GraphLocation::All, kChartBar);
}

TEST_F(GraphsWindow, EveryMethodAndLocationInBothKinds) {
  frmGraph window(state);
  for (int type : {0, 1}) {
    // The casts assume the button indexes follow the order of the GraphMethod and GraphLocation
    // values.
    window.OpType[static_cast<std::size_t>(type)]->click();
    for (int m = 0; m < 4; ++m) {
      window.OpMethod[static_cast<std::size_t>(m)]->click();
      for (int l = 0; l < 3; ++l) {
        window.OpLoc[static_cast<std::size_t>(l)]->click();
        ExpectChart(window, static_cast<GraphMethod>(m), static_cast<GraphLocation>(l),
                    type == 0 ? kChartBar : kChartLine);
      }
    }
  }
  window.OpMethod[2]->click();
  window.OpLoc[2]->click();
  EXPECT_EQ(window.TxtWins->text(), "245");
  // Method 0 is Favorites, as the next test shows.
  window.OpMethod[0]->click();
  EXPECT_EQ(window.TxtWins->text(), "116");
  EXPECT_EQ(window.TxtLosses->text(), "126");
  window.OpMethod[3]->click();
  // Method 3 with location 0 is the regular-season home series, as the last test confirms.
  window.OpLoc[0]->click();
  EXPECT_EQ(window.TxtWins->text(), "158");
  EXPECT_EQ(window.TxtLosses->text(), "93");
}

TEST_F(GraphsWindow, SwitchingKindsKeepsTheValues) {
  frmGraph window(state);
  window.OpMethod[0]->click();
  // Changing the chart type keeps the chosen method and location.
  window.OpType[1]->click();
  ExpectChart(window, GraphMethod::Favorites, GraphLocation::All, kChartLine);
  EXPECT_EQ(window.Graph1->Shown().Labels().front(), "1");
  EXPECT_EQ(window.Graph1->Shown().Labels().back(), "21");
  window.OpType[0]->click();
  ExpectChart(window, GraphMethod::Favorites, GraphLocation::All, kChartBar);
}

TEST_F(GraphsWindow, PrintsTheChartAndShowsAFailure) {
  frmGraph window(state);
  window.show();
  ASSERT_TRUE(driver.Run({driver.Click("cmdPrint")}).Ok);
  // A successful print logs three lines: the begin, the chart picture and the end.
  ASSERT_EQ(device->Lines().size(), 3u);
  EXPECT_EQ(device->Lines()[1].substr(0, 20), "picture 0,0 11520,55");
  device->Clear();
  // The next print fails when it begins, and the window reports the device's message in a box.
  device->FailOnBegin("No printer is available");
  const auto run = driver.Run(
      {driver.Click("cmdPrint"),
       driver.ExpectBox("Unable To Print, Please Check Your Printer", "No printer is available"),
       driver.Answer(MsgResult::OK), driver.Click("cmdHint"),
       driver.ExpectBox("Reading Graphs",
                        "By going back to the Main Menu\nand opening up a previous season\n"
                        "you will see the entire graph filled."),
       driver.Answer(MsgResult::OK)});
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();
  // The failed print left nothing in the device log.
  EXPECT_TRUE(device->Lines().empty());
}

TEST_F(GraphsWindow, ShowsTheSeriesOfTheBuilders) {
  frmGraph window(state);
  window.OpMethod[0]->click();  // Favorites, All: the series GetFavOverall builds
  WeekSeries twice = window.WeekSeries();
  GetFavOverall(twice, state.SeasonGames);  // a builder adds to the series it is given
  // Doubling shows that the window's series came from one GetFavOverall pass over a zeroed series.
  for (std::size_t w = 0; w < 21; ++w) EXPECT_EQ(twice[w].Wins, 2 * window.WeekSeries()[w].Wins);
  WeekSeries home{};
  GetRegHome(home, state.SeasonGames);
  window.OpMethod[3]->click();
  window.OpLoc[0]->click();
  // Method 3 with location 0 shows exactly the series that GetRegHome builds.
  EXPECT_EQ(window.WeekSeries(), home);
}

}  // namespace
}  // namespace quarvell
