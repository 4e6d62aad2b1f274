/*
 * Models the pool options dialog. The constructor loads the settings values through the same
 * Choose and Set methods a click calls, so the interlocks between the tiebreak group, the Monday
 * measure group and the Monday box run during the load. It then records the result as the load
 * state. Changed compares the controls with that state, with the title for Ok and without it for
 * CloseAsks. SettingsFromControls turns the controls into the entries OK writes, and
 * ApplyPoolOptions copies such entries into a SettingsValues.
 */
#include "editors/pool_options.h"

#include "data/setting_choices.h"
#include "data/text.h"

namespace quarvell {

// webTitle_ stays as loaded for the title comparison, while txtTitle follows SetTitle.
PoolOptions::PoolOptions(const SettingsValues& values) : webTitle_(values.WebTitle) {
  controls_.txtTitle = values.WebTitle;
  ChooseWebBack(WebSchemeOf(values.WebColor) == WebScheme::Dark ? 0 : 1);
  SetPointSpreads(SpreadUseOf(values.PointSpreads) == SpreadUse::Used);
  ChoosePSEntry(SpreadEntryOf(values.PSEntrys) == SpreadEntry::Underdog ? kOpUnd : kOpFav);

  // Only TotalPoints (0) or WinningMargin (1) chooses a measure; any other value leaves the
  // measure group and the Monday box unset.
  int measure = kMeasureNone;
  const MondayMeasure monday = MondayMeasureOf(values.MondayPts);
  if (monday == MondayMeasure::TotalPoints) measure = 0;
  if (monday == MondayMeasure::WinningMargin) measure = 1;
  if (measure != kMeasureNone) ChooseMondayMeasure(measure);

  ChooseConfidence(ConfidenceLimitOf(values.MaxCPoints) == ConfidenceLimit::GamesPlayed ? 1 : 0);

  // Any other sort value chooses index 2, Confidence Points.
  int sort = 2;
  const SortChoice sortChoice = SortChoiceOf(values.PoolSort);
  if (sortChoice == SortChoice::WinPct) sort = 0;
  if (sortChoice == SortChoice::Wins) sort = 1;
  ChooseSort(sort);

  int tb = kTBNone;
  const TiebreakMethod method = TiebreakMethodOf(values.TBMethod);
  if (method == TiebreakMethod::MonGame) tb = 0;
  if (method == TiebreakMethod::Wins) tb = 1;
  if (method == TiebreakMethod::WinPct) tb = 2;
  // This runs after the measure, so no tiebreakers (3) unchecks the Monday box and clears the
  // measure: MondayPts TotalPoints with TBMethod NotUsed ends with OpTb kNoChoice and the box
  // unchecked.
  ChooseTBMethod(tb);

  // The measure index is the loaded one again, whatever the first tiebreaker cleared.
  currentMeasure_ = measure;

  // The load state is read after all interlocks have run, so a freshly loaded dialog compares as
  // unchanged.
  loaded_.PointSpreads = controls_.ckPS;
  loaded_.MeasureIndex = measure;
  loaded_.LightBack = controls_.OpWBack == 1;
  loaded_.Favorite = controls_.PSEntry == kOpFav;
  loaded_.SortIndex = sort;
  loaded_.FifteenDown = controls_.OpCPts == 0;
  loaded_.TBIndex = tb;
  loaded_.MondayAlso = controls_.ckMondayAlso;
}

void PoolOptions::ChooseWebBack(int index) { controls_.OpWBack = index; }
void PoolOptions::SetPointSpreads(bool checked) { controls_.ckPS = checked; }
void PoolOptions::ChoosePSEntry(int index) { controls_.PSEntry = index; }
void PoolOptions::ChooseConfidence(int index) { controls_.OpCPts = index; }

void PoolOptions::ChooseSort(int index) { controls_.OpSort = index; }

// currentTB_ keeps this index even when a later uncheck of the Monday box empties the group.
void PoolOptions::ChooseTBMethod(int index) {
  controls_.OpTBMethod = index;
  currentTB_ = index;
  if (index == kTBMonday) {
    SetMondayAlso(true);
  } else if (index == kTBNone) {
    controls_.OpTb = kNoChoice;  // clearing an option runs nothing
    SetMondayAlso(false);
    currentMeasure_ = kMeasureNone;
  }
}

// Checking the box turns a no-tiebreakers choice into kNoChoice, so a checked box does not stand
// beside no tiebreakers.
void PoolOptions::ChooseMondayMeasure(int index) {
  controls_.OpTb = index;
  currentMeasure_ = index;
  SetMondayAlso(true);
  if (controls_.OpTBMethod == kTBNone) controls_.OpTBMethod = kNoChoice;
}

// Unchecking empties a Monday game choice and the measure group, but leaves currentTB_ and
// currentMeasure_ as they were.
void PoolOptions::SetMondayAlso(bool checked) {
  controls_.ckMondayAlso = checked;
  if (checked) {
    if (controls_.OpTBMethod == kTBNone) controls_.OpTBMethod = kNoChoice;
  } else {
    if (controls_.OpTBMethod == kTBMonday) controls_.OpTBMethod = kNoChoice;
    controls_.OpTb = kNoChoice;
  }
}

void PoolOptions::SetTitle(const std::string& title) { controls_.txtTitle = title; }

// For the tiebreak and the measure, the last index chosen counts, not what the groups now show.
bool PoolOptions::Changed(bool withTitle) const {
  const PoolOptionsControls& c = controls_;
  return c.ckPS != loaded_.PointSpreads || currentMeasure_ != loaded_.MeasureIndex ||
         (c.OpWBack == 1) != loaded_.LightBack || (c.PSEntry == kOpFav) != loaded_.Favorite ||
         c.OpSort != loaded_.SortIndex || (c.OpCPts == 0) != loaded_.FifteenDown ||
         currentTB_ != loaded_.TBIndex || c.ckMondayAlso != loaded_.MondayAlso ||
         (withTitle && c.txtTitle != webTitle_);
}

// A group left at kNoChoice writes its fallback: sort Confidence, measure and tiebreak NotUsed
// (index 3 too), confidence limit GamesPlayed, spread entry Underdog, background Light.
std::vector<SettingEntry> PoolOptions::SettingsFromControls() const {
  const PoolOptionsControls& c = controls_;
  const SortChoice sort = c.OpSort == 0   ? SortChoice::WinPct
                          : c.OpSort == 1 ? SortChoice::Wins
                                          : SortChoice::Confidence;
  const MondayMeasure monday = c.OpTb == 0   ? MondayMeasure::TotalPoints
                               : c.OpTb == 1 ? MondayMeasure::WinningMargin
                                             : MondayMeasure::NotUsed;
  const TiebreakMethod tb = c.OpTBMethod == 0   ? TiebreakMethod::MonGame
                            : c.OpTBMethod == 1 ? TiebreakMethod::Wins
                            : c.OpTBMethod == 2 ? TiebreakMethod::WinPct
                                                : TiebreakMethod::NotUsed;
  // The title is written trimmed, though the change test compares it untrimmed.
  return {
      {"Options", "PoolSort", SettingText(sort)},
      {"Options", "MondayPts", SettingText(monday)},
      {"Options", "PointSpreads", SettingText(c.ckPS ? SpreadUse::Used : SpreadUse::NotUsed)},
      {"Options", "MaxCPoints",
       SettingText(c.OpCPts == 0 ? ConfidenceLimit::MaxGames : ConfidenceLimit::GamesPlayed)},
      {"Options", "TBMethod", SettingText(tb)},
      {"Options", "SecondaryTB",
       SettingText(c.ckMondayAlso ? MondayTiebreak::Monday : MondayTiebreak::None)},
      {"Options", "PSEntrys",
       SettingText(c.PSEntry == kOpFav ? SpreadEntry::Favorite : SpreadEntry::Underdog)},
      {"WebPage", "Title", TrimBlanks(c.txtTitle)},
      {"WebPage", "Color", SettingText(c.OpWBack == 0 ? WebScheme::Dark : WebScheme::Light)},
  };
}

PoolOptions::OkOutcome PoolOptions::Ok() {
  OkOutcome outcome;
  // This returns before the change test, so optionsChanged_ keeps its earlier value.
  if (controls_.ckMondayAlso && controls_.OpTb == kNoChoice) {
    outcome.MissingData = true;
    return outcome;
  }
  optionsChanged_ = Changed(true);
  if (optionsChanged_) outcome.Writes = SettingsFromControls();
  return outcome;
}

bool PoolOptions::CloseAsks() {
  // Once Closed has run, the dialog never asks.
  if (!optionsOpen_) return false;
  optionsChanged_ = Changed(false);
  return optionsChanged_;
}

// Only the key is matched, whatever the section; unknown keys are skipped, and a repeated key
// keeps its last value.
void ApplyPoolOptions(const std::vector<SettingEntry>& writes, SettingsValues& values) {
  for (const SettingEntry& e : writes) {
    if (e.Key == "PoolSort") values.PoolSort = e.Value;
    if (e.Key == "MondayPts") values.MondayPts = e.Value;
    if (e.Key == "PointSpreads") values.PointSpreads = e.Value;
    if (e.Key == "MaxCPoints") values.MaxCPoints = e.Value;
    if (e.Key == "TBMethod") values.TBMethod = e.Value;
    if (e.Key == "SecondaryTB") values.SecondaryTB = e.Value;
    if (e.Key == "PSEntrys") values.PSEntrys = e.Value;
    if (e.Key == "Title") values.WebTitle = e.Value;
    if (e.Key == "Color") values.WebColor = e.Value;
  }
}

}  // namespace quarvell
