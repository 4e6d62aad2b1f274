#include "standings/ordering.h"

namespace quarvell {
namespace {

// -1: a is better, 1: b is better, 0: equal by this key.
int Compare(const StandingsRow& a, const StandingsRow& b, RowKey key) {
  auto descending = [](auto x, auto y) { return x > y ? -1 : (x < y ? 1 : 0); };
  auto ascending = [](auto x, auto y) { return x < y ? -1 : (x > y ? 1 : 0); };
  switch (key) {
    case RowKey::MondayDiff: return ascending(a.TB, b.TB);
    case RowKey::TW: return descending(a.TW, b.TW);
    case RowKey::TPct: return descending(a.TPct, b.TPct);
    case RowKey::TPts: return descending(a.TPts, b.TPts);
    case RowKey::W: return descending(a.W, b.W);
    case RowKey::Pct: return descending(a.Pct, b.Pct);
    case RowKey::Pts: return descending(a.Pts, b.Pts);
    case RowKey::SRank: return ascending(a.SRank, b.SRank);
    case RowKey::Player: return ascending(a.Player, b.Player);
  }
  return 0;
}

}  // namespace

void SortRows(std::vector<StandingsRow>& rows, RowKey key) {
  std::stable_sort(rows.begin(), rows.end(), [key](const StandingsRow& a, const StandingsRow& b) {
    return Compare(a, b, key) < 0;
  });
}

void SortRows(std::vector<StandingsRow>& rows, const std::vector<RowKey>& passes) {
  if (passes.empty()) return;
  // A series of stable one-key passes equals one stable sort on the keys taken from the last
  // pass back to the first.
  std::stable_sort(rows.begin(), rows.end(),
                   [&passes](const StandingsRow& a, const StandingsRow& b) {
                     for (auto k = passes.rbegin(); k != passes.rend(); ++k) {
                       const int c = Compare(a, b, *k);
                       if (c != 0) return c < 0;
                     }
                     return false;
                   });
}

void RankRows(std::vector<StandingsRow>& rows, RowKey primary) {
  switch (primary) {
    case RowKey::TW:
      RankRowsBy(rows, [](const StandingsRow& r) { return r.TW; },
                 [](StandingsRow& r) -> int& { return r.SRank; });
      break;
    case RowKey::TPct:
      RankRowsBy(rows, [](const StandingsRow& r) { return r.TPct; },
                 [](StandingsRow& r) -> int& { return r.SRank; });
      break;
    default:
      RankRowsBy(rows, [](const StandingsRow& r) { return r.TPts; },
                 [](StandingsRow& r) -> int& { return r.SRank; });
      break;
  }
}

RowKey SeasonPrimaryKey(const std::string& standingsSort) {
  if (standingsSort == "Wins") return RowKey::TW;
  if (standingsSort == "WinPct") return RowKey::TPct;
  return RowKey::TPts;
}

RowKey WeekPrimaryKey(const std::string& standingsSort) {
  if (standingsSort == "Wins") return RowKey::W;
  if (standingsSort == "WinPct") return RowKey::Pct;
  return RowKey::Pts;
}

std::vector<RowKey> SeasonOrderPasses(const OrderSettings& settings, Keying keying) {
  std::vector<RowKey> passes;
  if (keying == Keying::Load) {
    if (settings.SecondaryTB == "Monday") passes.push_back(RowKey::MondayDiff);
    if (settings.TBMethod == "Wins")
      passes.push_back(RowKey::TW);
    else if (settings.TBMethod == "WinPct")
      passes.push_back(RowKey::TPct);
  } else {
    if (settings.TBMethod == "MonGame")
      passes.push_back(RowKey::MondayDiff);
    else if (settings.TBMethod == "Wins")
      passes.push_back(RowKey::TW);
    else if (settings.TBMethod == "WinPct")
      passes.push_back(RowKey::TPct);
  }
  passes.push_back(SeasonPrimaryKey(settings.StandingsSort));
  return passes;
}

std::vector<RowKey> WeekOrderPasses(const OrderSettings& settings, bool namesOrder) {
  if (namesOrder) return {RowKey::Player};
  std::vector<RowKey> passes;
  if (settings.SecondaryTB == "Monday") passes.push_back(RowKey::MondayDiff);
  if (settings.TBMethod == "Wins")
    passes.push_back(RowKey::W);
  else if (settings.TBMethod == "WinPct")
    passes.push_back(RowKey::Pct);
  passes.push_back(WeekPrimaryKey(settings.StandingsSort));
  return passes;
}

std::vector<RowKey> SeasonViewPasses(bool namesOrder) {
  return {namesOrder ? RowKey::Player : RowKey::SRank};
}

void OrderStandings(std::vector<StandingsRow>& rows, const OrderSettings& settings,
                    Keying keying) {
  SortRows(rows, SeasonOrderPasses(settings, keying));
  RankRows(rows, SeasonPrimaryKey(settings.StandingsSort));
}

}  // namespace quarvell
