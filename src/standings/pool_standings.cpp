#include "standings/pool_standings.h"

#include "core/game_rules.h"
#include "core/week_step.h"
#include "standings/standings_lines.h"

namespace quarvell {

PoolStandings::PoolStandings(ProgramState& state) : state_(state) {
  endLabel_ = std::to_string(state_.CurrentWeek);
  if (state_.PointSpreads == "Yes") ResolveSpreadResults(state_.SeasonGames, kWeeks - 1);
  state_.StandingsSort = state_.PoolSort;
  weekHeading_ = WeekHeading(state_.StandingsSort);
  seasonHeading_ = SeasonHeading(state_.StandingsSort);
  Grade();
  Order(Keying::Load);
  ShowOneWeek();
}

int PoolStandings::InitialSortByItem() const {
  if (state_.StandingsSort == "Confidence") return kSortByConfidence;
  if (state_.StandingsSort == "Wins") return kSortByWins;
  return kSortByWinPct;
}

OrderSettings PoolStandings::Settings() const {
  return {state_.TBMethod, state_.SecondaryTB, state_.StandingsSort};
}

void PoolStandings::Grade() {
  grading_ = GradeStandings(state_.SeasonGames, state_.PoolPlayers, startWeek_,
                            state_.CurrentWeek - 1, GradingModeFor(state_.PointSpreads),
                            state_.MondayPts);
}

void PoolStandings::Order(Keying keying) { OrderStandings(grading_.Rows, Settings(), keying); }

void PoolStandings::Recompute() {
  Grade();
  Order(Keying::Step);
  ShowCurrentView();
}

void PoolStandings::ShowCurrentView() {
  if (view_ == StandingsView::Season)
    ShowSeason();
  else
    ShowOneWeek();
}

bool PoolStandings::StepEndWeek(int step) {
  const WeekStep next = StepWeek(endLabel_, step < 0 ? -1 : 1, WeekTextForm::BlankLed);
  if (!next.Moved) return false;
  endLabel_ = next.Text;
  state_.CurrentWeek = next.Week;
  Recompute();
  return true;
}

bool PoolStandings::StepStartWeek(int step) {
  const WeekStep next = StepWeek(startLabel_, step < 0 ? -1 : 1, WeekTextForm::BlankLed);
  if (!next.Moved) return false;
  startLabel_ = next.Text;
  startWeek_ = next.Week - 1;
  Recompute();
  return true;
}

void PoolStandings::ChooseSortBy(int item) {
  switch (item) {
    case kSortByWins: state_.StandingsSort = "Wins"; break;
    case kSortByWinPct: state_.StandingsSort = "WinPct"; break;
    case kSortByConfidence: state_.StandingsSort = "Confidence"; break;
    case kSortByNames: break;
    default: return;
  }
  namesOrder_ = item == kSortByNames;
  if (!namesOrder_) {
    weekHeading_ = WeekHeading(state_.StandingsSort);
    seasonHeading_ = SeasonHeading(state_.StandingsSort);
  }
  Recompute();
}

void PoolStandings::SetShowAll(bool showAll) {
  showAll_ = showAll;
  List();
}

void PoolStandings::ShowOneWeek() {
  view_ = StandingsView::OneWeek;
  SortRows(grading_.Rows, WeekOrderPasses(Settings(), namesOrder_));
  List();
}

void PoolStandings::ShowSeason() {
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
  if (state_.CurrentWeek == weekBeforeStatPak_) return;
  endLabel_ = std::to_string(state_.CurrentWeek);
  Grade();
  Order(GradingModeFor(state_.PointSpreads) == GradingMode::AgainstSpread ? Keying::Load
                                                                          : Keying::Step);
  ShowCurrentView();
}

void PoolStandings::List() {
  const int end = state_.CurrentWeek;
  const std::string start = std::to_string(startWeek_ + 1);
  const std::string endText = std::to_string(end);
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

  const LineStyle style = LineStyleFor(state_.StandingsSort, state_.SecondaryTB);
  l.Lines.clear();
  l.LinePlayers.clear();
  for (const StandingsRow& row : grading_.Rows) {
    if (!showAll_ && !(season ? row.PlayedRange : row.PlayedWeek)) continue;
    const std::string& name = state_.PoolPlayers[static_cast<std::size_t>(row.Player)].Name;
    l.Lines.push_back(season ? FormatSeasonLine(row, name, style)
                             : FormatWeekLine(row, name, style));
    l.LinePlayers.push_back(row.Player);
  }
}

}  // namespace quarvell
