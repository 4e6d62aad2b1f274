/*
 * Maps each setting's stored text to its enum choice and back, using one table per setting so
 * reading and writing share spellings. The *Of readers look for an exact match in the table and
 * fall back to a per-setting default when none matches. SettingText returns the table's text, or
 * "" for a choice the table lacks. The PointSpreads text also decides the grading mode, and
 * through it whether spread results are settled.
 */
#include "data/setting_choices.h"

#include <cstddef>

#include "data/game_rules.h"
#include "data/program_state.h"

namespace quarvell {
namespace {

// A setting's texts, each with the choice it reads as: the readers and SettingText below
// both take them from here, so each text is spelt once.
template <class Choice>
struct ChoiceText {
  Choice Value;
  const char* Text;
};

// A linear search where the first exact match wins. The comparison is case-sensitive, so "yes"
// does not read as Used.
template <class Choice, std::size_t N>
Choice ChoiceOf(const ChoiceText<Choice> (&texts)[N], const std::string& text, Choice unknown) {
  for (const ChoiceText<Choice>& entry : texts)
    if (text == entry.Text) return entry.Value;
  return unknown;
}

// The text of `choice`; "" for a choice with no text (Other), which reads back as Other.
template <class Choice, std::size_t N>
const char* TextOf(const ChoiceText<Choice> (&texts)[N], Choice choice) {
  // The text of the first entry holding `choice`; within each table both the values and the texts
  // are unique.
  for (const ChoiceText<Choice>& entry : texts)
    if (choice == entry.Value) return entry.Text;
  return "";
}

constexpr ChoiceText<SpreadUse> kSpreadUse[] = {{SpreadUse::Used, "Yes"},
                                                {SpreadUse::NotUsed, "No"}};
constexpr ChoiceText<SortChoice> kSort[] = {{SortChoice::Confidence, "Confidence"},
                                            {SortChoice::Wins, "Wins"},
                                            {SortChoice::WinPct, "WinPct"}};
constexpr ChoiceText<MondayMeasure> kMeasure[] = {{MondayMeasure::TotalPoints, "TotalPoints"},
                                                  {MondayMeasure::WinningMargin, "WinningMargin"},
                                                  {MondayMeasure::NotUsed, "NotUsed"}};
constexpr ChoiceText<TiebreakMethod> kTiebreak[] = {{TiebreakMethod::MonGame, "MonGame"},
                                                    {TiebreakMethod::Wins, "Wins"},
                                                    {TiebreakMethod::WinPct, "WinPct"},
                                                    {TiebreakMethod::NotUsed, "NotUsed"}};
constexpr ChoiceText<MondayTiebreak> kMondayTiebreak[] = {{MondayTiebreak::Monday, "Monday"},
                                                          {MondayTiebreak::None, "None"}};
constexpr ChoiceText<SpreadEntry> kSpreadEntry[] = {{SpreadEntry::Underdog, "Underdog"},
                                                    {SpreadEntry::Favorite, "Favorite"}};
constexpr ChoiceText<ConfidenceLimit> kConfidence[] = {
    {ConfidenceLimit::MaxGames, "MaxGames"}, {ConfidenceLimit::GamesPlayed, "GamesPlayed"}};
constexpr ChoiceText<TeamNaming> kTeamNaming[] = {{TeamNaming::City, "City"},
                                                  {TeamNaming::Name, "Name"}};
constexpr ChoiceText<GameGrouping> kGrouping[] = {{GameGrouping::FavUnd, "FavUnd"},
                                                  {GameGrouping::HomeAway, "HomeAway"}};
constexpr ChoiceText<AllPicksOrder> kAllPicksOrder[] = {{AllPicksOrder::Names, "Names"},
                                                        {AllPicksOrder::Standings, "Standings"}};
constexpr ChoiceText<AllPicksCopies> kAllPicksCopies[] = {{AllPicksCopies::Active, "Active"},
                                                          {AllPicksCopies::Entire, "Entire"}};
// The stored texts differ from the choice names: Dark is written "BW" and Light "WB".
constexpr ChoiceText<WebScheme> kWebScheme[] = {{WebScheme::Dark, "BW"}, {WebScheme::Light, "WB"}};

}  // namespace

SpreadUse SpreadUseOf(const std::string& pointSpreads) {
  // Anything but "Yes" or "No", an empty text included, reads as Other. SettingText(Other) then
  // gives "", which reads back as Other.
  return ChoiceOf(kSpreadUse, pointSpreads, SpreadUse::Other);
}
const char* SettingText(SpreadUse use) { return TextOf(kSpreadUse, use); }

GradingMode GradingModeFor(const std::string& pointSpreads) {
  // Only an exact "Yes" grades against the spread. "No" and unknown texts both grade straight up.
  return SpreadUseOf(pointSpreads) == SpreadUse::Used ? GradingMode::AgainstSpread
                                                      : GradingMode::StraightUp;
}

void SettleSpreadResults(ProgramState& state) {
  // Spread results are resolved only under against-the-spread grading, passing kWeeks - 1, the
  // last week index.
  if (GradingModeFor(state.PointSpreads) == GradingMode::AgainstSpread)
    ResolveSpreadResults(state.SeasonGames, kWeeks - 1);
}

SortChoice SortChoiceOf(const std::string& poolSort) {
  return ChoiceOf(kSort, poolSort, SortChoice::Other);
}
const char* SettingText(SortChoice sort) { return TextOf(kSort, sort); }

MondayMeasure MondayMeasureOf(const std::string& mondayPts) {
  // An unknown text falls back to NotUsed, a choice that has its own text. SettingText therefore
  // writes it back as "NotUsed", not "".
  return ChoiceOf(kMeasure, mondayPts, MondayMeasure::NotUsed);
}
const char* SettingText(MondayMeasure measure) { return TextOf(kMeasure, measure); }

TiebreakMethod TiebreakMethodOf(const std::string& tbMethod) {
  // As with the Monday measure, an unknown method reads as NotUsed and is written back as
  // "NotUsed".
  return ChoiceOf(kTiebreak, tbMethod, TiebreakMethod::NotUsed);
}
const char* SettingText(TiebreakMethod method) { return TextOf(kTiebreak, method); }

MondayTiebreak MondayTiebreakOf(const std::string& secondaryTB) {
  // An unknown text reads as Other, which has no text and is written back as "".
  return ChoiceOf(kMondayTiebreak, secondaryTB, MondayTiebreak::Other);
}
const char* SettingText(MondayTiebreak tiebreak) { return TextOf(kMondayTiebreak, tiebreak); }

SpreadEntry SpreadEntryOf(const std::string& psEntrys) {
  return ChoiceOf(kSpreadEntry, psEntrys, SpreadEntry::Other);
}
const char* SettingText(SpreadEntry entry) { return TextOf(kSpreadEntry, entry); }

ConfidenceLimit ConfidenceLimitOf(const std::string& maxCPoints) {
  return ChoiceOf(kConfidence, maxCPoints, ConfidenceLimit::Other);
}
const char* SettingText(ConfidenceLimit limit) { return TextOf(kConfidence, limit); }

TeamNaming TeamNamingOf(const std::string& picksheetTeam) {
  // An unknown or empty text reads as Name, and is then written back as "Name".
  return ChoiceOf(kTeamNaming, picksheetTeam, TeamNaming::Name);
}
const char* SettingText(TeamNaming naming) { return TextOf(kTeamNaming, naming); }

GameGrouping GameGroupingOf(const std::string& picksheetGroupBy) {
  // An unknown text reads as HomeAway, and is then written back as "HomeAway".
  return ChoiceOf(kGrouping, picksheetGroupBy, GameGrouping::HomeAway);
}
const char* SettingText(GameGrouping grouping) { return TextOf(kGrouping, grouping); }

AllPicksOrder AllPicksOrderOf(const std::string& apSort) {
  // An unknown text reads as Standings, and is then written back as "Standings".
  return ChoiceOf(kAllPicksOrder, apSort, AllPicksOrder::Standings);
}
const char* SettingText(AllPicksOrder order) { return TextOf(kAllPicksOrder, order); }

AllPicksCopies AllPicksCopiesOf(const std::string& printCopies) {
  // An unknown text reads as Entire, and is then written back as "Entire".
  return ChoiceOf(kAllPicksCopies, printCopies, AllPicksCopies::Entire);
}
const char* SettingText(AllPicksCopies copies) { return TextOf(kAllPicksCopies, copies); }

WebScheme WebSchemeOf(const std::string& webColor) {
  // An unknown text reads as Light, and is then written back as "WB".
  return ChoiceOf(kWebScheme, webColor, WebScheme::Light);
}
const char* SettingText(WebScheme scheme) { return TextOf(kWebScheme, scheme); }

}  // namespace quarvell
