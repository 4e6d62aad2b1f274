#include "standings/player_matrix.h"

#include <gtest/gtest.h>

#include "data/team_tables.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

const TeamTable& Abr() { return DefaultTeamTables().TeamCityAbr; }

// The 4-column field of slot `slot` (0-based) in a grid line.
std::string Column(const std::string& line, int slot) {
  return line.substr(kMatrixLead + static_cast<std::size_t>(slot) * kMatrixColumn, kMatrixColumn);
}

TEST(SpreadPointsText, HalvesWholesAndPicks) {
  struct Case {
    float points;
    bool game;
    const char* text;
  } cases[] = {
      {3.5f, true, "3\xBD"},   {0.5f, true, "0\xBD"},  {10.5f, true, "10\xBD"},
      {13.5f, true, "13\xBD"}, {7, true, "7"},         {0, true, "Pk"},
      {0, false, " "},         {3.5f, false, "3\xBD"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpreadPointsText(c.points, c.game), c.text) << c.points << " game " << c.game;
}

// Slots: Atlanta (2) at home giving 3.5 to Buffalo (4) away; Chicago (6) away favoured by 10.5
// over Dallas (8); 0.5 to the away side; equal credits of 13.5; a game without spreads; an
// empty slot; a home team byte out of range.
std::array<GameRecord, 16> SpreadWeek() {
  std::array<GameRecord, 16> week{};
  week[0] = test::ScheduledGame(2, 4, 0, 3.5f);
  week[1] = test::ScheduledGame(8, 6, 10.5f, 0);
  week[2] = test::ScheduledGame(10, 12, 0, 0.5f);
  week[3] = test::ScheduledGame(14, 16, 13.5f, 13.5f);
  week[4] = test::ScheduledGame(18, 20);
  week[6] = test::ScheduledGame(40, 22, 0, 7);
  return week;
}

TEST(MatrixHeaders, AgainstTheSpread) {
  const MatrixHeaders h = BuildMatrixHeaders(SpreadWeek(), Abr(), true);
  EXPECT_EQ(h.HeaderLine1.substr(0, kMatrixLead), "  FAVORITE        ");
  EXPECT_EQ(h.HeaderLine2.substr(0, kMatrixLead), "      PTS.        ");
  EXPECT_EQ(h.HeaderLine3.substr(0, kMatrixLead), "  UNDERDOG        ");
  for (const std::string* line : {&h.HeaderLine1, &h.HeaderLine2, &h.HeaderLine3})
    EXPECT_EQ(line->size(), 78u);
  struct Slot {
    int slot;
    const char* favourite;
    const char* points;
    const char* underdog;
  } slots[] = {
      {0, " ATL", "  3\xBD", " Buf"},  // home favoured: the home team in capitals
      {1, " Chi", " 10\xBD", " DAL"},  // away favoured: the home underdog in capitals
      {2, " DET", "  0\xBD", " Ten"},
      {3, " JAC", " 13\xBD", " Mia"},  // equal credits: the home team is the favourite
      {4, "  NE", "  Pk", " NyG"},
      {5, "    ", "    ", "    "},  // an empty slot
      {6, "    ", "   7", " Oak"},  // a team byte out of range shows blank
      {14, "    ", "    ", "    "},
  };
  for (const Slot& s : slots) {
    EXPECT_EQ(Column(h.HeaderLine1, s.slot), s.favourite) << s.slot;
    EXPECT_EQ(Column(h.HeaderLine2, s.slot), s.points) << s.slot;
    EXPECT_EQ(Column(h.HeaderLine3, s.slot), s.underdog) << s.slot;
  }
  const MatrixLabels labels = MatrixHeaderLabels(h, true);
  EXPECT_EQ(labels.Away, h.HeaderLine1);
  EXPECT_EQ(labels.Pts, h.HeaderLine2);
  EXPECT_EQ(labels.Home, h.HeaderLine3 + "  TB");
}

TEST(MatrixHeaders, StraightUp) {
  const MatrixHeaders h = BuildMatrixHeaders(SpreadWeek(), Abr(), false);
  EXPECT_EQ(h.HeaderLine1.substr(0, kMatrixLead + 8), "      AWAY         Buf Chi");
  EXPECT_EQ(h.HeaderLine2, "  ");
  EXPECT_EQ(h.HeaderLine3.substr(0, kMatrixLead + 8), "      HOME         Atl Dal");
  EXPECT_EQ(h.HeaderLine3.size(), 78u);
  const MatrixLabels labels = MatrixHeaderLabels(h, false);
  EXPECT_EQ(labels.Away, "");
  EXPECT_EQ(labels.Pts, h.HeaderLine1);
  EXPECT_EQ(labels.Home.substr(0, kMatrixLead + 8), "      HOME         ATL DAL");
  EXPECT_EQ(labels.Home.substr(78), "  TB");
}

TEST(MatrixRows, PicksAndConfidence) {
  PlayerRecord p = test::NamedPlayer("Abbott");
  test::Pick(p, 4, 0, 2, 12);
  test::Pick(p, 4, 1, 6, 3);
  test::Pick(p, 4, 14, 30, 15);
  test::Pick(p, 4, 3, 99, 4);  // a byte that names no team
  const std::string picks = MatrixPicksRow(p, 4, Abr());
  ASSERT_EQ(picks.size(), 82u);
  EXPECT_EQ(picks.substr(0, 26), "Abbott             Atl Chi");
  EXPECT_EQ(Column(picks, 2), "    ");
  EXPECT_EQ(Column(picks, 3), "    ");
  EXPECT_EQ(Column(picks, 14), " Was");
  EXPECT_EQ(picks.substr(78), "   0");  // no Monday guess: 0
  p.Tiebreaker[4] = 41;
  EXPECT_EQ(MatrixPicksRow(p, 4, Abr()).substr(78), "  41");

  const std::string confidence = MatrixConfidenceRow(p, 4);
  ASSERT_EQ(confidence.size(), 78u);
  EXPECT_EQ(confidence.substr(0, 26), std::string(18, ' ') + "  12   3");
  EXPECT_EQ(Column(confidence, 2), "    ");
  EXPECT_EQ(Column(confidence, 14), "  15");
  EXPECT_EQ(kMatrixSeparator, std::string(83, '-'));
}

class PlayerMatrixListing : public ::testing::Test {
 protected:
  // Ann and Cy picked week 5, Bob did not (his only byte names no team).
  std::vector<PlayerRecord> players{test::NamedPlayer("Ann"), test::NamedPlayer("Bob"),
                                    test::NamedPlayer("Cy")};
  std::array<GameRecord, 16> games = SpreadWeek();
  PlayerMatrix matrix{players, Abr()};

  void SetUp() override {
    test::Pick(players[0], 4, 0, 2);
    test::Pick(players[1], 4, 0, 200);
    test::Pick(players[2], 4, 1, 8, 5);
  }
};

TEST_F(PlayerMatrixListing, ShowAllOffListsThoseWhoPicked) {
  matrix.Build(games, 4, true, false, false);
  EXPECT_EQ(matrix.PlayedCount(), 2);
  EXPECT_EQ(matrix.Listed(), (std::vector<int>{0, 2}));
  ASSERT_EQ(matrix.LineCount(), 4);
  EXPECT_EQ(matrix.LineAt(0).substr(0, 3), "Ann");
  EXPECT_EQ(matrix.LineAt(1), kMatrixSeparator);
  EXPECT_EQ(matrix.LineAt(2).substr(0, 2), "Cy");
  // The picks rows give their players' pool indexes; separators give none.
  EXPECT_EQ(matrix.PicksRowPlayer(0), 0);
  EXPECT_EQ(matrix.PicksRowPlayer(1), -1);
  EXPECT_EQ(matrix.PicksRowPlayer(2), 2);
  EXPECT_EQ(matrix.PicksRowPlayer(4), -1);
  EXPECT_EQ(matrix.PicksRowPlayer(-1), -1);
}

TEST_F(PlayerMatrixListing, ConfidenceRowsAboveThePicks) {
  matrix.Build(games, 4, true, true, true);
  EXPECT_EQ(matrix.PlayedCount(), 2);  // everyone listed, the count unchanged
  ASSERT_EQ(matrix.LineCount(), 9);
  const MatrixLineKind kinds[] = {MatrixLineKind::Confidence, MatrixLineKind::Picks,
                                  MatrixLineKind::Separator};
  for (int line = 0; line < 9; ++line) EXPECT_EQ(matrix.KindOfLine(line), kinds[line % 3]);
  EXPECT_EQ(matrix.LineAt(6), MatrixConfidenceRow(players[2], 4));
  EXPECT_EQ(matrix.PicksRowPlayer(4), 1);  // Bob's picks row, the middle of his three
  EXPECT_EQ(matrix.PicksRowPlayer(3), -1);
  EXPECT_EQ(matrix.PicksRowPlayer(5), -1);
  EXPECT_TRUE(matrix.IsListed(1));
}

TEST_F(PlayerMatrixListing, WeekWithoutPicks) {
  matrix.Build(games, 6, false, false, false);
  EXPECT_EQ(matrix.PlayedCount(), 0);
  EXPECT_EQ(matrix.LineCount(), 0);
  EXPECT_EQ(matrix.LineAt(0), "");
}

}  // namespace
}  // namespace quarvell
