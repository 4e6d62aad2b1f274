/*
 * Tallies the last digits of each team's own scores over played games, turns each tally into
 * fixed-width text cells, and builds the display rows for three views. DigitalPool keeps players_
 * and tallies_ as state shared by its calls. Count must run before Refresh: it refills tallies_
 * and caches each team's cells in digitTexts_, which the row builders read. Refresh only reorders
 * the arrays as it finds them, so earlier sorts carry into later ones.
 */
#include "sidepools/digital_pool.h"

#include <algorithm>

#include "data/text.h"

namespace quarvell {
namespace {

bool IsTeam(int team) { return team >= 1 && team <= kTeams; }

// Team numbers outside 1..30 are skipped, which keeps team - 1 inside the 30 tallies; a score of
// 27 adds one to DigitCount[7].
void CountScore(std::vector<TeamDigitTally>& tallies, int team, int score) {
  if (IsTeam(team)) ++tallies[static_cast<std::size_t>(team - 1)].DigitCount[score % 10];
}

}  // namespace

const char* const kDigitalHeader = "     NFL Digits Used ->  0  1  2  3  4  5  6  7  8  9  Total";

std::vector<TeamDigitTally> CountTeamDigits(const SeasonGames& games, int currentWeek) {
  std::vector<TeamDigitTally> tallies(kTeams);
  for (int team = 1; team <= kTeams; ++team)
    tallies[static_cast<std::size_t>(team - 1)].Team = team;
  // The clamp keeps the loop inside the season array. Index 0 is week 1, so currentWeek 3 counts
  // indices 0..2, a week of 0 or less counts nothing, and one past kWeeks counts every week.
  const int lastWeek = std::clamp(currentWeek, 0, kWeeks);
  for (int week = 0; week < lastWeek; ++week) {
    for (int slot = 0; slot < kSlots; ++slot) {
      const GameRecord& game =
          games[static_cast<std::size_t>(week)][static_cast<std::size_t>(slot)];
      if (!game.IsPlayed()) continue;
      CountScore(tallies, game.HomeTeam, game.HomeScore);
      CountScore(tallies, game.AwayTeam, game.AwayScore);
    }
  }
  return tallies;
}

std::string BuildTeamDigitText(TeamDigitTally& tally) {
  std::string text;
  // Reset first, so a rebuilt tally is recounted rather than added onto an earlier count.
  tally.DigitsSeen = 0;
  for (int count : tally.DigitCount) {
    if (count == 0) {
      text += "X  ";
    } else {
      text += std::to_string(count) + "  ";
      ++tally.DigitsSeen;
    }
  }
  // If digits 0, 3 and 7 have counts, DigitsSeen is 3 and the text ends in "  3  "; all ten give
  // "Bingo!".
  if (tally.DigitsSeen == 10)
    text += "Bingo!";
  else
    text += "  " + std::to_string(tally.DigitsSeen) + "  ";
  return text;
}

DigitalPool::DigitalPool(const SeasonGames& games, const TeamTables& teams,
                         std::vector<DigitalPlayerRecord> players)
    : games_(games), teams_(teams), players_(std::move(players)) {
  TeamDigitTally none;
  // A default tally has every count at 0, so slot 0 holds ten "X  " cells and "  0  ".
  // TeamDigitText returns this for any team outside 1..30.
  digitTexts_[0] = BuildTeamDigitText(none);
}

void DigitalPool::Count(int week) {
  week_ = week;
  tallies_ = CountTeamDigits(games_, week);
  // Indexing by tally.Team depends on CountTeamDigits having numbered the tallies 1..30.
  for (TeamDigitTally& tally : tallies_)
    digitTexts_[static_cast<std::size_t>(tally.Team)] = BuildTeamDigitText(tally);
  // SetPlayerDigits: each player takes his team's count; a team outside 1..30 has seen none.
  for (DigitalPlayerRecord& player : players_)
    player.DigitsSeen =
        IsTeam(player.Team) ? static_cast<std::uint8_t>(tallies_[player.Team - 1u].DigitsSeen) : 0;
}

const std::string& DigitalPool::TeamDigitText(int team) const {
  return digitTexts_[IsTeam(team) ? static_cast<std::size_t>(team) : 0];
}

// Every sort is stable and applied to the order the array has now, as the display's bubble
// sort is: equal keys keep that order.
void DigitalPool::Refresh(bool sortHighToLow, DigitalView view) {
  view_ = view;
  // The players view sorts only players_, and the other two views sort only tallies_. In the view
  // of both, players keep their current order inside each team block.
  const bool players = view == DigitalView::PlayersOnly;
  if (!players && !sortHighToLow)
    std::stable_sort(tallies_.begin(), tallies_.end(),
                     [](const auto& a, const auto& b) { return a.Team < b.Team; });
  // Ties keep their present order, so after a team-number sort, teams with equal DigitsSeen stay
  // in team-number order.
  if (!players && sortHighToLow)
    std::stable_sort(tallies_.begin(), tallies_.end(),
                     [](const auto& a, const auto& b) { return a.DigitsSeen > b.DigitsSeen; });
  // Names compare by their bytes: capitals before small letters, a name before a longer one
  // that begins with it (the fields are blank padded).
  if (players && !sortHighToLow)
    std::stable_sort(players_.begin(), players_.end(), [](const auto& a, const auto& b) {
      return std::string_view(a.Name) < std::string_view(b.Name);
    });
  if (players && sortHighToLow)
    std::stable_sort(players_.begin(), players_.end(),
                     [](const auto& a, const auto& b) { return a.DigitsSeen > b.DigitsSeen; });

  // Both lists are emptied on every refresh, so teamRows_ has entries only after the view of both.
  rows_.clear();
  teamRows_.clear();
  switch (view) {
    case DigitalView::TeamsOnly:
      FillTeamsView();
      break;
    case DigitalView::PlayersOnly:
      FillPlayersView();
      break;
    case DigitalView::Both:
      FillBothView();
      break;
  }
}

std::string DigitalPool::TeamRow(const TeamDigitTally& tally) const {
  // The location is padded to 25 columns, so the digit cells start in the same column on every
  // row.
  return LeftAlign(TeamEntry(teams_.TeamLocation, tally.Team), kDigitalNameColumns) +
         TeamDigitText(tally.Team);
}

std::string DigitalPool::PlayerLabel(const DigitalPlayerRecord& player) const {
  return player.TrimmedName() + " (" + TeamEntry(teams_.TeamCityAbr, player.Team) + ")";
}

void DigitalPool::FillTeamsView() {
  for (const TeamDigitTally& tally : tallies_) rows_.push_back(TeamRow(tally));
}

void DigitalPool::FillPlayersView() {
  for (const DigitalPlayerRecord& player : players_)
    rows_.push_back(LeftAlign(PlayerLabel(player), kDigitalNameColumns) +
                    TeamDigitText(player.Team));
}

void DigitalPool::FillBothView() {
  for (const TeamDigitTally& tally : tallies_) {
    // The index is taken before the push, so it points at the team's own row, the first row of its
    // block.
    teamRows_.push_back(rows_.size());
    rows_.push_back(TeamRow(tally));
    for (const DigitalPlayerRecord& player : players_)
      if (player.Team == tally.Team) rows_.push_back(" " + PlayerLabel(player));
    // The rule closes the block and belongs to it, so a block's length runs up to the next team
    // row.
    rows_.push_back(std::string(61, '-'));
  }
}

}  // namespace quarvell
