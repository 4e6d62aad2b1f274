/*
 * Checks PoolOptions, which loads SettingsValues into dialog controls, tracks changes made through
 * its Choose and Set methods and, on OK, produces the nine setting entries to write. Loading goes
 * through the controls' interlocks: a tiebreaker of "NotUsed" clears the Monday measure and the
 * Monday box, and an unrecognised value falls to a fixed control choice. Ok reports missing data
 * or the writes; OptionsChanged follows whether anything was written, and CloseAsks decides
 * whether closing must ask. ApplyPoolOptions takes written entries back into SettingsValues.
 */
#include "editors/pool_options.h"

#include <gtest/gtest.h>

#include <functional>

namespace quarvell {
namespace {

// Starts from the default SettingsValues, which the "title only" case shows being written back as
// Confidence, TotalPoints, No, GamesPlayed, MonGame, Monday, Underdog, the title and BW.
SettingsValues Settings(std::function<void(SettingsValues&)> change) {
  SettingsValues s;
  change(s);
  return s;
}

struct LoadCase {
  const char* Name;
  std::function<void(SettingsValues&)> Change;
  PoolOptionsControls Expected;
};

TEST(PoolOptions, LoadSetsTheControlsThroughTheirInterlocks) {
  // The controls a default SettingsValues loads into; each case below differs from these only in
  // the fields it sets.
  const PoolOptionsControls defaults{.ckPS = false,
                                     .PSEntry = kOpUnd,
                                     .OpCPts = 1,
                                     .OpSort = 2,
                                     .OpTb = 0,
                                     .OpTBMethod = 0,
                                     .ckMondayAlso = true,
                                     .txtTitle = "The Acme Zovira Raza",
                                     .OpWBack = 0};
  // Copies the defaults and applies one case's differences.
  auto with = [&](std::function<void(PoolOptionsControls&)> change) {
    PoolOptionsControls c = defaults;
    change(c);
    return c;
  };
  const LoadCase cases[] = {
      {"defaults", [](SettingsValues&) {}, defaults},
      // "No Tiebreakers" clears the Monday measure the load chose and the Monday box.
      {"no tiebreakers over total points", [](SettingsValues& s) { s.TBMethod = "NotUsed"; },
       with([](PoolOptionsControls& c) {
         // OpTBMethod 3 is the "No Tiebreakers" choice; the measure and the Monday box are cleared
         // with it.
         c.OpTb = kNoChoice, c.OpTBMethod = 3, c.ckMondayAlso = false;
       })},
      {"wins without a measure",
       [](SettingsValues& s) { s.TBMethod = "Wins", s.MondayPts = "NotUsed"; },
       with([](PoolOptionsControls& c) {
         c.OpTb = kNoChoice, c.OpTBMethod = 1, c.ckMondayAlso = false;
       })},
      {"wins with winning margin",
       [](SettingsValues& s) { s.TBMethod = "Wins", s.MondayPts = "WinningMargin"; },
       with([](PoolOptionsControls& c) { c.OpTb = 1, c.OpTBMethod = 1; })},
      {"Monday game without a measure", [](SettingsValues& s) { s.MondayPts = "NotUsed"; },
       with([](PoolOptionsControls& c) { c.OpTb = kNoChoice; })},
      // Values compared exactly: anything unlisted takes the last branch.
      {"other values",
       [](SettingsValues& s) {
         // "Yes" checks spreads, "Favorite" selects kOpFav, "MaxGames" gives OpCPts 0, "WinPct"
         // gives OpTBMethod 2 and "WB" OpWBack 1; the lowercase "wins" leaves OpSort at 2, as the
         // default has.
         s.PointSpreads = "Yes", s.PSEntrys = "Favorite", s.MaxCPoints = "MaxGames",
         s.PoolSort = "wins", s.TBMethod = "WinPct", s.WebColor = "WB", s.WebTitle = "T";
       },
       with([](PoolOptionsControls& c) {
         c.ckPS = true, c.PSEntry = kOpFav, c.OpCPts = 0, c.OpSort = 2, c.OpTBMethod = 2,
         c.OpWBack = 1, c.txtTitle = "T";
       })},
      {"underdog spelled otherwise",
       [](SettingsValues& s) { s.PSEntrys = "underdog", s.PoolSort = "WinPct"; },
       with([](PoolOptionsControls& c) { c.PSEntry = kOpFav, c.OpSort = 0; })},
  };
  for (const LoadCase& c : cases) {
    const PoolOptions options(Settings(c.Change));
    // The whole control set is compared at once, so any field that moves is reported.
    EXPECT_EQ(options.Controls(), c.Expected) << c.Name;
  }
}

// The nine entries in the order Ok writes them: seven under "Options", then title and colour under
// "WebPage".
std::vector<SettingEntry> Nine(const char* sort, const char* monday, const char* spreads,
                               const char* conf, const char* tb, const char* secondary,
                               const char* entrys, const char* title, const char* color) {
  return {{"Options", "PoolSort", sort},        {"Options", "MondayPts", monday},
          {"Options", "PointSpreads", spreads}, {"Options", "MaxCPoints", conf},
          {"Options", "TBMethod", tb},          {"Options", "SecondaryTB", secondary},
          {"Options", "PSEntrys", entrys},      {"WebPage", "Title", title},
          {"WebPage", "Color", color}};
}

struct OkCase {
  const char* Name;
  std::function<void(SettingsValues&)> Load;
  std::function<void(PoolOptions&)> Actions;
  bool MissingData;
  std::vector<SettingEntry> Writes;  // empty: nothing written
};

// Ok compares the final controls with the loaded ones, so a choice made and undone writes nothing.
// A missing Monday measure yields MissingData with no writes. Choosing a Monday measure while the
// tiebreaker is "NotUsed" writes that measure and sets the secondary tiebreaker to "Monday" but
// keeps "NotUsed". The title is written trimmed, yet a trailing blank alone still counts as a
// change.
TEST(PoolOptions, OkWritesTheNineValuesOnlyOnAChange) {
  auto none = [](SettingsValues&) {};
  const char* title = "The Acme Zovira Raza";
  const OkCase cases[] = {
      {"untouched", none, [](PoolOptions&) {}, false, {}},
      {"the loaded measure again",
       none,
       [](PoolOptions& o) { o.ChooseMondayMeasure(0); },
       false,
       {}},
      {"a choice and back",
       none,
       [](PoolOptions& o) {
         // The comma operator chains the calls within one expression; each pair ends on the loaded
         // value.
         o.ChooseSort(0), o.ChooseSort(2), o.SetPointSpreads(true), o.SetPointSpreads(false);
       },
       false,
       {}},
      {"no tiebreakers over the Monday game", none, [](PoolOptions& o) { o.ChooseTBMethod(3); },
       false,
       Nine("Confidence", "NotUsed", "No", "GamesPlayed", "NotUsed", "None", "Underdog", title,
            "BW")},
      // Unchecking the Monday box empties the first tiebreaker group.
      {"Monday box unchecked", none, [](PoolOptions& o) { o.SetMondayAlso(false); }, false,
       Nine("Confidence", "NotUsed", "No", "GamesPlayed", "NotUsed", "None", "Underdog", title,
            "BW")},
      {"Monday box without a measure",
       [](SettingsValues& s) { s.TBMethod = "Wins", s.MondayPts = "NotUsed"; },
       [](PoolOptions& o) { o.SetMondayAlso(true); },
       true,
       {}},
      {"loaded Monday game without a measure",
       [](SettingsValues& s) { s.MondayPts = "NotUsed"; },
       [](PoolOptions&) {},
       true,
       {}},
      // The measure index stays the loaded one, so nothing changed; a change writes the
      // measure the controls show: none.
      {"not used over total points, untouched",
       [](SettingsValues& s) { s.TBMethod = "NotUsed"; },
       [](PoolOptions&) {},
       false,
       {}},
      {"not used over total points, spreads on", [](SettingsValues& s) { s.TBMethod = "NotUsed"; },
       [](PoolOptions& o) { o.SetPointSpreads(true); }, false,
       Nine("Confidence", "NotUsed", "Yes", "GamesPlayed", "NotUsed", "None", "Underdog", title,
            "BW")},
      {"a measure clears no tiebreakers", [](SettingsValues& s) { s.TBMethod = "NotUsed"; },
       [](PoolOptions& o) { o.ChooseMondayMeasure(1); }, false,
       Nine("Confidence", "WinningMargin", "No", "GamesPlayed", "NotUsed", "Monday", "Underdog",
            title, "BW")},
      {"confidence pool with spreads, favourite, a title with blanks", none,
       [](PoolOptions& o) {
         o.SetPointSpreads(true), o.ChoosePSEntry(kOpFav), o.ChooseConfidence(0),
             o.ChooseTBMethod(2), o.ChooseWebBack(1), o.SetTitle("  Friday Pool  ");
       },
       false,
       Nine("Confidence", "TotalPoints", "Yes", "MaxGames", "WinPct", "Monday", "Favorite",
            "Friday Pool", "WB")},
      {"title only", none, [](PoolOptions& o) { o.SetTitle("The Acme Zovira Raza "); }, false,
       Nine("Confidence", "TotalPoints", "No", "GamesPlayed", "MonGame", "Monday", "Underdog",
            title, "BW")},
  };
  for (const OkCase& c : cases) {
    PoolOptions options(Settings(c.Load));
    c.Actions(options);
    const PoolOptions::OkOutcome outcome = options.Ok();
    EXPECT_EQ(outcome.MissingData, c.MissingData) << c.Name;
    EXPECT_EQ(outcome.Writes, c.Writes) << c.Name;
    // OptionsChanged is true exactly when Ok produced writes.
    EXPECT_EQ(options.OptionsChanged(), !c.Writes.empty()) << c.Name;
  }
}

TEST(PoolOptions, ClosingAsksWithoutLookingAtTheTitle) {
  PoolOptions options{SettingsValues{}};
  options.SetTitle("Another Title");
  // A title change alone does not make closing ask, although Ok would write it.
  EXPECT_FALSE(options.CloseAsks());
  options.ChooseWebBack(1);
  EXPECT_TRUE(options.CloseAsks());
  // Closed clears the pending question, so a later close no longer asks.
  options.Closed();  // after OK the dialog closes without asking
  EXPECT_FALSE(options.CloseAsks());
}

TEST(PoolOptions, WrittenValuesReachTheProgram) {
  SettingsValues values;
  // Each entry is matched to its field by key; the values go in as written, with no conversion.
  ApplyPoolOptions(
      Nine("Wins", "WinningMargin", "Yes", "MaxGames", "WinPct", "None", "Favorite", "T", "WB"),
      values);
  EXPECT_EQ(values.PoolSort, "Wins");
  EXPECT_EQ(values.MondayPts, "WinningMargin");
  EXPECT_EQ(values.PointSpreads, "Yes");
  EXPECT_EQ(values.MaxCPoints, "MaxGames");
  EXPECT_EQ(values.TBMethod, "WinPct");
  EXPECT_EQ(values.SecondaryTB, "None");
  EXPECT_EQ(values.PSEntrys, "Favorite");
  EXPECT_EQ(values.WebTitle, "T");
  EXPECT_EQ(values.WebColor, "WB");
}

}  // namespace
}  // namespace quarvell
