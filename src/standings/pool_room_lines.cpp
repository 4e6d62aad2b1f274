// The lines the pool room's four panels show.

#include <algorithm>

#include "data/setting_choices.h"
#include "data/text.h"
#include "platform/number_format.h"
#include "standings/pool_room.h"

namespace quarvell {
namespace {

// A best or worst line shows kNoSelections in place of a name when the week has no row (-1) or the
// row's player did not play that week. Weeks are separated by kDashes, and kPostSeason takes that
// separator's place after the last regular week.
constexpr const char* kNoSelections = "No Selections Made";
constexpr const char* kDashes = "--------------------------------------------------";
constexpr const char* kPostSeason = "-------------------POST SEASON--------------------";

// Rows, orders and players hold int indices, and Index turns them into vector subscripts. A
// negative value would wrap, so BestOrWorstLine tests for -1 before calling it.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Room for a whole line of panels 2 to 4, made once: a pool's lines are made by the thousand.
constexpr std::size_t kLineRoom = 64;

// A value in a number pattern, right-aligned in `width` columns.
void AppendValue(std::string& line, float value, const char* pattern, std::size_t width) {
  AppendRightAligned(line, FormatNumber(value, pattern), width);
}

// StyleOf works out the two settings that change a line's columns once per fill, so the line
// builders never read RoomSettings themselves.
struct LineStyle {
  bool Confidence = false;  // points in place of percentages (sort by confidence points)
  bool Monday = false;      // Monday figures in place of "N/A" (the Monday tiebreaker on)
};

LineStyle StyleOf(const RoomSettings& settings) {
  return {settings.Sort == SortChoice::Confidence, settings.Monday == MondayTiebreak::Monday};
}

// Week n: the name or "No Selections Made", W L T, points or percentage, the Monday
// difference or "N/A".
std::string WeekLine(int week, std::string_view name, const RoomWeek& figures, LineStyle style) {
  // The week is zero-based and shown one-based in two columns: week 4 begins "Week  5: ".
  std::string line = "Week ";
  AppendRightAligned(line, week + 1, 2);
  line += ": ";
  AppendLeftAligned(line, name, kNameLength);
  AppendRightAligned(line, figures.W, 3);
  AppendRightAligned(line, figures.L, 4);
  AppendRightAligned(line, figures.T, 3);
  // In confidence mode the column shows Pts, otherwise Pct, so it must follow the same test that
  // RoomStatHeading uses for its Pts/Pct label.
  AppendValue(line, style.Confidence ? figures.Pts : figures.Pct, "#0.0", 7);
  // With the Monday tiebreaker off, the T/B column holds "N/A" in five columns instead of the
  // difference in four.
  if (style.Monday)
    AppendRightAligned(line, figures.TBDiff, 4);
  else
    AppendRightAligned(line, "N/A", 5);
  return line;
}

// The line of a week's best or worst row (-1: nobody played).
std::string BestOrWorstLine(const std::vector<RoomRow>& rows,
                            const std::vector<PlayerRecord>& players, int row, int week,
                            LineStyle style) {
  // When no one played the week, the week label still appears, with the figures of a
  // default-constructed RoomWeek.
  if (row < 0) return WeekLine(week, kNoSelections, RoomWeek{}, style);
  const RoomRow& r = rows[Index(row)];
  // Weeks is indexed by the zero-based week, so every row listed in best or worst must hold at
  // least week + 1 weeks.
  const RoomWeek& figures = r.Weeks[Index(week)];
  // A listed row whose player did not play still prints its own figures; only the name is
  // replaced.
  return WeekLine(week,
                  figures.Played ? std::string_view(players[Index(r.Player)].Name)
                                 : std::string_view(kNoSelections),
                  figures, style);
}

// Panels 2 and 3: name, 7 blanks, TW TL TT, points or percentage, the average or "N/A".
// `Row` is a RoomRow or a RoomRange.
template <class Row>
std::string RangeLine(const Row& row, const std::string& name, LineStyle style) {
  std::string line;
  line.reserve(kLineRoom);
  AppendLeftAligned(line, name, kNameLength);
  line.append(7, ' ');
  AppendRightAligned(line, row.TW, 5);
  AppendRightAligned(line, row.TL, 4);
  AppendRightAligned(line, row.TT, 3);
  // Point totals use "##0.0", which has one more digit place than the percentage pattern "#0.0";
  // both keep seven columns.
  if (style.Confidence)
    AppendValue(line, row.TPts, "##0.0", 7);
  else
    AppendValue(line, row.TPct, "#0.0", 7);
  // The tiebreaker average shows one decimal in six columns here. AverageLine shows it with two
  // decimals in twelve columns.
  if (style.Monday)
    AppendValue(line, row.TBAvg, "#0.0", 6);
  else
    AppendRightAligned(line, "N/A", 5);
  return line;
}

// Panel 4: name, 4 blanks, the weeks played and the average or "N/A".
template <class Row>
std::string AverageLine(const Row& row, const std::string& name, LineStyle style) {
  std::string line;
  line.reserve(kLineRoom);
  AppendLeftAligned(line, name, kNameLength);
  line += "    Weeks Played: ";
  // The weeks played are right-aligned in two columns after the fixed "Weeks Played: " text.
  AppendRightAligned(line, row.WeeksPlayed, 2);
  if (style.Monday)
    AppendValue(line, row.TBAvg, "#0.00", 12);
  else
    AppendRightAligned(line, "N/A", 11);
  return line;
}

// OrderedLines walks `order` (indices into rows) and formats at most `count` rows with each row's
// player name. With count 5 and twelve ordered rows it makes five lines; with three ordered rows
// it makes three.
template <class Format>
std::vector<std::string> OrderedLines(const std::vector<RoomRow>& rows,
                                      const std::vector<int>& order, std::size_t count,
                                      const std::vector<PlayerRecord>& players,
                                      const Format& format) {
  std::vector<std::string> lines;
  // The reserve is exactly the number of lines pushed, both for the capped hottest panel and for
  // the full lists.
  lines.reserve(std::min(count, order.size()));
  for (std::size_t i = 0; i < order.size() && i < count; ++i) {
    const RoomRow& row = rows[Index(order[i])];
    lines.push_back(format(row, players[Index(row.Player)].Name));
  }
  return lines;
}

}  // namespace

// The heading's Pts/Pct label uses the same confidence test as LineStyle, so the heading matches
// the lines under it.
std::string RoomStatHeading(SortChoice sort) {
  return sort == SortChoice::Confidence ? "                             W   L  T    Pts  T/B"
                                        : "                             W   L  T    Pct  T/B";
}

std::vector<std::string> FirstLastLines(const std::vector<RoomRow>& rows,
                                        const std::vector<PlayerRecord>& players,
                                        const std::vector<int>& best, const std::vector<int>& worst,
                                        const RoomSettings& settings) {
  const LineStyle style = StyleOf(settings);
  // last is the final week index that both lists cover. With 20 best and 21 worst entries it is
  // 19. If either list is empty it is -1 and no lines are made.
  const int last = static_cast<int>(std::min(best.size(), worst.size())) - 1;
  std::vector<std::string> lines;
  lines.reserve(3 * best.size());
  for (int w = 0; w <= last; ++w) {
    lines.push_back(BestOrWorstLine(rows, players, best[Index(w)], w, style));
    lines.push_back(BestOrWorstLine(rows, players, worst[Index(w)], w, style));
    // POST SEASON appears only after week index kRegularWeeks - 1, and only if the lists go on
    // past it. Otherwise that week also gets plain dashes.
    lines.push_back(w == kRegularWeeks - 1 && last >= kRegularWeeks ? kPostSeason : kDashes);
  }
  return lines;
}

std::vector<std::string> FillHottest(const std::vector<RoomRow>& rows,
                                     const std::vector<int>& order,
                                     const std::vector<PlayerRecord>& players,
                                     const RoomSettings& settings) {
  const LineStyle style = StyleOf(settings);
  // The hottest panel keeps just the first five rows of the order.
  return OrderedLines(rows, order, 5, players, [&](const RoomRow& row, const std::string& name) {
    return RangeLine(row, name, style);
  });
}

std::vector<std::string> FillBestMN(const std::vector<RoomRow>& rows, const std::vector<int>& order,
                                    const std::vector<PlayerRecord>& players,
                                    const RoomSettings& settings) {
  const LineStyle style = StyleOf(settings);
  // The best Monday-night panel lists every ordered row, in the same range format as the hottest
  // panel.
  return OrderedLines(
      rows, order, order.size(), players,
      [&](const RoomRow& row, const std::string& name) { return RangeLine(row, name, style); });
}

std::vector<std::string> FillBestTB(const std::vector<RoomRow>& rows, const std::vector<int>& order,
                                    const std::vector<PlayerRecord>& players,
                                    const RoomSettings& settings) {
  const LineStyle style = StyleOf(settings);
  // The tiebreaker panel lists every ordered row with AverageLine, which shows weeks played and
  // the tiebreaker average.
  return OrderedLines(
      rows, order, order.size(), players,
      [&](const RoomRow& row, const std::string& name) { return AverageLine(row, name, style); });
}

// The rows and order are moved in and owned here, and the settings are copied. The players are
// held only by address, so that vector must outlive this object.
RoomRangeLines::RoomRangeLines(Panel panel, std::vector<RoomRange> rows, std::vector<int> order,
                               const std::vector<PlayerRecord>& players,
                               const RoomSettings& settings)
    : panel_(panel),
      rows_(std::move(rows)),
      order_(std::move(order)),
      players_(&players),
      settings_(settings) {}

// Each line is formatted when asked for, and i must index order_. The BestMN panel uses RangeLine;
// any other panel uses AverageLine.
std::string RoomRangeLines::Line(std::size_t i) const {
  const RoomRange& row = rows_[Index(order_[i])];
  const std::string& name = (*players_)[Index(row.Player)].Name;
  const LineStyle style = StyleOf(settings_);
  return panel_ == Panel::BestMN ? RangeLine(row, name, style) : AverageLine(row, name, style);
}

// All makes every line through Line, giving the same text the Fill functions give for RoomRow
// rows.
std::vector<std::string> RoomRangeLines::All() const {
  std::vector<std::string> lines;
  lines.reserve(Size());
  for (std::size_t i = 0; i < Size(); ++i) lines.push_back(Line(i));
  return lines;
}

}  // namespace quarvell
