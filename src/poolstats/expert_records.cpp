#include "poolstats/expert_records.h"

#include <algorithm>
#include <cstdlib>

#include "standings/week_grades.h"

namespace quarvell {
namespace {

constexpr std::uint64_t kWin = 1;
constexpr std::uint64_t kLoss = std::uint64_t{1} << 16;
constexpr std::uint64_t kTie = std::uint64_t{1} << 32;

// A decided game that joins some team's record, as the tallies read it.
struct RecordGame {
  int Week = 0;
  int Slot = 0;
  std::uint8_t Winner = 0;  // the pick that wins (0: none does)
  std::uint8_t Loser = 0;   // the pick that loses
  std::size_t Home = 0;     // the records the game joins; 0 for a team out of range
  std::size_t Away = 0;
};

// The table index of a team's record: its number, or 0 for a number that names no team.
std::size_t RecordIndex(int team) {
  return IsTeamNumber(team) ? static_cast<std::size_t>(team) : 0;
}

// The decided games of week indexes first..last that count in some team's record, with the
// winning and losing pick as the pool's grading prepares them.
std::vector<RecordGame> RecordGames(const SeasonGames& games, int first, int last,
                                    GradingMode mode) {
  std::vector<RecordGame> list;
  const PreparedWeeks prepared(games, mode, first, last);
  for (int w = first; w <= last; ++w) {
    const PreparedWeek& results = prepared.Week[static_cast<std::size_t>(w)];
    for (int s = 0; s < kSlots; ++s) {
      const auto slot = static_cast<std::size_t>(s);
      if (!results.Decided[slot]) continue;
      const GameRecord& g = games[static_cast<std::size_t>(w)][slot];
      const std::size_t home = RecordIndex(g.HomeTeam);
      std::size_t away = RecordIndex(g.AwayTeam);
      if (away == home) away = 0;  // a team listed on both sides plays the game once
      if (home == 0 && away == 0) continue;
      list.push_back({w, s, results.Winner[slot], results.Loser[slot], home, away});
    }
  }
  return list;
}

// The grade of a pick on a decided game, the one GradePick gives (tests hold the two equal over
// every pick byte): a pick that names the winner wins, even if the loser is the same team; a
// byte that names no team is no pick. Written as selections, which the compiler makes without
// a branch: picks go either way at random, and a branch on them is mispredicted half the time.
PickGrade GradeOf(const RecordGame& game, unsigned pick) {
  const PickGrade notWon = pick == game.Loser ? PickGrade::Loss : PickGrade::Tie;
  const PickGrade graded = pick == game.Winner ? PickGrade::Win : notWon;
  return IsTeamNumber(static_cast<int>(pick)) ? graded : PickGrade::NoPick;
}

// What a graded pick adds to a team's record.
std::uint64_t RecordAdd(PickGrade grade) {
  switch (grade) {
    case PickGrade::Win:
      return kWin;
    case PickGrade::Loss:
      return kLoss;
    case PickGrade::Tie:
      return kTie;
    case PickGrade::NoPick:
    case PickGrade::Undecided:
      break;
  }
  return 0;
}

}  // namespace

void ExpertRecords::MoveTo(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                           int through, GradingMode mode) {
  through = std::clamp(through, -1, kWeeks - 1);
  // Counting anew reads through + 1 weeks; a move reads the weeks between.
  const bool carried =
      players.size() == players_ && mode == mode_ && std::abs(through - through_) <= through + 1;
  if (!carried) {
    records_.assign(players.size() * kRecordsPerPlayer, ExpertTeamRecord());
    players_ = players.size();
    mode_ = mode;
    through_ = -1;
  }
  if (through > through_) AddWeeks(games, players, through_ + 1, through, false);
  if (through < through_) AddWeeks(games, players, through + 1, through_, true);
  through_ = through;
}

void ExpertRecords::AddWeeks(const SeasonGames& games, const std::vector<PlayerRecord>& players,
                             int first, int last, bool takeAway) {
  const std::vector<RecordGame> record = RecordGames(games, first, last, mode_);
  // Taking a week away adds what adding it added times -1 (in the word's arithmetic, its
  // two's complement).
  const std::uint64_t sign = takeAway ? 0 - std::uint64_t{1} : 1;
  for (std::size_t p = 0; p < players.size(); ++p) {
    const PlayerRecord& player = players[p];
    ExpertTeamRecord* teams = records_.data() + p * kRecordsPerPlayer;
    for (const RecordGame& g : record) {
      const unsigned pick =
          player.Picks[static_cast<std::size_t>(g.Week)][static_cast<std::size_t>(g.Slot)];
      const std::uint64_t add = sign * RecordAdd(GradeOf(g, pick));
      teams[g.Home].bits_ += add;
      teams[g.Away].bits_ += add;
    }
  }
}

}  // namespace quarvell
