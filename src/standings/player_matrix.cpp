/*
 * Formats one week's picks matrix as text lines. The three heading lines show each game as away
 * over home, or against the spread as favourite, points and underdog. Each listed player then gets
 * a picks row with name, team abbreviations and Monday guess, optionally preceded by a confidence
 * row and followed by a separator. PlayerMatrix::Build must run first: it records the week, the
 * mode and the headers, and decides which players are listed. LineAt and PicksRowPlayer then map a
 * display line to its player and line kind, so each line is formatted only when it is asked for.
 */
#include "standings/player_matrix.h"

#include <cmath>

#include "data/text.h"

namespace quarvell {
namespace {

constexpr const char* kHalf = "\xBD";  // ½ in the Windows Western code page

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// A team's abbreviation; a byte that names no team shows blank.
const std::string& Abbreviation(const TeamTable& cityAbr, int team) {
  return TeamEntry(cityAbr, team);
}

void AppendColumn(std::string& line, std::string_view text) {
  AppendRightAligned(line, text, kMatrixColumn);
}

}  // namespace

std::string SpreadPointsText(float points, bool isGame) {
  // A non-finite value is treated as 0, which shows "Pk" for a real game and a blank otherwise.
  if (!std::isfinite(points)) points = 0;
  const float whole = std::trunc(points);
  // A fractional value shows its truncated whole part followed by the half mark, so 3.5 gives "3"
  // and -0.5 gives "0".
  if (points != whole) return std::to_string(static_cast<long>(whole)) + kHalf;
  if (whole != 0) return std::to_string(static_cast<long>(whole));
  return isGame ? "Pk" : " ";
}

MatrixHeaders BuildMatrixHeaders(const std::array<GameRecord, 16>& week, const TeamTable& cityAbr,
                                 bool againstSpread) {
  MatrixHeaders h;
  if (!againstSpread) {
    // Straight up, the middle line holds only its lead, since there is no points row to show.
    h.HeaderLine1 = "      AWAY        ";
    h.HeaderLine2 = "  ";
    h.HeaderLine3 = "      HOME        ";
    for (int s = 0; s < kSlots; ++s) {
      const GameRecord& g = week[Index(s)];
      AppendColumn(h.HeaderLine1, Abbreviation(cityAbr, g.AwayTeam));
      AppendColumn(h.HeaderLine3, Abbreviation(cityAbr, g.HomeTeam));
    }
    return h;
  }
  h.HeaderLine1 = "  FAVORITE        ";
  h.HeaderLine2 = "      PTS.        ";
  h.HeaderLine3 = "  UNDERDOG        ";
  for (int s = 0; s < kSlots; ++s) {
    const GameRecord& g = week[Index(s)];
    const std::string& away = Abbreviation(cityAbr, g.AwayTeam);
    // Only the home abbreviation is upper-cased, so the home side stands out in either favourite
    // or underdog line.
    const std::string home = UpperCase(Abbreviation(cityAbr, g.HomeTeam));
    // The lower spread marks the favourite, and equal spreads make home the favourite. The points
    // column shows the other side's spread: with away at -3 and home at 3, away is favoured and 3
    // is shown.
    const bool awayFavoured = g.AwaySpread < g.HomeSpread;
    AppendColumn(h.HeaderLine1, awayFavoured ? away : home);
    AppendColumn(h.HeaderLine2,
                 SpreadPointsText(awayFavoured ? g.HomeSpread : g.AwaySpread, g.IsGame()));
    AppendColumn(h.HeaderLine3, awayFavoured ? home : away);
  }
  return h;
}

MatrixLabels MatrixHeaderLabels(const MatrixHeaders& headers, bool againstSpread) {
  if (!againstSpread)
    return {"", headers.HeaderLine1, UpperCase(headers.HeaderLine3) + kMatrixTBHeading};
  return {headers.HeaderLine1, headers.HeaderLine2, headers.HeaderLine3 + kMatrixTBHeading};
}

std::string MatrixPicksRow(const PlayerRecord& player, int weekIndex, const TeamTable& cityAbr) {
  std::string line;
  // The space reserved covers the name lead plus one column per slot and one for the tiebreaker.
  line.reserve(kMatrixLead + (kSlots + 1) * kMatrixColumn);
  AppendLeftAligned(line, player.Name, kMatrixLead);
  // Outside the season the row holds only the name.
  if (!InSeason(weekIndex)) return line;
  const auto w = Index(weekIndex);
  for (int s = 0; s < kSlots; ++s)
    AppendColumn(line, Abbreviation(cityAbr, player.Picks[w][Index(s)]));
  AppendRightAligned(line, player.Tiebreaker[w], kMatrixColumn);
  return line;
}

std::string MatrixConfidenceRow(const PlayerRecord& player, int weekIndex) {
  std::string line(kMatrixLead, ' ');
  if (!InSeason(weekIndex)) return line;
  const auto w = Index(weekIndex);
  for (int s = 0; s < kSlots; ++s) {
    const int points = player.ConfPts[w][Index(s)];
    // A zero confidence leaves its column blank instead of showing 0.
    if (points == 0)
      line.append(kMatrixColumn, ' ');
    else
      AppendRightAligned(line, points, kMatrixColumn);
  }
  return line;
}

bool PlayedMatrixWeek(const PlayerRecord& player, int weekIndex) {
  if (!InSeason(weekIndex)) return false;
  for (int s = 0; s < kSlots; ++s)
    if (IsTeamNumber(player.Picks[Index(weekIndex)][Index(s)])) return true;
  return false;
}

void PlayerMatrix::Build(const std::array<GameRecord, 16>& games, int weekIndex, bool againstSpread,
                         bool showAll, bool confidence) {
  week_ = weekIndex;
  againstSpread_ = againstSpread;
  confidence_ = confidence;
  headers_ = BuildMatrixHeaders(games, cityAbr_, againstSpread);
  playedCount_ = 0;
  listed_.clear();
  // The per-player flags give IsListed a direct lookup instead of a search through listed_.
  listedFlags_.assign(players_.size(), 0);
  for (std::size_t p = 0; p < players_.size(); ++p) {
    const bool played = PlayedMatrixWeek(players_[p], weekIndex);
    playedCount_ += played;
    // With showAll every player is listed, but playedCount_ still counts only those who picked.
    if (played || showAll) {
      listed_.push_back(static_cast<int>(p));
      listedFlags_[p] = 1;
    }
  }
}

bool PlayerMatrix::IsListed(int player) const {
  return player >= 0 && Index(player) < listedFlags_.size() && listedFlags_[Index(player)];
}

MatrixLineKind PlayerMatrix::KindOfLine(int line) const {
  const int within = line % LinesPerPlayer();
  if (confidence_) {
    if (within == 0) return MatrixLineKind::Confidence;
    return within == 1 ? MatrixLineKind::Picks : MatrixLineKind::Separator;
  }
  return within == 0 ? MatrixLineKind::Picks : MatrixLineKind::Separator;
}

std::string PlayerMatrix::LineAt(int line) const {
  // A line outside the listed range gives an empty string rather than indexing listed_.
  if (line < 0 || line >= LineCount()) return {};
  const int player = listed_[Index(line / LinesPerPlayer())];
  switch (KindOfLine(line)) {
    case MatrixLineKind::Confidence:
      return ConfidenceRow(player);
    case MatrixLineKind::Picks:
      return PicksRow(player);
    case MatrixLineKind::Separator:
      break;
  }
  return kMatrixSeparator;
}

int PlayerMatrix::PicksRowPlayer(int line) const {
  // Confidence and separator lines, and lines out of range, return -1 because they belong to no
  // picks row.
  if (line < 0 || line >= LineCount() || KindOfLine(line) != MatrixLineKind::Picks) return -1;
  return listed_[Index(line / LinesPerPlayer())];
}

std::string PlayerMatrix::PicksRow(int player) const {
  return MatrixPicksRow(players_[Index(player)], week_, cityAbr_);
}

std::string PlayerMatrix::ConfidenceRow(int player) const {
  return MatrixConfidenceRow(players_[Index(player)], week_);
}

}  // namespace quarvell
