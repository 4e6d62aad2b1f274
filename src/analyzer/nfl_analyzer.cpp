/*
 * Keeps the analyzer's chosen options, week range and change-box texts, and reruns the whole
 * analysis whenever one of them changes. Each Choose, Set or Step method clamps or checks its
 * input, stores the option and its report text, then calls Run. Run rebuilds the results from the
 * program's season games and regenerates the view lines, while ToggleExpanded only regenerates the
 * lines. The end week lives in the shared ProgramState, so stepping it moves CurrentWeek for the
 * whole program.
 */
#include "analyzer/nfl_analyzer.h"

#include <algorithm>

namespace quarvell {
namespace {

// An index outside 0..2 falls to the nearest option, e.g. 5 becomes 2 and -1 becomes 0, so both
// the enum cast and the text-array lookup stay in range.
int Clamp3(int index) { return std::clamp(index, 0, 2); }

}  // namespace

NflAnalyzer::NflAnalyzer(ProgramState& state) : state_(state) { Run(); }

void NflAnalyzer::ChooseBenchmark(int index) {
  benchmark_ = static_cast<AnalyzerBenchmark>(Clamp3(index));
  benchmarkText_ = kBenchmarkTexts[static_cast<std::size_t>(Clamp3(index))];
  Run();
}

void NflAnalyzer::SetPointSpread(bool checked) {
  category_.AgainstSpread = checked;
  pointSpreadText_ = checked ? "In Use" : "Not Used";
  Run();
}

void NflAnalyzer::ChooseGames(int index) {
  category_.Games = static_cast<GamesFilter>(Clamp3(index));
  leagueText_ = kLeagueTexts[static_cast<std::size_t>(Clamp3(index))];
  Run();
}

void NflAnalyzer::ChooseSide(int index) {
  category_.Side = static_cast<SideFilter>(Clamp3(index));
  homeAwayText_ = kHomeAwayTexts[static_cast<std::size_t>(Clamp3(index))];
  Run();
}

void NflAnalyzer::ChooseRole(int index) {
  category_.Role = static_cast<RoleFilter>(Clamp3(index));
  favUndText_ = kRoleCaptions[static_cast<std::size_t>(Clamp3(index))];
  Run();
}

bool NflAnalyzer::StepStartWeek(int delta) {
  const int week = StartWeek() + delta;
  // Weeks are counted from 1 while startWeekIndex_ counts from 0; e.g. week 1 with delta -1 gives
  // 0, which is refused, and nothing is rerun.
  if (week < 1 || week > kWeeks) return false;
  startWeekIndex_ = week - 1;
  Run();
  return true;
}

bool NflAnalyzer::StepEndWeek(int delta) {
  const int week = state_.CurrentWeek + delta;
  if (week < 1 || week > kWeeks) return false;
  state_.CurrentWeek = week;
  Run();
  return true;
}

void NflAnalyzer::ToggleExpanded() {
  expanded_ = !expanded_;
  BuildViewLines();
}

void NflAnalyzer::SetChangeText(int box, std::string text) {
  // Any box number other than 0 or 1 is folded onto the nearest box.
  changeTexts_[static_cast<std::size_t>(std::clamp(box, 0, 1))] = std::move(text);
}

const std::string& NflAnalyzer::ChangeText(int box) const {
  return changeTexts_[static_cast<std::size_t>(std::clamp(box, 0, 1))];
}

bool NflAnalyzer::ChangeInRange(int box) const {
  const float value = ReadChangeBox(ChangeText(box));
  return value >= -100 && value <= 100;
}

void NflAnalyzer::Run() {
  const int wkStart = startWeekIndex_;
  // Both bounds are 0-based week indices. The start index may exceed the end index, since either
  // step may pass the other.
  const int wkEnd = state_.CurrentWeek - 1;
  // The results are reset so that nothing from the previous run survives into the new tables.
  results_ = AnalyzerResults{};
  results_.Regular = BuildRegSeasonBenchmark(state_.SeasonGames, wkStart, wkEnd);
  BuildCategoryRecords(state_.SeasonGames, wkStart, wkEnd, category_, results_.Teams);
  results_.Totals =
      CalcAnalyzerTotals(results_.Teams, results_.Regular, benchmark_, ReadChangeBox(ChangeText(0)),
                         ReadChangeBox(ChangeText(1)), state_.TeamLocation);
  // Ranking comes after the totals, so CalcAnalyzerTotals sees the teams in the order
  // BuildCategoryRecords left them.
  RankAnalyzerTeams(results_.Teams);
  ++runs_;
  BuildViewLines();
}

void NflAnalyzer::BuildViewLines() {
  lines_ =
      expanded_ ? BuildExpandedView(results_, state_.TeamLocation) : BuildSummaryView(results_);
}

}  // namespace quarvell
