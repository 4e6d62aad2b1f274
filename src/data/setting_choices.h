#pragma once
// The settings' texts as typed choices. Each setting has one converter below; a model converts
// the settings it reads once and compares the choices, so a misspelt choice does not compile.
// The settings file keeps its texts. Texts are matched exactly (letter case included); where
// the places that read a setting treat an unknown text differently, the choice keeps it apart
// as Other. Beside each converter, SettingText gives the text a choice is written as, so a
// writer names a choice and the text it writes reads back as that choice (Other as "").

#include <string>

namespace quarvell {

struct ProgramState;

// PointSpreads: "Yes" or "No".
enum class SpreadUse { Used, NotUsed, Other };
SpreadUse SpreadUseOf(const std::string& pointSpreads);
const char* SettingText(SpreadUse use);

enum class GradingMode { StraightUp, AgainstSpread };

// Exactly "Yes" grades against the spread; any other value (also "yes") straight up.
GradingMode GradingModeFor(const std::string& pointSpreads);

// Settles the spread results of the whole season when the pool grades against the spread;
// straight up it leaves the games alone.
void SettleSpreadResults(ProgramState& state);

// PoolSort, and the standings' own sort: "Confidence", "Wins" or "WinPct". An unknown text
// ranks by points and lists percentages.
enum class SortChoice { Confidence, Wins, WinPct, Other };
SortChoice SortChoiceOf(const std::string& poolSort);
const char* SettingText(SortChoice sort);

// MondayPts: "TotalPoints", "WinningMargin", or "NotUsed" (also any other text).
enum class MondayMeasure { TotalPoints, WinningMargin, NotUsed };
MondayMeasure MondayMeasureOf(const std::string& mondayPts);
const char* SettingText(MondayMeasure measure);

// TBMethod: "MonGame", "Wins", "WinPct", or "NotUsed" (also any other text).
enum class TiebreakMethod { MonGame, Wins, WinPct, NotUsed };
TiebreakMethod TiebreakMethodOf(const std::string& tbMethod);
const char* SettingText(TiebreakMethod method);

// SecondaryTB: "Monday" (the Monday-night tiebreaker also breaks ties) or "None".
enum class MondayTiebreak { Monday, None, Other };
MondayTiebreak MondayTiebreakOf(const std::string& secondaryTB);
const char* SettingText(MondayTiebreak tiebreak);

// PSEntrys: the spread is entered beside the "Underdog" or the "Favorite".
enum class SpreadEntry { Underdog, Favorite, Other };
SpreadEntry SpreadEntryOf(const std::string& psEntrys);
const char* SettingText(SpreadEntry entry);

// MaxCPoints: confidence points count down from 15 ("MaxGames") or from the games played
// ("GamesPlayed").
enum class ConfidenceLimit { MaxGames, GamesPlayed, Other };
ConfidenceLimit ConfidenceLimitOf(const std::string& maxCPoints);
const char* SettingText(ConfidenceLimit limit);

// Picksheets Team: "City" names the teams by their cities; any other text ("Name") by their
// names.
enum class TeamNaming { City, Name };
TeamNaming TeamNamingOf(const std::string& picksheetTeam);
const char* SettingText(TeamNaming naming);

// Picksheets GroupBy: "FavUnd" groups the games by favorite and underdog; any other text
// ("HomeAway") by home and away.
enum class GameGrouping { FavUnd, HomeAway };
GameGrouping GameGroupingOf(const std::string& picksheetGroupBy);
const char* SettingText(GameGrouping grouping);

// AllPicks APSort: "Names" lists the players in name order; any other text ("Standings") in
// the standings' order.
enum class AllPicksOrder { Names, Standings };
AllPicksOrder AllPicksOrderOf(const std::string& apSort);
const char* SettingText(AllPicksOrder order);

// AllPicks PrintCopies: "Active" prints for the players of the week only; any other text
// ("Entire") for the whole pool.
enum class AllPicksCopies { Active, Entire };
AllPicksCopies AllPicksCopiesOf(const std::string& printCopies);
const char* SettingText(AllPicksCopies copies);

// WebPage Color: "BW" is the dark scheme; any other text ("WB") the light one.
enum class WebScheme { Dark, Light };
WebScheme WebSchemeOf(const std::string& webColor);
const char* SettingText(WebScheme scheme);

}  // namespace quarvell
