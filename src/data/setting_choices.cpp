#include "data/setting_choices.h"

#include "data/game_rules.h"
#include "data/program_state.h"

namespace quarvell {

SpreadUse SpreadUseOf(const std::string& pointSpreads) {
  if (pointSpreads == "Yes") return SpreadUse::Used;
  if (pointSpreads == "No") return SpreadUse::NotUsed;
  return SpreadUse::Other;
}

GradingMode GradingModeFor(const std::string& pointSpreads) {
  return SpreadUseOf(pointSpreads) == SpreadUse::Used ? GradingMode::AgainstSpread
                                                      : GradingMode::StraightUp;
}

void SettleSpreadResults(ProgramState& state) {
  if (GradingModeFor(state.PointSpreads) == GradingMode::AgainstSpread)
    ResolveSpreadResults(state.SeasonGames, kWeeks - 1);
}

SortChoice SortChoiceOf(const std::string& poolSort) {
  if (poolSort == "Confidence") return SortChoice::Confidence;
  if (poolSort == "Wins") return SortChoice::Wins;
  if (poolSort == "WinPct") return SortChoice::WinPct;
  return SortChoice::Other;
}

MondayMeasure MondayMeasureOf(const std::string& mondayPts) {
  if (mondayPts == "TotalPoints") return MondayMeasure::TotalPoints;
  if (mondayPts == "WinningMargin") return MondayMeasure::WinningMargin;
  return MondayMeasure::NotUsed;
}

TiebreakMethod TiebreakMethodOf(const std::string& tbMethod) {
  if (tbMethod == "MonGame") return TiebreakMethod::MonGame;
  if (tbMethod == "Wins") return TiebreakMethod::Wins;
  if (tbMethod == "WinPct") return TiebreakMethod::WinPct;
  return TiebreakMethod::NotUsed;
}

MondayTiebreak MondayTiebreakOf(const std::string& secondaryTB) {
  if (secondaryTB == "Monday") return MondayTiebreak::Monday;
  if (secondaryTB == "None") return MondayTiebreak::None;
  return MondayTiebreak::Other;
}

SpreadEntry SpreadEntryOf(const std::string& psEntrys) {
  if (psEntrys == "Underdog") return SpreadEntry::Underdog;
  if (psEntrys == "Favorite") return SpreadEntry::Favorite;
  return SpreadEntry::Other;
}

ConfidenceLimit ConfidenceLimitOf(const std::string& maxCPoints) {
  if (maxCPoints == "MaxGames") return ConfidenceLimit::MaxGames;
  if (maxCPoints == "GamesPlayed") return ConfidenceLimit::GamesPlayed;
  return ConfidenceLimit::Other;
}

TeamNaming TeamNamingOf(const std::string& picksheetTeam) {
  return picksheetTeam == "City" ? TeamNaming::City : TeamNaming::Name;
}

GameGrouping GameGroupingOf(const std::string& picksheetGroupBy) {
  return picksheetGroupBy == "FavUnd" ? GameGrouping::FavUnd : GameGrouping::HomeAway;
}

AllPicksOrder AllPicksOrderOf(const std::string& apSort) {
  return apSort == "Names" ? AllPicksOrder::Names : AllPicksOrder::Standings;
}

AllPicksCopies AllPicksCopiesOf(const std::string& printCopies) {
  return printCopies == "Active" ? AllPicksCopies::Active : AllPicksCopies::Entire;
}

WebScheme WebSchemeOf(const std::string& webColor) {
  return webColor == "BW" ? WebScheme::Dark : WebScheme::Light;
}

}  // namespace quarvell
