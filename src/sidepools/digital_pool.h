#pragma once
// The digital pool display: how far each NFL team has got in collecting the ten last digits
// 0 to 9 with its own final scores of weeks 1 to the current week, and with it each player
// of the digital pool, who holds one team.

#include <array>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/team_tables.h"
#include "sidepools/digital_file.h"

namespace quarvell {

// One team's digits; rebuilt in team-number order, then reordered by the sorts.
struct TeamDigitTally {
  int Team = 0;
  std::array<int, 10> DigitCount{};  // games whose own score ended in each digit
  int DigitsSeen = 0;                // digits whose count is not 0
};

// Thirty tallies in team-number order, counted over weeks 1 to `currentWeek`: every game with
// a score other than 0 to 0 adds one to each side's digit of its own score (post season
// included). A team number outside 1..30 counts for nobody. DigitsSeen is left at 0.
std::vector<TeamDigitTally> CountTeamDigits(const SeasonGames& games, int currentWeek);

// The ten digit cells ("X  ", or the count and two blanks) and the total cell ("Bingo!", or
// two blanks, the number of digits seen and two blanks). Sets the tally's DigitsSeen.
std::string BuildTeamDigitText(TeamDigitTally& tally);

enum class DigitalView { TeamsOnly = 0, PlayersOnly = 1, Both = 2 };

// 5 blanks and "NFL Digits Used ->  0  1 ... 9  Total": digit d above column 26 + 3d.
extern const char* const kDigitalHeader;
constexpr int kDigitalNameColumns = 25;

class DigitalPool {
 public:
  // The players as read from "Digital.dat", in file order.
  DigitalPool(const SeasonGames& games, const TeamTables& teams,
              std::vector<DigitalPlayerRecord> players);

  // Counts the teams' digits through `week` anew (team-number order) and gives each player
  // his team's DigitsSeen; the players keep their order.
  void Count(int week);
  // Orders the arrays as they stand for the view and the sort, then makes its rows.
  void Refresh(bool sortHighToLow, DigitalView view);

  int Week() const { return week_; }
  DigitalView View() const { return view_; }
  const std::vector<std::string>& Rows() const { return rows_; }
  // The rows that start a team's block (its row, its players, the rule) in the view of both.
  const std::vector<std::size_t>& TeamRows() const { return teamRows_; }
  const std::vector<TeamDigitTally>& Tallies() const { return tallies_; }
  const std::vector<DigitalPlayerRecord>& Players() const { return players_; }
  // The digit and total cells of a team number ("" outside 1..30 has no counts).
  const std::string& TeamDigitText(int team) const;

 private:
  void FillTeamsView();
  void FillPlayersView();
  void FillBothView();
  std::string TeamRow(const TeamDigitTally& tally) const;
  std::string PlayerLabel(const DigitalPlayerRecord& player) const;

  const SeasonGames& games_;
  const TeamTables& teams_;
  std::vector<DigitalPlayerRecord> players_;
  std::vector<TeamDigitTally> tallies_;
  std::array<std::string, kTeams + 1> digitTexts_;  // by team number; [0] a team of no counts
  int week_ = 1;
  DigitalView view_ = DigitalView::TeamsOnly;
  std::vector<std::string> rows_;
  std::vector<std::size_t> teamRows_;
};

}  // namespace quarvell
