/*
 * Keeps the standings window's state on top of the shared ProgramState, where CurrentWeek doubles
 * as the end week. The constructor converts the settings once, then grades, orders and lists the
 * one-week view. Every later event runs the same chain: Grade (when asked) adds only the weeks
 * that enter or leave the range, Order rebuilds the rows from the kept grades and sorts them with
 * a keying, and a Build method sorts for the view and calls List. List records which rows show and
 * the labels but formats no text. LineAt formats one line on request, and Listing formats all of
 * them once after each List, cached in mutable members.
 */
#include "standings/pool_standings.h"

#include "data/setting_choices.h"
#include "data/week_step.h"
#include "standings/standings_lines.h"

namespace quarvell {

PoolStandings::PoolStandings(ProgramState& state)
    : state_(state),
      mode_(GradingModeFor(state.PointSpreads)),
      measure_(MondayMeasureOf(state.MondayPts)),
      order_{TiebreakMethodOf(state.TBMethod), MondayTiebreakOf(state.SecondaryTB),
             SortChoiceOf(state.PoolSort)} {
  endLabel_ = std::to_string(state_.CurrentWeek);
  // The spread results are settled before any grading, so the grades see them.
  SettleSpreadResults(state_);
  state_.StandingsSort = state_.PoolSort;
  weekHeading_ = WeekHeading(order_.Sort);
  seasonHeading_ = SeasonHeading(order_.Sort);
  // The order matters here: grade the opening range, order with the load keying, then sort and
  // list the one-week view.
  Grade();
  Order(Keying::Load);
  BuildOneWeek();
}

// Names is never an initial choice, and any sort other than Confidence or Wins maps to Win Pct.
int PoolStandings::InitialSortByItem() const {
  if (order_.Sort == SortChoice::Confidence) return kSortByConfidence;
  if (order_.Sort == SortChoice::Wins) return kSortByWins;
  return kSortByWinPct;
}

// The season and the pool stay as they are while the standings are shown (the window and
// the player statpak over it are modal), so the grades kept stay true.
void PoolStandings::Grade() {
  // The range is passed as week indices startWeek_..CurrentWeek-1, so opening at week 7 grades
  // indices 0..6. The returned count is added to weeksGraded_.
  weeksGraded_ += grades_.MoveTo(state_.SeasonGames, state_.PoolPlayers, mode_, startWeek_,
                                 state_.CurrentWeek - 1);
}

// Fresh rows in player order from the grades, then the season order.
void PoolStandings::Order(Keying keying) {
  // The rows are rebuilt whole from the kept grades every time, so ordering never builds on a
  // previous sort.
  ComposeStandings(grades_, state_.SeasonGames, state_.PoolPlayers, measure_, grading_);
  OrderStandings(grading_.Rows, order_, keying);
}

void PoolStandings::Recompute(bool regrade) {
  if (regrade) Grade();
  Order(Keying::Step);
  BuildCurrentView();
}

void PoolStandings::BuildCurrentView() {
  if (view_ == StandingsView::Season)
    BuildSeason();
  else
    BuildOneWeek();
}

bool PoolStandings::StepEndWeek(int step) {
  // Only the sign of step matters: a negative step goes down, and zero or a positive step goes up.
  // At a limit Moved is false and nothing changes.
  const WeekStep next = StepWeek(endLabel_, step < 0 ? -1 : 1, WeekTextForm::BlankLed);
  if (!next.Moved) return false;
  endLabel_ = next.Text;
  state_.CurrentWeek = next.Week;
  Recompute(true);
  return true;
}

bool PoolStandings::StepStartWeek(int step) {
  const WeekStep next = StepWeek(startLabel_, step < 0 ? -1 : 1, WeekTextForm::BlankLed);
  if (!next.Moved) return false;
  startLabel_ = next.Text;
  // The label's week is one-based and startWeek_ is an index, so a step to week 3 sets startWeek_
  // to 2.
  startWeek_ = next.Week - 1;
  Recompute(true);
  return true;
}

void PoolStandings::ChooseSortBy(int item) {
  // Names leaves the sort and StandingsSort as they were, and an unknown item returns with nothing
  // changed.
  switch (item) {
    case kSortByWins:
      state_.StandingsSort = SettingText(SortChoice::Wins);
      order_.Sort = SortChoice::Wins;
      break;
    case kSortByWinPct:
      state_.StandingsSort = SettingText(SortChoice::WinPct);
      order_.Sort = SortChoice::WinPct;
      break;
    case kSortByConfidence:
      state_.StandingsSort = SettingText(SortChoice::Confidence);
      order_.Sort = SortChoice::Confidence;
      break;
    case kSortByNames:
      break;
    default:
      return;
  }
  namesOrder_ = item == kSortByNames;
  // In names order the headings keep the last sort's columns.
  if (!namesOrder_) {
    weekHeading_ = WeekHeading(order_.Sort);
    seasonHeading_ = SeasonHeading(order_.Sort);
  }
  // There is no regrade here because the grades do not depend on the sort.
  Recompute(false);
}

void PoolStandings::SetShowAll(bool showAll) {
  showAll_ = showAll;
  List();
}

void PoolStandings::BuildOneWeek() {
  view_ = StandingsView::OneWeek;
  // The week view sorts by the settings and the names flag; the season view sorts by the names
  // flag only.
  SortRows(grading_.Rows, WeekOrderPasses(order_, namesOrder_));
  List();
}

void PoolStandings::BuildSeason() {
  view_ = StandingsView::Season;
  SortRows(grading_.Rows, SeasonViewPasses(namesOrder_));
  List();
}

bool PoolStandings::BeginStatPak(int line) {
  if (line < 0 || static_cast<std::size_t>(line) >= listing_.LinePlayers.size()) return false;
  weekBeforeStatPak_ = state_.CurrentWeek;
  state_.SelectedPlayer = listing_.LinePlayers[static_cast<std::size_t>(line)];
  state_.StatPakFromStandings = true;
  return true;
}

void PoolStandings::EndStatPak() {
  // Nothing is redone unless the statpak moved CurrentWeek. Against the spread the reorder uses
  // the load keying, as at opening.
  if (state_.CurrentWeek == weekBeforeStatPak_) return;
  endLabel_ = std::to_string(state_.CurrentWeek);
  Grade();
  Order(mode_ == GradingMode::AgainstSpread ? Keying::Load : Keying::Step);
  BuildCurrentView();
}

void PoolStandings::List() {
  const int end = state_.CurrentWeek;
  const std::string start = std::to_string(startWeek_ + 1);
  const std::string endText = std::to_string(end);
  // With startWeek_ 2 and CurrentWeek 7 this gives " Weeks 3 - 7 " and " Week 7 ".
  const std::string weeks = " Weeks " + start + " - " + endText + " ";
  const std::string week = " Week " + endText + " ";
  const bool season = view_ == StandingsView::Season;

  StandingsListing& l = listing_;
  l.View = view_;
  l.StartWeek = startWeek_ + 1;
  l.EndWeek = end;
  l.StartLabel = startLabel_;
  l.EndLabel = endLabel_;
  l.PoolCount = std::to_string(state_.PoolSize());
  // The season view puts the range group on the left at 3375 twips. The one-week view swaps the
  // two groups and their positions.
  if (season) {
    l.Caption = seasonHeading_;
    l.ActiveCount = std::to_string(grading_.PlayedRangeCount);
    l.ActiveLabel = "Played Weeks " + start + "-" + endText;
    l.LeftLabel = weeks;
    l.LeftLabelLeft = 3375;
    l.RightLabel = week;
    l.RightLabelLeft = 6190;
  } else {
    l.Caption = weekHeading_;
    l.ActiveCount = std::to_string(grading_.PlayedWeekCount);
    l.ActiveLabel = "Played Week " + endText;
    l.LeftLabel = week;
    l.LeftLabelLeft = 2680;
    l.RightLabel = weeks;
    l.RightLabelLeft = 5530;
  }

  // The lines themselves are made when they are asked for.
  lineStyle_ = LineStyleFor(order_.Sort, order_.Monday);
  listedRows_.clear();
  l.LinePlayers.clear();
  l.Lines.clear();
  // Clearing the flag makes the next Listing call format the lines again.
  linesMade_ = false;
  const std::vector<StandingsRow>& rows = grading_.Rows;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // With Show All off, players who did not play the shown week (or range, in the season view)
    // are left out.
    if (!showAll_ && !(season ? rows[r].PlayedRange : rows[r].PlayedWeek)) continue;
    listedRows_.push_back(static_cast<int>(r));
    l.LinePlayers.push_back(rows[r].Player);
  }
}

std::string PoolStandings::LineAt(int line) const {
  if (line < 0 || line >= LineCount()) return {};
  const auto r = static_cast<std::size_t>(listedRows_[static_cast<std::size_t>(line)]);
  const StandingsRow& row = grading_.Rows[r];
  const std::string& name = state_.PoolPlayers[static_cast<std::size_t>(row.Player)].Name;
  return listing_.View == StandingsView::Season ? FormatSeasonLine(row, name, lineStyle_)
                                                : FormatWeekLine(row, name, lineStyle_);
}

const StandingsListing& PoolStandings::Listing() const {
  // Because the members are mutable, a const Listing can fill the lines once and reuse them until
  // the next List.
  if (!linesMade_) {
    listing_.Lines.clear();
    listing_.Lines.reserve(listedRows_.size());
    for (int i = 0; i < LineCount(); ++i) listing_.Lines.push_back(LineAt(i));
    linesMade_ = true;
  }
  return listing_;
}

}  // namespace quarvell
