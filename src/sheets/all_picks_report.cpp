/*
 * Formats the all-picks report in two shapes. Lines builds fixed-width text for the text file and
 * the web page, and PrintCopy draws the same content on a Printer in columns a twenty-fourth of
 * the page wide. Both build three header lines from HeaderGameOf for each slot's game, then walk
 * the tallies in their given order, skip players that Listed rejects, and end each row with the
 * tiebreaker and the PoolSort figure. In confidence order each player also gets a line of points.
 * Lines takes its week from the label, while PrintCopy uses CurrentWeek.
 */
#include "sheets/all_picks_report.h"

#include <algorithm>

#include "data/text.h"
#include "data/week_step.h"
#include "nfl/week_results.h"
#include "platform/number_format.h"
#include "sheets/sheet_games.h"

namespace quarvell {
namespace {

constexpr std::size_t kSlotWidth = 3;  // an abbreviation or a number, then two blanks
constexpr const char* kSlotGap = "  ";
// Nineteen blanks, the width of the header labels such as "     Favorite      ", so the spread
// line and the points lines line up under the slots.
const std::string kLabelBlank(19, ' ');

// The body of the printout and its title.
const PrinterFont kBodyFont{"Sans Serif", 8, 400, false, false};
// Larger than the body font, and its last flag is set where the body's is not.
const PrinterFont kTitleFont{"Sans Serif", 15, 400, false, true};
constexpr double kUnits = 24;           // columns: a twenty-fourth of the page's width
constexpr double kRowGap = 75;          // between a rule and the row's text
constexpr double kFigureEnd = 375;      // the whole parts of the season figures end here, past 20u
constexpr double kBottomMargin = 1440;  // rows start no lower than one inch above the bottom
// The left edge used after each page break.
constexpr double kPageLeft = 720;

// One game of the header: which teams stand on the first and third line and what between.
struct HeaderGame {
  int Top = 0;     // the favourite, or the away team
  int Bottom = 0;  // the underdog, or the home team
  bool TopIsHome = false;
  // The bottom team's credit, shown between the two teams.
  float Spread = 0;
  // The spread or "@" appears only when both teams are set.
  bool BothTeams = false;
};

// The favourite is the away team when it is credited fewer points; on equal credits the home
// team. Without spreads the away team stands on top.
HeaderGame HeaderGameOf(const GameRecord& g, bool spreads) {
  HeaderGame h;
  h.BothTeams = g.HomeTeam != 0 && g.AwayTeam != 0;
  if (!spreads) {
    h.Top = g.AwayTeam;
    h.Bottom = g.HomeTeam;
    return h;
  }
  // Strictly less, so equal credits put the home team on top. Example: away 0 and home 3.5 puts
  // the away team on top with Spread 3.5.
  const bool awayFavoured = g.AwaySpread < g.HomeSpread;
  h.TopIsHome = !awayFavoured;
  h.Top = awayFavoured ? g.AwayTeam : g.HomeTeam;
  h.Bottom = awayFavoured ? g.HomeTeam : g.AwayTeam;
  h.Spread = awayFavoured ? g.HomeSpread : g.AwaySpread;
  return h;
}

// The season figure by PoolSort, and its whole part: "Wins" the wins, "WinPct" the
// percentage as "#0.0", otherwise the points in their shortest form.
struct Figure {
  std::string Text;
  std::string Whole;
};
Figure FigureOf(const AllPicksTally& t, SortChoice sort) {
  if (sort == SortChoice::Wins) return {std::to_string(t.Wins), std::to_string(t.Wins)};
  // The whole part is returned separately so that callers can line figures up on their decimal
  // point.
  if (sort == SortChoice::WinPct) return {FormatNumber(t.WinPct, "#0.0"), WholePartText(t.WinPct)};
  return {CreditText(t.Points), WholePartText(t.Points)};
}

const GameRecord& GameOf(const ProgramState& state, int week, int slot) {
  // Returned for any week outside 1..kWeeks, for example week 0 from a label that does not parse.
  static const GameRecord kNone{};
  if (week < 1 || week > kWeeks) return kNone;
  return state.SeasonGames[static_cast<std::size_t>(week - 1)][static_cast<std::size_t>(slot)];
}

const PlayerRecord& PlayerOf(const ProgramState& state, const AllPicksTally& t) {
  // at() throws if the index is past the player list.
  return state.PoolPlayers.at(static_cast<std::size_t>(t.PlayerIndex));
}

}  // namespace

AllPicksReport::AllPicksReport(const ProgramState& state, const std::vector<AllPicksTally>& tallies,
                               const ActivePlayers& active, AllPicksChoices choices)
    : state_(state),
      spreads_(SpreadUseOf(state.PointSpreads) != SpreadUse::NotUsed),
      sort_(SortChoiceOf(state.PoolSort)),
      monday_(MondayTiebreakOf(state.SecondaryTB) == MondayTiebreak::Monday),
      tallies_(tallies),
      active_(active),
      choices_(choices) {}

const TeamTable& AllPicksReport::Abbrs() const {
  return choices_.NameAbbrs ? state_.TeamNameAbr : state_.TeamCityAbr;
}

const std::string& AllPicksReport::Abbr(int team) const { return TeamEntry(Abbrs(), team); }

bool AllPicksReport::Listed(const AllPicksTally& tally) const {
  // When Entire is off, a player is listed only if flagged; an index past the flags is not listed.
  if (choices_.Entire) return true;
  const auto p = static_cast<std::size_t>(tally.PlayerIndex);
  return p < active_.Flags.size() && active_.Flags[p];
}

std::vector<std::string> AllPicksReport::Lines(const std::string& weekLabel) const {
  // A label that does not parse gives week 0, so every header slot shows the empty game.
  const int week = WeekOfText(weekLabel).value_or(0);
  const bool spreads = spreads_;
  std::vector<std::string> lines;
  lines.push_back(std::string(32, ' ') + "Player Selections   Week " + weekLabel);
  lines.emplace_back();

  std::string a = spreads ? "     Favorite      " : "     Away Team     ";
  std::string b = kLabelBlank;
  std::string c = spreads ? "     Underdog      " : "     Home Team     ";
  for (int s = 0; s < kSlots; ++s) {
    const HeaderGame h = HeaderGameOf(GameOf(state_, week, s), spreads);
    // The home mark is passed only in spread mode, where either team can be on top.
    AppendRightAligned(a, SheetTeamName(Abbrs(), h.Top, spreads && h.TopIsHome), kSlotWidth);
    a += kSlotGap;
    if (spreads) {
      // A four-wide spread plus one blank takes five characters, the same as a three-wide slot
      // plus its two-blank gap.
      AppendRightAligned(b, h.BothTeams ? CreditText(h.Spread) : std::string(), 4);
      b += " ";
    } else {
      // " @ " plus the gap is also five characters, so the columns stay aligned.
      b += h.BothTeams ? " @ " : "   ";
      b += kSlotGap;
    }
    AppendRightAligned(c, SheetTeamName(Abbrs(), h.Bottom, spreads && !h.TopIsHome), kSlotWidth);
    c += kSlotGap;
  }
  c += " TB";
  if (sort_ == SortChoice::Wins)
    c += "   Wins";
  else if (sort_ == SortChoice::WinPct)
    c += "  WinPct";
  else
    c += "  Con.Pts";
  lines.push_back(a);
  lines.push_back(b);
  lines.push_back(c);
  lines.emplace_back();
  lines.emplace_back();

  const bool confidence = sort_ != SortChoice::Wins && sort_ != SortChoice::WinPct;
  // Clamped to index 0 when week is 0, so picks are never read at a negative index.
  const std::size_t w = static_cast<std::size_t>(std::max(week - 1, 0));
  for (const AllPicksTally& t : tallies_) {
    if (!Listed(t)) continue;
    const PlayerRecord& p = PlayerOf(state_, t);
    std::string line = " ";
    AppendLeftAligned(line, p.Name, kNameLength);
    for (int s = 0; s < kSlots; ++s) {
      AppendRightAligned(line, Abbr(p.Picks[w][static_cast<std::size_t>(s)]), kSlotWidth);
      line += kSlotGap;
    }
    // The tiebreaker guess is shown only with the Monday tiebreaker on.
    if (monday_)
      AppendRightAligned(line, p.Tiebreaker[w], 3);
    else
      line += " N/A";
    const Figure figure = FigureOf(t, sort_);
    if (sort_ == SortChoice::Wins)
      AppendRightAligned(line, figure.Text, 6);
    else
      line += std::string(6 - std::min<std::size_t>(6, figure.Whole.size()), ' ') + figure.Text;
    lines.push_back(line);
    if (confidence) {
      std::string points = kLabelBlank;
      for (int s = 0; s < kSlots; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        // Slots without a pick get a blank instead of their points.
        AppendRightAligned(points, p.Picks[w][slot] != 0 ? std::to_string(p.ConfPts[w][slot]) : "",
                           kSlotWidth);
        points += kSlotGap;
      }
      lines.push_back(points);
    }
    // One blank line separates the player blocks.
    lines.emplace_back();
  }
  return lines;
}

void AllPicksReport::PrintCopy(Printer& printer, int) const {
  const double w = printer.ScaleWidth();
  // For example, a width of 11520 gives u = 480, so slot 0 starts at 1920.
  const double u = w / kUnits;
  const double lowest = printer.ScaleHeight() - kBottomMargin;
  const int week = state_.CurrentWeek;
  printer.Print();
  printer.Font = kTitleFont;
  printer.Print();
  printer.CurrentY = 0;
  const std::string title = "Player Selections:  Week " + std::to_string(week);
  printer.CurrentX = w / 2 - printer.TextWidth(title) / 2;
  printer.Print(title);
  printer.Print();
  printer.Font = kBodyFont;
  PrintHeader(printer, u, week);
  for (const AllPicksTally& t : tallies_) {
    // Checked before every tally, listed or not. The new page begins with a blank line at the left
    // margin in the body font.
    if (printer.CurrentY > lowest) {
      printer.NewPage();
      printer.Print();
      printer.CurrentX = kPageLeft;
      printer.CurrentY = 0;
      printer.Font = kBodyFont;
      printer.Print();
    }
    if (Listed(t)) PrintRow(printer, u, week, t);
  }
}

void AllPicksReport::PrintHeader(Printer& printer, double u, int week) const {
  const bool spreads = spreads_;
  // Slot s sits at (s + 4)u, so the 15 slots cover 4u..18u, which leaves 19u for TB and 20u for
  // the figure.
  auto column = [u](int slot) { return (slot + 4) * u; };
  auto at = [&printer](double x, const std::string& text) {
    printer.CurrentX = x;
    printer.PrintNoBreak(text);
  };
  at(u, spreads ? "Favorite" : "Away Team");
  for (int s = 0; s < kSlots; ++s) {
    const HeaderGame h = HeaderGameOf(GameOf(state_, week, s), spreads);
    at(column(s), SheetTeamName(Abbrs(), h.Top, spreads && h.TopIsHome));
  }
  printer.Print();
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& g = GameOf(state_, week, s);
    // The spread needs both teams, while "@" needs only an away team.
    if (spreads && g.HomeTeam != 0 && g.AwayTeam != 0)
      at(column(s), CreditText(HeaderGameOf(g, true).Spread));
    else if (!spreads && g.AwayTeam != 0)
      at(column(s), " @ ");
  }
  printer.Print();
  at(u, spreads ? "Underdog" : "Home Team");
  for (int s = 0; s < kSlots; ++s) {
    const HeaderGame h = HeaderGameOf(GameOf(state_, week, s), spreads);
    at(column(s), SheetTeamName(Abbrs(), h.Bottom, spreads && !h.TopIsHome));
  }
  at(19 * u, "TB");
  if (sort_ == SortChoice::WinPct)
    at(20 * u, "WinPct");
  else if (sort_ == SortChoice::Wins)
    at(20 * u, "Wins");
  else
    at(20 * u, "Con. Pts");
  printer.Print();
  // Two line ends leave a blank line before the first row.
  printer.Print();
}

void AllPicksReport::PrintRow(Printer& printer, double u, int week,
                              const AllPicksTally& tally) const {
  const double w = printer.ScaleWidth();
  const PlayerRecord& p = PlayerOf(state_, tally);
  // Clamped so the week always indexes a valid pick row.
  const std::size_t wk = static_cast<std::size_t>(std::clamp(week - 1, 0, kWeeks - 1));
  printer.DrawWidth = 1;
  // The rule above the row.
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
  printer.CurrentX = 0;
  printer.CurrentY += kRowGap;
  printer.PrintNoBreak(p.Name);
  for (int s = 0; s < kSlots; ++s) {
    printer.CurrentX = (s + 4) * u;
    printer.PrintNoBreak(Abbr(p.Picks[wk][static_cast<std::size_t>(s)]));
  }
  printer.CurrentX = 19 * u;
  printer.PrintNoBreak(std::to_string(p.Tiebreaker[wk]));
  const Figure figure = FigureOf(tally, sort_);
  // The whole part ends at 20u + kFigureEnd whatever its width, so decimal points line up down the
  // page.
  printer.CurrentX = 20 * u + kFigureEnd - printer.TextWidth(figure.Whole);
  printer.Print(figure.Text);
  // In confidence order a second printed line gives each picked slot's points.
  if (sort_ != SortChoice::Wins && sort_ != SortChoice::WinPct) {
    for (int s = 0; s < kSlots; ++s) {
      const auto slot = static_cast<std::size_t>(s);
      if (p.Picks[wk][slot] == 0) continue;
      printer.CurrentX = (s + 4) * u;
      printer.PrintNoBreak(std::to_string(p.ConfPts[wk][slot]));
    }
    printer.Print();
  }
  // CurrentY is not moved after this bottom rule, so the next row's top rule is drawn on the same
  // line.
  printer.CurrentY += kRowGap;
  printer.Line(0, printer.CurrentY, w, printer.CurrentY);
}

// Example: label "5" gives "Pks5.txt", and a label with a leading blank keeps that blank in the
// name.
std::string AllPicksFileName(const std::string& weekLabel) { return "Pks" + weekLabel + ".txt"; }

WebPage AllPicksPage(const std::vector<std::string>& lines) {
  WebPage page(WebPageKind::AllPicks);
  page.AddLines(lines);
  return page;
}

}  // namespace quarvell
