// The EZ entry score sheet: two weeks of blank score lines on one page.
#include "sheets/ez_entry_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/team_tables.h"
#include "output/report_printing.h"
#include "sheets/printer_log.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::FindText;

class EzEntrySheet : public ::testing::Test {
 protected:
  EzEntrySheet() {
    printer.SetDevice(device);
    for (int s = 0; s < kSlots; ++s) {
      games[4][static_cast<std::size_t>(s)] = test::ScheduledGame(s + 1, s + 16);
      games[5][static_cast<std::size_t>(s)] = test::ScheduledGame(s + 16, s + 1);
    }
    games[5][3] = {};  // an empty slot
  }
  PrintOutcome Print(const EzEntryWeeks& weeks) {
    return PrintCopies(printer, 1, [&](Printer& p, int) {
      PrintEzEntrySheet(p, games, DefaultTeamTables().TeamLocation, weeks);
    });
  }

  SeasonGames games{};
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer;
  const PrinterFont font{"Sans Serif", 16, 400, false, false};
  static constexpr double U = 11520.0 / 20;  // 576
};

TEST_F(EzEntrySheet, TwoWeeksOnOnePage) {
  ASSERT_TRUE(Print({5, "5", "6"}).Ok);
  EXPECT_EQ(test::CountLines(*device, "page "), 0);
  EXPECT_EQ(device->Lines().back(), "end");
  const auto first = FindText(*device, "NFL Score Sheet:  Week 5");
  const auto second = FindText(*device, "NFL Score Sheet:  Week 6");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Y, 40);
  EXPECT_NEAR(first->X + device->TextWidth(font, first->Text) / 2, 5760, 1);
  const double line = 16 * 20 * 1.15;
  // Title, a blank line, heads, 15 games, two blank lines: the second title.
  EXPECT_NEAR(second->Y, 40 + line * 20, 1);
  int heads = 0, games5 = 0;
  for (const auto& t : test::LoggedTexts(*device)) {
    // A heading or team too wide for its column is drawn smaller ("Spreads" before "Away
    // Team", "San Francisco" before the spread blank), in its place.
    EXPECT_LE(t.Size, 16);
    if (t.Text == "Scores") {
      ++heads;
      EXPECT_EQ(t.Flags, "u");
      EXPECT_NEAR(t.X + device->TextWidth(font, "Scores") / 2, 5760 - 180, 1);
    }
    if (t.Y > first->Y && t.Y < second->Y && t.Text == "______") ++games5;
  }
  EXPECT_EQ(heads, 2);
  EXPECT_EQ(games5, 15);
  const auto away = FindText(*device, "Arizona");  // slot 0 of week 5: Arizona at home
  const auto home = FindText(*device, "Miami");
  ASSERT_TRUE(away && home);
  EXPECT_NEAR(home->X, 4 * U + 180, 1);  // Miami is the away team
  EXPECT_NEAR(away->X, 12 * U, 1);
  EXPECT_EQ(test::CountLines(*device, "text 1260,"), 1 + 15 + 1 + 14);
}

TEST_F(EzEntrySheet, WeekTwentyTwoHasNoGamesAndAStepLeavesABlank) {
  games[20][0] = test::ScheduledGame(1, 2);
  ASSERT_TRUE(Print({21, " 21", "22"}).Ok);
  EXPECT_TRUE(FindText(*device, "NFL Score Sheet:  Week  21"));
  const auto last = FindText(*device, "NFL Score Sheet:  Week 22");
  ASSERT_TRUE(last);
  int below = 0;
  for (const auto& t : test::LoggedTexts(*device)) below += t.Y > last->Y;
  EXPECT_EQ(below, 5);  // the heads only
}

TEST_F(EzEntrySheet, OnALandscapePageALineThatWouldCrossTheBottomStartsANewPage) {
  printer.SetOrientation(PrinterOrientation::Landscape);
  ASSERT_TRUE(Print({5, "5", "6"}).Ok);
  EXPECT_EQ(test::CountLines(*device, "page 2 landscape"), 1);
  for (const auto& t : test::LoggedTexts(*device))
    EXPECT_LE(t.Y + 16 * 20 * 1.15, 11520 + 0.5) << t.Text;
  // U comes from the wider page.
  const auto away = FindText(*device, "Away Team");
  ASSERT_TRUE(away);
  EXPECT_EQ(away->X, 4 * 756 + 180);
}

}  // namespace
}  // namespace quarvell
