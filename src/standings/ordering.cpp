#include "standings/ordering.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace quarvell {
namespace {

// A key as an unsigned number that is smaller for the better row and equal for equal keys.
// Floats (never NaN here) map to their bits in an order that follows their value, with the
// two zeros made one.
std::uint32_t Ascending(int x) { return static_cast<std::uint32_t>(x) ^ 0x80000000u; }
std::uint32_t Ascending(float x) {
  const auto bits = std::bit_cast<std::uint32_t>(x + 0.0f);
  return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}
template <class T>
std::uint32_t Descending(T x) {
  return ~Ascending(x);
}

std::uint32_t SortKey(const StandingsRow& r, RowKey key) {
  switch (key) {
    case RowKey::MondayDiff:
      return Ascending(r.TB);
    case RowKey::TW:
      return Descending(r.TW);
    case RowKey::TPct:
      return Descending(r.TPct);
    case RowKey::TPts:
      return Descending(r.TPts);
    case RowKey::W:
      return Descending(r.W);
    case RowKey::Pct:
      return Descending(r.Pct);
    case RowKey::Pts:
      return Descending(r.Pts);
    case RowKey::SRank:
      return Ascending(r.SRank);
    case RowKey::Player:
      return Ascending(r.Player);
  }
  return 0;
}

// The row key of a key of the pool order, of the range or of the week.
RowKey RowKeyOf(PoolKey key, bool range) {
  switch (key) {
    case PoolKey::MondayDiff:
      return RowKey::MondayDiff;
    case PoolKey::Wins:
      return range ? RowKey::TW : RowKey::W;
    case PoolKey::Pct:
      return range ? RowKey::TPct : RowKey::Pct;
    case PoolKey::Points:
      break;
  }
  return range ? RowKey::TPts : RowKey::Pts;
}

constexpr int kDigitBits = 11;
constexpr std::uint32_t kDigits = 1u << kDigitBits;

// The passes as the description has them, one stable pass a key, least important first; each
// pass is a counting sort of the row order, digit by digit from the lowest, over the digits
// in which the keys differ at all. Linear in the rows, however the keys are spread.
void SortByPasses(std::vector<StandingsRow>& rows, const std::vector<RowKey>& passes) {
  // Working storage kept from one sort to the next: large pools sort on every view change,
  // and fresh memory of that size costs more to map than the sort itself.
  thread_local std::vector<std::uint32_t> order, nextOrder, keys, nextKeys;
  thread_local std::vector<StandingsRow> sorted;
  const std::size_t n = rows.size();
  order.resize(n);
  nextOrder.resize(n);
  keys.resize(n);
  nextKeys.resize(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);

  for (const RowKey key : passes) {
    std::uint32_t low = UINT32_MAX, high = 0;
    for (std::size_t i = 0; i < n; ++i) {
      keys[i] = SortKey(rows[order[i]], key);
      low = std::min(low, keys[i]);
      high = std::max(high, keys[i]);
    }
    const int bits = std::bit_width(high - low);
    for (int shift = 0; shift < bits; shift += kDigitBits) {
      std::array<std::uint32_t, kDigits> start{};
      auto digit = [&](std::uint32_t k) { return ((k - low) >> shift) & (kDigits - 1); };
      for (std::size_t i = 0; i < n; ++i) ++start[digit(keys[i])];
      std::uint32_t at = 0;
      for (std::uint32_t& s : start) at += std::exchange(s, at);
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t to = start[digit(keys[i])]++;
        nextOrder[to] = order[i];
        nextKeys[to] = keys[i];
      }
      order.swap(nextOrder);
      keys.swap(nextKeys);
    }
  }
  sorted.clear();
  for (std::size_t i = 0; i < n; ++i) sorted.push_back(rows[order[i]]);
  rows.swap(sorted);  // the old storage becomes the next sort's
}

}  // namespace

void SortRows(std::vector<StandingsRow>& rows, RowKey key) { SortRows(rows, std::vector{key}); }

void SortRows(std::vector<StandingsRow>& rows, const std::vector<RowKey>& passes) {
  if (passes.empty() || rows.size() < 2) return;
  SortByPasses(rows, passes);
}

void RankRows(std::vector<StandingsRow>& rows, RowKey primary) {
  switch (primary) {
    case RowKey::TW:
      RankRowsBy(
          rows, [](const StandingsRow& r) { return r.TW; },
          [](StandingsRow& r) -> int& { return r.SRank; });
      break;
    case RowKey::TPct:
      RankRowsBy(
          rows, [](const StandingsRow& r) { return r.TPct; },
          [](StandingsRow& r) -> int& { return r.SRank; });
      break;
    default:
      RankRowsBy(
          rows, [](const StandingsRow& r) { return r.TPts; },
          [](StandingsRow& r) -> int& { return r.SRank; });
      break;
  }
}

PoolKey SortKeyOf(SortChoice sort) {
  if (sort == SortChoice::Wins) return PoolKey::Wins;
  if (sort == SortChoice::WinPct) return PoolKey::Pct;
  return PoolKey::Points;
}

std::vector<PoolKey> PoolOrderPasses(const PoolOrder& order) {
  std::vector<PoolKey> passes;
  if (order.Monday) passes.push_back(PoolKey::MondayDiff);
  if (order.Tiebreak == TiebreakMethod::Wins)
    passes.push_back(PoolKey::Wins);
  else if (order.Tiebreak == TiebreakMethod::WinPct)
    passes.push_back(PoolKey::Pct);
  passes.push_back(SortKeyOf(order.Sort));
  return passes;
}

std::vector<RowKey> SeasonOrderPasses(const OrderSettings& settings, Keying keying) {
  const bool monday = keying == Keying::Load ? settings.Monday == MondayTiebreak::Monday
                                             : settings.Tiebreak == TiebreakMethod::MonGame;
  std::vector<RowKey> passes;
  for (const PoolKey key : PoolOrderPasses({monday, settings.Tiebreak, settings.Sort}))
    passes.push_back(RowKeyOf(key, true));
  return passes;
}

std::vector<RowKey> WeekOrderPasses(const OrderSettings& settings, bool namesOrder) {
  if (namesOrder) return {RowKey::Player};
  std::vector<RowKey> passes;
  for (const PoolKey key : PoolOrderPasses(
           {settings.Monday == MondayTiebreak::Monday, settings.Tiebreak, settings.Sort}))
    passes.push_back(RowKeyOf(key, false));
  return passes;
}

std::vector<RowKey> SeasonViewPasses(bool namesOrder) {
  return {namesOrder ? RowKey::Player : RowKey::SRank};
}

void OrderStandings(std::vector<StandingsRow>& rows, const OrderSettings& settings, Keying keying) {
  SortRows(rows, SeasonOrderPasses(settings, keying));
  RankRows(rows, RowKeyOf(SortKeyOf(settings.Sort), true));
}

}  // namespace quarvell
