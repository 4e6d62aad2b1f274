/*
 * Builds the schedule editor on SeasonEditor with a field copy limited to the teams and their
 * conference and division codes. The team lists come from ScheduleTeamItems and MakeTeamListIndex.
 * A week goes out through BuildWeek and comes back through TakeWeek, or through CheckWeek when
 * only the changed flag is wanted.
 */
#include "editors/schedule_editor.h"

#include "data/game_rules.h"
#include "data/name_order.h"

namespace quarvell {
namespace {

void CopyScheduleFields(const GameRecord& from, GameRecord& to) {
  to.HomeTeam = from.HomeTeam;
  to.AwayTeam = from.AwayTeam;
  to.HomeConf = from.HomeConf;
  to.AwayConf = from.AwayConf;
  to.HomeDiv = from.HomeDiv;
  to.AwayDiv = from.AwayDiv;
}

// A stored number that is not a team shows as the blank 0.
int ShownTeam(int stored) { return IsTeamNumber(stored) ? stored : 0; }

// A side that is not a team keeps its old codes.
void SetCodes(int team, std::uint8_t& conference, std::uint8_t& division) {
  if (!IsTeamNumber(team)) return;
  const TeamDivision d = GetTeamDivision(team);
  conference = static_cast<std::uint8_t>(d.ConferenceCode);
  division = static_cast<std::uint8_t>(d.DivisionCode);
}

}  // namespace

std::vector<TeamListItem> ScheduleTeamItems(const TeamTable& location) {
  // Takes entries 0..kTeams, the blank first, so a text's index equals the team number that
  // OrderByName returns.
  std::vector<std::string> texts(location.begin(), location.begin() + kTeams + 1);
  std::vector<TeamListItem> items;
  for (int team : OrderByName(texts))
    items.push_back({texts[static_cast<std::size_t>(team)], team});
  return items;
}

// Positions are zero-based; a team that no item names stays at 0, and out-of-range team numbers
// are skipped.
std::array<int, kTeams + 1> MakeTeamListIndex(const std::vector<TeamListItem>& items) {
  std::array<int, kTeams + 1> index{};
  for (std::size_t p = 0; p < items.size(); ++p)
    if (items[p].Team >= 0 && items[p].Team <= kTeams)
      index[static_cast<std::size_t>(items[p].Team)] = static_cast<int>(p);
  return index;
}

ScheduleEditor::ScheduleEditor(const SeasonGames& games)
    : SeasonEditor(games, &CopyScheduleFields) {}

ScheduleWeek ScheduleEditor::BuildWeek(int week) const {
  ScheduleWeek shown{};
  for (int s = 0; s < kSlots; ++s)
    shown[static_cast<std::size_t>(s)] = {ShownTeam(Game(week, s).AwayTeam),
                                          ShownTeam(Game(week, s).HomeTeam)};
  return shown;
}

// Picking what the list already shows keeps the stored number: stored 40 shows as 0, so picked 0
// keeps 40 while picked 5 stores 5.
int ScheduleEditor::StoredTeam(int stored, int picked) {
  return picked == ShownTeam(stored) ? stored : picked;
}

bool ScheduleEditor::Differs(int week, const ScheduleWeek& picked) const {
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& game = Game(week, s);
    const SlotTeams& p = picked[static_cast<std::size_t>(s)];
    if (StoredTeam(game.AwayTeam, p.Away) != game.AwayTeam ||
        StoredTeam(game.HomeTeam, p.Home) != game.HomeTeam)
      return true;
  }
  return false;
}

void ScheduleEditor::TakeWeek(int week, const ScheduleWeek& picked) {
  // The comparison runs before the loop overwrites the teams.
  if (Differs(week, picked)) MarkChanged();
  for (int s = 0; s < kSlots; ++s) {
    GameRecord& game = Game(week, s);
    const SlotTeams& p = picked[static_cast<std::size_t>(s)];
    game.AwayTeam = static_cast<std::uint8_t>(StoredTeam(game.AwayTeam, p.Away));
    game.HomeTeam = static_cast<std::uint8_t>(StoredTeam(game.HomeTeam, p.Home));
    SetCodes(game.HomeTeam, game.HomeConf, game.HomeDiv);
    SetCodes(game.AwayTeam, game.AwayConf, game.AwayDiv);
  }
}

void ScheduleEditor::CheckWeek(int week, const ScheduleWeek& picked) {
  if (Differs(week, picked)) MarkChanged();
}

CloseQuestion ScheduleEditor::Question() {
  return MakeCloseQuestion("Cancel NFL Schedule Setup", "The NFL Schedule has been changed.");
}

}  // namespace quarvell
