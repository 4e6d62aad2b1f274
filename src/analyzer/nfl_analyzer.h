#pragma once
// The NFL analyzer as its window runs it: the chosen options and their report texts, the week
// range (START WEEK, and END WEEK which is the program's CurrentWeek), the change boxes, and
// the results and view of the last analysis run. The window forwards its events here and
// shows Lines(), Hits() and the texts.
//
// Every option click, check-box click and week step runs the analysis anew with the options
// then chosen; opening runs it exactly once with the first options.

#include <array>
#include <string>
#include <vector>

#include "analyzer/analyzer_views.h"
#include "data/program_state.h"

namespace quarvell {

// The options' captions on the window and the report texts they set, by index.
inline constexpr std::array<const char*, 3> kGamesCaptions = {"All Games", "Non-Div. Games",
                                                              "Non-Conf. Games"};
inline constexpr std::array<const char*, 3> kLeagueTexts = {"All Games", "Non Division Games",
                                                            "Non Conference Games"};
inline constexpr std::array<const char*, 3> kSideCaptions = {"All Games", "At Home", "On Road"};
inline constexpr std::array<const char*, 3> kHomeAwayTexts = {"All Games", "Home Games",
                                                              "Away Games"};
inline constexpr std::array<const char*, 3> kRoleCaptions = {"All Games", "As Favorites",
                                                             "As Underdogs"};
inline constexpr std::array<const char*, 3> kBenchmarkCaptions = {"Regular Season", "Conf. - HC",
                                                                  "League - HC"};
inline constexpr std::array<const char*, 3> kBenchmarkTexts = {
    "vs. Own Regular Season Record", "Conference's Record vs. Handicapping Categories",
    "NFL's Record vs. Handicapping Categories"};

inline constexpr const char* kChangeBoxStart = "+100";
inline constexpr const char* kChangeRangeMessage = "Valid inputs are between -100 and 100";
inline constexpr const char* kChangeRangeTitle = "Incorrect Inputs";

class NflAnalyzer {
 public:
  // Opens on weeks 1 to CurrentWeek with the first options and runs the analysis once.
  explicit NflAnalyzer(ProgramState& state);

  // The option events (index 0..2 of each group; the spread check box on or off).
  void ChooseBenchmark(int index);
  void SetPointSpread(bool checked);
  void ChooseGames(int index);
  void ChooseSide(int index);
  void ChooseRole(int index);

  // START WEEK and END WEEK steps of +1 or -1: false (a beep, nothing changed) at week 1 or 21.
  // END WEEK moves the program's CurrentWeek. Either may pass the other.
  bool StepStartWeek(int delta);
  bool StepEndWeek(int delta);

  // The expand button: the other view of the same run, nothing recomputed.
  void ToggleExpanded();

  // The change boxes (0 minimum, 1 maximum), as typed; read at the next run.
  void SetChangeText(int box, std::string text);
  const std::string& ChangeText(int box) const;
  // Whether the box's value lies within -100..100 (checked when the box loses the focus).
  bool ChangeInRange(int box) const;

  int StartWeek() const { return startWeekIndex_ + 1; }
  int StartWeekIndex() const { return startWeekIndex_; }
  int EndWeek() const { return state_.CurrentWeek; }
  bool Expanded() const { return expanded_; }
  const AnalyzerCategory& Category() const { return category_; }

  const std::string& LeagueText() const { return leagueText_; }
  const std::string& HomeAwayText() const { return homeAwayText_; }
  const std::string& FavUndText() const { return favUndText_; }
  const std::string& PointSpreadText() const { return pointSpreadText_; }
  const std::string& BenchmarkText() const { return benchmarkText_; }

  const AnalyzerResults& Results() const { return results_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<std::string>& Hits() const { return results_.Totals.Hits; }
  // How many analysis runs since opening.
  int Runs() const { return runs_; }
  const ProgramState& State() const { return state_; }

 private:
  void Run();
  void BuildViewLines();

  ProgramState& state_;
  int startWeekIndex_ = 0;
  AnalyzerCategory category_;
  AnalyzerBenchmark benchmark_ = AnalyzerBenchmark::RegularSeason;
  bool expanded_ = false;
  std::string leagueText_ = kLeagueTexts[0];
  std::string homeAwayText_ = kHomeAwayTexts[0];
  std::string favUndText_ = kRoleCaptions[0];
  std::string pointSpreadText_ = "Not Used";
  std::string benchmarkText_ = kBenchmarkTexts[0];
  std::array<std::string, 2> changeTexts_ = {kChangeBoxStart, kChangeBoxStart};
  AnalyzerResults results_;
  std::vector<std::string> lines_;
  int runs_ = 0;
};

}  // namespace quarvell
