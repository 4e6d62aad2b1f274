/*
 * Checks the two-way mapping between each setting's choice enum and the text stored in the
 * settings file. SettingText gives the text, and each ...Of function, or GradingModeFor for
 * grading, reads it back. Any text a function does not know gives a fixed fallback choice.
 */
#include "data/setting_choices.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quarvell {
namespace {

// Each choice is written as the text the settings file holds, and that text reads back as the
// choice; a choice without a text (Other) is written as "", which reads back as Other.
template <class Choice>
void ExpectTexts(Choice (*of)(const std::string&),
                 const std::vector<std::pair<Choice, std::string>>& texts) {
  // Both directions are checked for each pair, so a text that is written but reads back as another
  // choice fails here.
  for (const auto& [choice, text] : texts) {
    EXPECT_EQ(SettingText(choice), text);
    EXPECT_EQ(of(text), choice) << text;
  }
}

TEST(SettingText, ReadsBackAsItsChoice) {
  ExpectTexts(SpreadUseOf,
              {{SpreadUse::Used, "Yes"}, {SpreadUse::NotUsed, "No"}, {SpreadUse::Other, ""}});
  ExpectTexts(SortChoiceOf, {{SortChoice::Confidence, "Confidence"},
                             {SortChoice::Wins, "Wins"},
                             {SortChoice::WinPct, "WinPct"},
                             {SortChoice::Other, ""}});
  // MondayMeasure, TiebreakMethod and the settings after them have no Other, so every one of their
  // choices has a text.
  ExpectTexts(MondayMeasureOf, {{MondayMeasure::TotalPoints, "TotalPoints"},
                                {MondayMeasure::WinningMargin, "WinningMargin"},
                                {MondayMeasure::NotUsed, "NotUsed"}});
  ExpectTexts(TiebreakMethodOf, {{TiebreakMethod::MonGame, "MonGame"},
                                 {TiebreakMethod::Wins, "Wins"},
                                 {TiebreakMethod::WinPct, "WinPct"},
                                 {TiebreakMethod::NotUsed, "NotUsed"}});
  ExpectTexts(MondayTiebreakOf, {{MondayTiebreak::Monday, "Monday"},
                                 {MondayTiebreak::None, "None"},
                                 {MondayTiebreak::Other, ""}});
  ExpectTexts(SpreadEntryOf, {{SpreadEntry::Underdog, "Underdog"},
                              {SpreadEntry::Favorite, "Favorite"},
                              {SpreadEntry::Other, ""}});
  ExpectTexts(ConfidenceLimitOf, {{ConfidenceLimit::MaxGames, "MaxGames"},
                                  {ConfidenceLimit::GamesPlayed, "GamesPlayed"},
                                  {ConfidenceLimit::Other, ""}});
  ExpectTexts(TeamNamingOf, {{TeamNaming::City, "City"}, {TeamNaming::Name, "Name"}});
  ExpectTexts(GameGroupingOf,
              {{GameGrouping::FavUnd, "FavUnd"}, {GameGrouping::HomeAway, "HomeAway"}});
  ExpectTexts(AllPicksOrderOf,
              {{AllPicksOrder::Names, "Names"}, {AllPicksOrder::Standings, "Standings"}});
  ExpectTexts(AllPicksCopiesOf,
              {{AllPicksCopies::Active, "Active"}, {AllPicksCopies::Entire, "Entire"}});
  // WebScheme's texts do not follow its names: Dark is written "BW" and Light "WB".
  ExpectTexts(WebSchemeOf, {{WebScheme::Dark, "BW"}, {WebScheme::Light, "WB"}});
}

// Texts are matched exactly; an unknown one reads as the setting's fallback.
TEST(SettingChoices, UnknownTextsReadAsTheFallback) {
  // Matching is case-sensitive, so "yes" is not "Yes".
  EXPECT_EQ(SpreadUseOf("yes"), SpreadUse::Other);
  EXPECT_EQ(GradingModeFor("yes"), GradingMode::StraightUp);
  EXPECT_EQ(SortChoiceOf("winpct"), SortChoice::Other);
  // A prefix of a known text, such as "Total" of "TotalPoints", is not matched either.
  EXPECT_EQ(MondayMeasureOf("Total"), MondayMeasure::NotUsed);
  EXPECT_EQ(TiebreakMethodOf(""), TiebreakMethod::NotUsed);
  // Here the fallback is a real choice, so a misspelt "city" reads as Name rather than City.
  EXPECT_EQ(TeamNamingOf("city"), TeamNaming::Name);
  // The text is not cut down to a known one; "HomeAwayAndAV" gets HomeAway only as the fallback.
  EXPECT_EQ(GameGroupingOf("HomeAwayAndAV"), GameGrouping::HomeAway);
  EXPECT_EQ(AllPicksOrderOf(""), AllPicksOrder::Standings);
  EXPECT_EQ(AllPicksCopiesOf("ACTIVE"), AllPicksCopies::Entire);
  EXPECT_EQ(WebSchemeOf("bw"), WebScheme::Light);
}

}  // namespace
}  // namespace quarvell
