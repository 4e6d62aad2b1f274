// The pool marquee from arbitrary season and pool bytes and settings, through a run of week
// steps and finished notices, to the messages it scrolls. Nothing may fail; the rows hold
// every player once, in the order of the primary key and then the tie-break key, each
// message tells its row's player, every message step names a rank within the pool and the
// message at that rank, a pause follows each message, and a stepped marquee ranks as a fresh
// one at its week.
//
// Input: the season's 7,245 bytes, then the pool file's bytes; the settings and the events
// are taken from the input's end, its last byte first: the current week, the point spreads,
// the pool sort, the Monday points, the tiebreak, the second tiebreak, the number of events
// and the events.
#include <cstdint>
#include <string>
#include <vector>

#include "data/program_state.h"
#include "data/season_file.h"
#include "data/text.h"
#include "fuzz/fuzz_support.h"
#include "poolstats/pool_marquee.h"

using namespace quarvell;

namespace {

double Primary(const MarqueeRow& row, const std::string& poolSort) {
  if (poolSort == "Wins") return row.Wins;
  if (poolSort == "WinPct") return row.Pct;
  return row.Points;
}

double Tiebreak(const MarqueeRow& row, const std::string& tbMethod) {
  if (tbMethod == "MonGame") return -row.TBDiff;
  if (tbMethod == "Wins") return row.Wins;
  if (tbMethod == "WinPct") return row.Pct;
  return 0;
}

void CheckRanking(const PoolMarquee& marquee, const ProgramState& state) {
  const std::vector<MarqueeRow>& rows = marquee.Rows();
  const std::vector<std::string>& messages = marquee.PoolMessages();
  FUZZ_CHECK(static_cast<int>(rows.size()) == state.PoolSize());
  FUZZ_CHECK(messages.size() == rows.size());
  std::vector<bool> seen(rows.size(), false);
  int played = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MarqueeRow& row = rows[i];
    FUZZ_CHECK(row.Player >= 0 && row.Player < state.PoolSize() && !seen[row.Player]);
    seen[row.Player] = true;
    played += row.Played;
    FUZZ_CHECK(row.Wins + row.Losses + row.Ties <= kSlots);
    FUZZ_CHECK(row.Played || (row.Wins + row.Losses + row.Ties == 0 && row.TBDiff == 0));
    FUZZ_CHECK(row.TBDiff >= 0 && row.TBDiff <= 510);
    FUZZ_CHECK(row.Pct >= 0 && row.Pct <= 100);
    if (i > 0) {
      const MarqueeRow& before = rows[i - 1];
      const double a = Primary(before, state.PoolSort), b = Primary(row, state.PoolSort);
      FUZZ_CHECK(a > b ||
                 (a == b && (Tiebreak(before, state.TBMethod) > Tiebreak(row, state.TBMethod) ||
                             (Tiebreak(before, state.TBMethod) == Tiebreak(row, state.TBMethod) &&
                              before.Player < row.Player))));
    }
    const std::string& message = messages[i];
    const std::string name =
        TrimBlanks(state.PoolPlayers[static_cast<std::size_t>(row.Player)].Name) + "  ";
    FUZZ_CHECK(message.compare(0, name.size(), name) == 0);
    const std::string told = message.substr(name.size());
    if (!row.Played) {
      FUZZ_CHECK(told == " No Selections Made    ");
    } else {
      FUZZ_CHECK(told.compare(0, 4, "Won ") == 0 && told.back() == ' ');
      FUZZ_CHECK((told.find("  Tb ") != std::string::npos) == (state.SecondaryTB == "Monday"));
    }
  }
  FUZZ_CHECK(marquee.PlayedCount() == played);
}

// A fresh marquee at the stepped one's week ranks the same (settling the spread results
// again changes nothing).
void CheckAgainstFreshLoad(const PoolMarquee& marquee, const ProgramState& state) {
  ProgramState fresh;
  fresh.CurrentWeek = state.CurrentWeek;
  fresh.PointSpreads = state.PointSpreads;
  fresh.PoolSort = state.PoolSort;
  fresh.MondayPts = state.MondayPts;
  fresh.TBMethod = state.TBMethod;
  fresh.SecondaryTB = state.SecondaryTB;
  fresh.SeasonGames = state.SeasonGames;
  fresh.PoolPlayers = state.PoolPlayers;
  const PoolMarquee again(fresh);
  FUZZ_CHECK(again.Rows() == marquee.Rows());
  FUZZ_CHECK(again.PoolMessages() == marquee.PoolMessages());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  ProgramState state;
  state.CurrentWeek = input.Number(1, 21);
  fuzz::PickPoolOptions(input, state);
  const int events = input.Number(0, 24);
  std::vector<int> eventCodes;
  for (int i = 0; i < events; ++i) eventCodes.push_back(input.Number(0, 3));
  state.SeasonGames = DecodeSeason(input.Front(kSeasonFileSize));
  state.PoolPlayers = DecodePool(input.Rest());

  PoolMarquee marquee(state);
  CheckRanking(marquee, state);
  int step = 0;  // 1 while a message runs, 0 while a pause runs or before the first message
  for (int code : eventCodes) {
    if (code < 2) {  // a week step down or up, within 1..21
      const int week = state.CurrentWeek + (code == 0 ? -1 : 1);
      if (week < 1 || week > 21) continue;
      state.CurrentWeek = week;
      marquee.FollowCurrentWeek();
      FUZZ_CHECK(marquee.MessageRank() == 0);
      CheckRanking(marquee, state);
      CheckAgainstFreshLoad(marquee, state);
      continue;
    }
    // The board has finished what it showed.
    const int rank = marquee.MessageRank();
    const MarqueeShow show = marquee.Finished();
    step = step == 0 ? 1 : 0;
    if (step == 1 && state.PoolSize() > 0) {
      FUZZ_CHECK(show.Text && show.Effect == kMarqueeMessageEffect && show.Rank);
      FUZZ_CHECK(*show.Rank == rank + 1 && *show.Rank <= state.PoolSize());
      FUZZ_CHECK(*show.Text == marquee.PoolMessages()[static_cast<std::size_t>(rank)]);
      FUZZ_CHECK(marquee.MessageRank() == (rank + 1) % state.PoolSize());
    } else {
      FUZZ_CHECK(!show.Text && show.Effect == kMarqueePauseEffect && !show.Rank);
    }
  }
  return 0;
}
