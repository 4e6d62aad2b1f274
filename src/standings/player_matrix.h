#pragma once
// The player matrix: every player's picks of one week side by side in a fixed-width grid,
// under three header lines of the week's games (away and home teams, or favourites, points
// and underdogs when the pool plays against the spread). The window lists what PlayerMatrix
// holds; the reports take the same header lines and rows.

#include <array>
#include <string>
#include <vector>

#include "data/game_record.h"
#include "data/player_record.h"
#include "data/team_tables.h"

namespace quarvell {

// Every grid line: an 18-column lead, then 15 game columns of 4, right-aligned.
inline constexpr std::size_t kMatrixLead = 18;
inline constexpr std::size_t kMatrixColumn = 4;
// The line between two players: 83 hyphens.
inline const std::string kMatrixSeparator(83, '-');
// What every output and the home label put after the third header line.
inline constexpr const char* kMatrixTBHeading = "  TB";

// The points of a game as the header shows them: digits for a whole value, the whole part
// and "½" (byte 189) for a value with a fraction, "Pk" for 0 on a game and one blank for 0
// on an empty slot.
std::string SpreadPointsText(float points, bool isGame);

struct MatrixHeaders {
  std::string HeaderLine1;  // AWAY or FAVORITE
  std::string HeaderLine2;  // two blanks straight up, PTS. against the spread
  std::string HeaderLine3;  // HOME or UNDERDOG
};

// The header lines of one week: straight up the away and home abbreviations (as stored);
// against the spread (`againstSpread`) for each slot the favourite, the points and the
// underdog. The side credited with fewer points is the favourite; equal credits favour the
// home team. The home team's abbreviation is in capitals in both lines of the spread form.
MatrixHeaders BuildMatrixHeaders(const std::array<GameRecord, 16>& week, const TeamTable& cityAbr,
                                 bool againstSpread);

// The texts of the three header labels over the list: straight up the away label is empty,
// the points label shows the away line and the home label the home line in capitals with
// "  TB"; against the spread the three lines, the third with "  TB".
struct MatrixLabels {
  std::string Away;
  std::string Pts;
  std::string Home;
};
MatrixLabels MatrixHeaderLabels(const MatrixHeaders& headers, bool againstSpread);

// A player's picks row of week index `weekIndex` (82 columns): the stored name, the abbreviation
// of each pick (a slot without a pick is blank) and the Monday guess.
std::string MatrixPicksRow(const PlayerRecord& player, int weekIndex, const TeamTable& cityAbr);
// His confidence row (78 columns): 18 blanks, then each pick's points, blank for none.
std::string MatrixConfidenceRow(const PlayerRecord& player, int weekIndex);
// Whether he picked a team in any slot of the week.
bool PlayedMatrixWeek(const PlayerRecord& player, int weekIndex);

// What a line of the list shows.
enum class MatrixLineKind { Confidence, Picks, Separator };

// The grid of one week as the window lists it: the header lines, who is listed and how
// many played. Lines are made when asked for.
class PlayerMatrix {
 public:
  PlayerMatrix(const std::vector<PlayerRecord>& players, const TeamTable& cityAbr)
      : players_(players), cityAbr_(cityAbr) {}

  // Rebuilds the grid for week index `weekIndex`: the header lines, who is listed (everyone
  // with Show All Players, else those who picked) and PlayedCount.
  void Build(const std::array<GameRecord, 16>& games, int weekIndex, bool againstSpread,
             bool showAll, bool confidence);

  const MatrixHeaders& Headers() const { return headers_; }
  MatrixLabels Labels() const { return MatrixHeaderLabels(headers_, againstSpread_); }
  int Week() const { return week_; }
  bool Confidence() const { return confidence_; }
  // Players with a pick in the week, listed or not.
  int PlayedCount() const { return playedCount_; }
  // The pool index of every listed player, in pool order.
  const std::vector<int>& Listed() const { return listed_; }
  bool IsListed(int player) const;
  int PlayerCount() const { return static_cast<int>(players_.size()); }

  int LinesPerPlayer() const { return confidence_ ? 3 : 2; }
  int LineCount() const { return static_cast<int>(listed_.size()) * LinesPerPlayer(); }
  MatrixLineKind KindOfLine(int line) const;
  std::string LineAt(int line) const;
  // The pool index of the player whose picks row is line `line`; -1 for a confidence row,
  // a separator or a line not listed.
  int PicksRowPlayer(int line) const;

  std::string PicksRow(int player) const;
  std::string ConfidenceRow(int player) const;

 private:
  const std::vector<PlayerRecord>& players_;
  const TeamTable& cityAbr_;
  MatrixHeaders headers_;
  int week_ = 0;
  bool againstSpread_ = false;
  bool confidence_ = false;
  int playedCount_ = 0;
  std::vector<int> listed_;
  std::vector<char> listedFlags_;
};

}  // namespace quarvell
