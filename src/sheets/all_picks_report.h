#pragma once
// The all-picks report: every listed player's picks of one week under a three-line header of
// the week's games, with the player's Monday guess and one season figure; as a text file, the
// web page "picks.htm" and a printout.
//
//   const AllPicksReport report(state, tallies, active, {.NameAbbrs = false, .Entire = true});
//   const std::vector<std::string> lines = report.Lines(label);   // the text file and the page
//   report.PrintCopy(printer, 0);

#include <string>
#include <vector>

#include "data/program_state.h"
#include "data/setting_choices.h"
#include "output/web_frame.h"
#include "sheets/all_picks.h"

namespace quarvell {

// The dialog's choices the report reads.
struct AllPicksChoices {
  bool NameAbbrs = false;  // OpName: the nickname abbreviations, else the city ones
  bool Entire = false;     // OpEntire: every player, else those with a pick in the week
};

class AllPicksReport {
 public:
  // The state, the tallies and the flags must outlive this object.
  AllPicksReport(const ProgramState& state, const std::vector<AllPicksTally>& tallies,
                 const ActivePlayers& active, AllPicksChoices choices);

  // The report's lines for the week `weekLabel` shows (its text as shown, a leading blank
  // after a week step): the title, the header of the games, the player blocks.
  std::vector<std::string> Lines(const std::string& weekLabel) const;
  // One printed copy of week CurrentWeek: the title, the header and the rows, a rule above and
  // below each row, a new page where a row starts below one inch above the bottom.
  void PrintCopy(Printer& printer, int copy) const;

 private:
  // The abbreviations the dialog chose, and one team's.
  const TeamTable& Abbrs() const;
  const std::string& Abbr(int team) const;
  bool Listed(const AllPicksTally& tally) const;
  void PrintHeader(Printer& printer, double u, int week) const;
  void PrintRow(Printer& printer, double u, int week, const AllPicksTally& tally) const;

  const ProgramState& state_;
  const bool spreads_;  // PointSpreads other than "No"
  const SortChoice sort_;
  const bool monday_;  // the Monday tiebreaker is on
  const std::vector<AllPicksTally>& tallies_;
  const ActivePlayers& active_;
  AllPicksChoices choices_;
};

// "Pks" & the week label & ".txt".
std::string AllPicksFileName(const std::string& weekLabel);
// The page "picks.htm" holding the lines.
WebPage AllPicksPage(const std::vector<std::string>& lines);

inline constexpr const char* kAllPicksTextFileTitle = "Selection Sheet Text File";
inline constexpr const char* kAllPicksWebTitle = "Player Selection Web Page";

}  // namespace quarvell
