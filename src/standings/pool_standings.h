#pragma once
// The pool standings as the standings window shows them: the graded and ordered rows, the two
// views, Sort By, Show All Players, the week range and the hand-over to the player statpak.
// The window forwards each of its events to one member and lists what Listing() holds.

#include <string>
#include <vector>

#include "data/program_state.h"
#include "standings/grading.h"
#include "standings/ordering.h"
#include "standings/range_grades.h"
#include "standings/standings_lines.h"

namespace quarvell {

enum class StandingsView { OneWeek, Season };

// Sort By choices, as the item data of the window's list.
enum SortByItem { kSortByWins = 1, kSortByWinPct = 2, kSortByConfidence = 3, kSortByNames = 4 };

// Everything the window shows besides its fixed captions and the lines.
struct StandingsLabels {
  StandingsView View = StandingsView::OneWeek;
  std::string Caption;    // frame caption: the shown view's column heading
  std::string LeftLabel;  // column-group caption over the left columns
  int LeftLabelLeft = 0;  // its left edge, twips from the frame's left
  std::string RightLabel;
  int RightLabelLeft = 0;
  std::string ActiveLabel;  // "Played Week 7" or "Played Weeks 1-7"
  std::string ActiveCount;  // players who played the week or the range
  std::string PoolCount;    // pool size
  std::string StartLabel;   // start week as its label shows it ("1", " 3" after a step)
  std::string EndLabel;     // end week as its label shows it
  int StartWeek = 1;        // first week of the range, 1..21
  int EndWeek = 1;          // the shown week (CurrentWeek), 1..21
};

// The labels with every listed line made.
struct StandingsListing : StandingsLabels {
  std::vector<std::string> Lines;  // the listed lines, in list order
  std::vector<int> LinePlayers;    // the pool index of each listed line's player
};

class PoolStandings {
 public:
  // Opens the standings on the program's tables: settles the spread results of all 21 weeks
  // when spreads are used, copies PoolSort into StandingsSort, grades weeks 1..CurrentWeek,
  // orders with the load keying, and shows the one-week view with Show All off.
  explicit PoolStandings(ProgramState& state);

  // The labels and every listed line, made whole (for the reports). The lines are made on
  // the first call after a change.
  const StandingsListing& Listing() const;
  // What a list view asks for: the labels, the number of listed lines, one line and the
  // pool index of its player (line 0 .. LineCount() - 1), each made when asked for. A line
  // not listed is empty, its player -1.
  const StandingsLabels& Labels() const { return listing_; }
  int LineCount() const { return static_cast<int>(listing_.LinePlayers.size()); }
  std::string LineAt(int line) const;
  int LinePlayer(int line) const {
    return line >= 0 && line < LineCount() ? listing_.LinePlayers[static_cast<std::size_t>(line)]
                                           : -1;
  }
  // The Sort By item to select when the window opens: Con. Pts for "Confidence", Wins for
  // "Wins", Win Pct for any other value.
  int InitialSortByItem() const;

  // The week spinners (+1 up, -1 down). At a limit (1 or 21) nothing changes and the result
  // is false (the window beeps). The end week moves CurrentWeek; the start week is the
  // standings' own. Each step regrades and reorders (step keying) and shows the view again;
  // only the week that enters or leaves the range is graded.
  bool StepEndWeek(int step);
  bool StepStartWeek(int step);

  // A Sort By choice (item data 1..4); makes the rows again from the grades kept and orders
  // them with the step keying, as a regrading would (the grades do not depend on the choice).
  void ChooseSortBy(int item);
  // Show All Players: lists the shown view again, without grading or ordering.
  void SetShowAll(bool showAll);
  // The two view options: order the rows for the view and list them.
  void BuildOneWeek();
  void BuildSeason();

  // A double-click on listed line `line`: hands its player to the player statpak
  // (SelectedPlayer, StatPakFromStandings) and remembers CurrentWeek. False, with nothing
  // handed over, when no such line is listed.
  bool BeginStatPak(int line);
  // After the player statpak closed: when it moved CurrentWeek, the end label shows the new
  // week in plain digits and the standings are regraded (step keying straight up, load keying
  // against the spread) and the shown view listed again.
  void EndStatPak();

  // The rows in their present order with the grading's counts.
  const StandingsGrading& Grading() const { return grading_; }
  const ProgramState& State() const { return state_; }
  // How many weeks of picks the standings have graded since they opened (the opening grades
  // its range, a week step the one week that enters or leaves the range, Sort By none).
  int WeeksGraded() const { return weeksGraded_; }
  bool ShowAll() const { return showAll_; }
  bool NamesOrder() const { return namesOrder_; }

 private:
  void Grade();
  void Order(Keying keying);
  void Recompute(bool regrade);
  void BuildCurrentView();
  void List();

  ProgramState& state_;
  // The settings the standings read, converted at the start; the sort follows Sort By.
  GradingMode mode_;
  MondayMeasure measure_;
  OrderSettings order_;
  RangeGrades grades_;  // every player's graded range and end week
  int weeksGraded_ = 0;
  StandingsGrading grading_;  // the rows made from them, in their present order
  int startWeek_ = 0;         // week index of the first week of the range
  std::string startLabel_ = "1";
  std::string endLabel_;
  bool showAll_ = false;
  bool namesOrder_ = false;
  StandingsView view_ = StandingsView::OneWeek;
  std::string weekHeading_;
  std::string seasonHeading_;
  int weekBeforeStatPak_ = 0;
  LineStyle lineStyle_;
  std::vector<int> listedRows_;  // the row of each listed line
  mutable StandingsListing listing_;
  mutable bool linesMade_ = false;
};

}  // namespace quarvell
