/*
 * Builds the player statpak: a name-ordered player list, a StatPakTable scored for weeks
 * 1..CurrentWeek, and the chosen player's fixed-width week lines and average labels. The
 * constructor puts the standings' sort key in place before the table reads its settings. Unload
 * restores PoolSort, and the destructor calls it only once. Select and FollowCurrentWeek both end
 * in BuildStatPakLines, which rebuilds the lines and labels from the table.
 */
#include "poolstats/player_statpak.h"

#include <algorithm>

#include "data/name_order.h"
#include "data/setting_choices.h"
#include "data/text.h"
#include "platform/number_format.h"
#include "poolstats/statpak_text.h"

namespace quarvell {
namespace {

// Keeps PoolSort and, when the standings opened the statpak, ranks by their key instead.
std::string TakeOverPoolSort(ProgramState& state) {
  std::string saved = state.PoolSort;
  if (state.StatPakFromStandings) state.PoolSort = state.StandingsSort;
  return saved;
}

std::vector<StatPakListItem> PlayerListOf(const std::vector<PlayerRecord>& players) {
  std::vector<std::string> names;
  names.reserve(players.size());
  for (const PlayerRecord& p : players) names.push_back(p.Name);
  std::vector<StatPakListItem> list;
  list.reserve(players.size());
  // Each item pairs the stored name with its pool index, so a list position maps back to the index
  // that Select takes.
  for (const int i : OrderByName(names))
    list.push_back({players[static_cast<std::size_t>(i)].Name, i});
  return list;
}

}  // namespace

std::string StatPakLine(int week, const StatPakWeek& e, bool confidence, bool monday) {
  std::string line;
  line.reserve(65);
  // The widths add up to 65 in all four forms. Without the Monday tiebreaker, "N/A" takes 5
  // columns and the season wins take 5, against 4 and 6 with it. The points form gives the season
  // figure 9 columns and the season tiebreaker 5, against 8 and 6 for percentages.
  AppendRightAligned(line, week, 2);
  line += ')';
  AppendRightAligned(line, e.Wins, 4);
  AppendRightAligned(line, e.Losses, 3);
  AppendRightAligned(line, e.Ties, 3);
  AppendRightAligned(line, FormatNumber(confidence ? e.Points : e.Pct, "#0.0"), 7);
  if (monday)
    AppendRightAligned(line, e.Tiebreak, 4);
  else
    AppendRightAligned(line, "N/A", 5);
  AppendRightAligned(line, e.SeasonWins, monday ? 6 : 5);
  AppendRightAligned(line, e.SeasonLosses, 5);
  AppendRightAligned(line, e.SeasonTies, 4);
  if (confidence)
    AppendRightAligned(line, FormatNumber(e.SeasonPoints, "#0.0"), 9);
  else
    AppendRightAligned(line, FormatNumber(e.SeasonPct, "#0.0"), 8);
  AppendRightAligned(line, monday ? std::to_string(e.SeasonTiebreak) : std::string("N/A"),
                     confidence ? 5 : 6);
  AppendRightAligned(line, e.WRank, 5);
  AppendRightAligned(line, e.SRank, 7);
  return line;
}

StatPakLabels StatPakLabelsOf(const StatPakAverages& a, bool monday) {
  constexpr const char* kPattern = "#0.00";
  // The braces follow the member order of StatPakLabels: Wins, Losses, Pct, Tb, WRank, SRank, Con.
  // An unused tiebreaker keeps the leading blank of " N/A".
  return {FormatNumber(a.Wins, kPattern),
          FormatNumber(a.Losses, kPattern),
          FormatNumber(a.Pct, kPattern),
          monday ? FormatNumber(a.Tiebreak, kPattern) : std::string(" N/A"),
          FormatNumber(a.WRank, kPattern),
          FormatNumber(a.SRank, kPattern),
          FormatNumber(a.Points, kPattern)};
}

StatPakSettings PlayerStatPak::SettingsOf(ProgramState& state) {
  return {GradingModeFor(state.PointSpreads), SortChoiceOf(state.PoolSort),
          MondayTiebreakOf(state.SecondaryTB), MondayMeasureOf(state.MondayPts)};
}

// Members initialise in declaration order, so savedPoolSort_ takes over PoolSort before table_
// reads SettingsOf(state). The table therefore ranks by StandingsSort when the standings opened
// the statpak.
PlayerStatPak::PlayerStatPak(ProgramState& state)
    : state_(state),
      savedPoolSort_(TakeOverPoolSort(state)),
      list_(PlayerListOf(state.PoolPlayers)),
      table_(state.SeasonGames, state.PoolPlayers, SettingsOf(state)) {
  confidence_ = table_.Settings().Sort == SortChoice::Confidence;
  monday_ = table_.Settings().Monday == MondayTiebreak::Monday;
  header_ = confidence_ ? kStatPakPointsHeader : kStatPakPctHeader;
  // Spread results are settled after the table is built but before ScoreThrough grades weeks
  // 1..CurrentWeek.
  SettleSpreadResults(state);
  table_.ScoreThrough(state.CurrentWeek);
}

PlayerStatPak::~PlayerStatPak() { Unload(); }

void PlayerStatPak::Unload() {
  // The flag makes the destructor's call do nothing after an explicit Unload, so PoolSort is
  // restored only once.
  if (unloaded_) return;
  unloaded_ = true;
  state_.SelectedPlayer = 0;
  state_.StatPakFromStandings = false;
  state_.PoolSort = savedPoolSort_;
}

std::string PlayerStatPak::RankLabel() const {
  if (confidence_) return " Con. Pts ";
  return table_.Settings().Sort == SortChoice::Wins ? " Wins " : " Win Pct. ";
}

int PlayerStatPak::InitialListPosition() const {
  if (list_.empty()) return -1;
  // This reads StatPakFromStandings, so it must run before Unload clears it. A handed-over player
  // who is not in the list falls through to position 0.
  if (state_.StatPakFromStandings) {
    for (std::size_t i = 0; i < list_.size(); ++i)
      if (list_[i].PlayerIndex == state_.SelectedPlayer) return static_cast<int>(i);
  }
  return 0;
}

void PlayerStatPak::Select(int playerIndex) {
  // A player without a table row shows nothing: selected_ becomes -1, and BuildStatPakLines leaves
  // the lines and labels empty.
  selected_ = table_.RowOf(playerIndex) ? playerIndex : -1;
  BuildStatPakLines();
}

std::string PlayerStatPak::SelectedName() const {
  if (selected_ < 0) return {};
  return state_.PoolPlayers[static_cast<std::size_t>(selected_)].Name;
}

void PlayerStatPak::FollowCurrentWeek() {
  table_.ScoreThrough(state_.CurrentWeek);
  BuildStatPakLines();
}

void PlayerStatPak::BuildStatPakLines() {
  lines_.clear();
  labels_ = {};
  const StatPakRow* row = selected_ >= 0 ? table_.RowOf(selected_) : nullptr;
  if (!row) return;
  // Builds one line per scored week, and the averages cover the same c weeks, so both follow the
  // week last scored.
  const int c = table_.ScoredThrough();
  lines_.reserve(static_cast<std::size_t>(c));
  for (int w = 0; w < c; ++w)
    lines_.push_back(StatPakLine(w + 1, table_.Entry(selected_, w), confidence_, monday_));
  labels_ = StatPakLabelsOf(table_.Averages(*row, c), monday_);
}

int PlayerStatPak::LineCount() const { return ListedLineCount(static_cast<int>(lines_.size())); }

std::string PlayerStatPak::LineAt(int line) const { return ListedLineAt(lines_, line); }

}  // namespace quarvell
