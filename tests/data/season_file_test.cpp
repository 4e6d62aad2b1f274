/*
 * Checks the season file. DecodeSeason and EncodeSeason map between SeasonGames and 315 records of
 * 23 bytes, 7245 bytes in all, 15 games in each of 21 weeks. LoadSeasonFile reads a named file,
 * and SaveSeasonFile writes the folder's 1997.NFL.
 */
#include "data/season_file.h"

#include <gtest/gtest.h>

#include <random>

#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;

// Each shipped season, whatever its name, is saved as 1997.NFL and must come back identical.
TEST(SeasonFile, ShippedSeasonsRoundTripByteForByte) {
  for (const char* name : {"1995.NFL", "1996.NFL", "1997.NFL"}) {
    const std::string bytes = test::ShippedFile(name);
    ASSERT_EQ(bytes.size(), 7245u) << name;
    test::TempFolder folder;
    folder.Write(name, bytes);
    const SeasonGames games = LoadSeasonFile(folder / name).Games;
    ASSERT_TRUE(SaveSeasonFile(folder.path(), games));
    EXPECT_EQ(folder.Read("1997.NFL"), bytes) << name;
  }
}

TEST(SeasonFile, RecordLayout) {
  SeasonGames games{};
  // With 15 records a week, [1][2] is record 1 × 15 + 2 = 17, which starts at byte 17 × 23 = 391.
  GameRecord& g = games[1][2];  // week 2, slot 3: record 17
  g.HomeTeam = 8;
  g.AwayTeam = 23;
  g.HomeScore = 21;
  g.AwayScore = 24;
  g.WinScore = 24;
  g.LoseScore = 21;
  g.HomeSpread = 3;
  g.AwaySpread = 0;
  g.Winner = 23;
  g.Loser = 8;
  g.SpreadWinner = 0;
  g.SpreadLoser = 0;
  g.AwayConf = 2;
  g.HomeConf = 2;
  g.AwayDiv = 1;
  g.HomeDiv = 1;
  g.Spare = 0xAB;
  const std::string bytes = EncodeSeason(games);
  ASSERT_EQ(bytes.size(), 7245u);
  const std::string rec = bytes.substr(17 * 23, 23);
  const std::string expected(
      "\x08\x17\x15\x18\x18\x15\x00\x00\x40\x40\x00\x00\x00\x00\x17\x08"
      "\x00\x00\x02\x02\x01\x01\xAB",
      23);
  EXPECT_EQ(rec, expected);
  // Decoding the encoded bytes must give every field back, Spare included.
  EXPECT_EQ(DecodeSeason(bytes), games);
}

TEST(SeasonFile, MissingFileIsCreatedEmpty) {
  test::TempFolder folder;
  // Loading a missing file creates it with no bytes and gives an empty season; the first save then
  // writes the full 7245 bytes.
  const SeasonGames games = LoadSeasonFile(folder / "1995.NFL").Games;
  EXPECT_TRUE(fs::exists(folder / "1995.NFL"));
  EXPECT_EQ(fs::file_size(folder / "1995.NFL"), 0u);
  EXPECT_EQ(games, SeasonGames{});
  ASSERT_TRUE(SaveSeasonFile(folder.path(), games));
  EXPECT_EQ(fs::file_size(folder / "1997.NFL"), 7245u);
}

TEST(SeasonFile, ShortFileReadsMissingRecordsAsEmpty) {
  // 23 × 20 + 7 = 467 bytes, which is records 0 to 19 whole and 7 bytes of the next; [0][14] and
  // [1][4] are records 14 and 19.
  std::string bytes = test::ShippedFile("1997.NFL").substr(0, 23 * 20 + 7);
  const SeasonGames games = DecodeSeason(bytes);
  EXPECT_TRUE(games[0][14].IsGame());
  EXPECT_TRUE(games[1][4].IsGame());
  EXPECT_EQ(games[1][6], GameRecord{});  // the partial record
  EXPECT_EQ(games[20][14], GameRecord{});
}

TEST(SeasonFile, SaveKeepsBytesBeyondTheSeason) {
  test::TempFolder folder;
  const std::string bytes = test::ShippedFile("1997.NFL") + "extra";
  folder.Write("1997.NFL", bytes);
  // Bytes after the 7245th, here "extra", must survive the save.
  ASSERT_TRUE(SaveSeasonFile(folder.path(), LoadSeasonFile(folder / "1997.NFL").Games));
  EXPECT_EQ(folder.Read("1997.NFL"), bytes);
}

TEST(SeasonFile, FailedSaveLeavesTheOldFile) {
  test::TempFolder folder;
  const std::string bytes = test::ShippedFile("1997.NFL");
  folder.Write("1997.NFL", bytes);
  // With the file read-only, the save must fail with a reason and leave the old bytes in place.
  fs::permissions(folder / "1997.NFL", fs::perms::owner_read);
  const FileResult r = SaveSeasonFile(folder.path(), SeasonGames{});
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Error.empty());
  EXPECT_EQ(folder.Read("1997.NFL"), bytes);
}

TEST(SeasonFile, RandomBytesNeverCrash) {
  std::mt19937 gen(7);
  // The sizes sit on and beside the record size (23) and the season size (7245).
  for (int size : {0, 1, 22, 23, 7244, 7245, 7246, 20000}) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    for (char& c : bytes) c = static_cast<char>(gen());
    const SeasonGames games = DecodeSeason(bytes);
    // Week index 21 lies past the 315 records, so no input ever fills it.
    EXPECT_EQ(games[21][0], GameRecord{});
    if (size >= 7245) {
      // Any 7245 bytes decode and re-encode unchanged, so decoding loses no bit.
      EXPECT_EQ(EncodeSeason(games), bytes.substr(0, 7245));
    }
  }
}

TEST(SeasonFile, ShippedSeasonsHoldTheirGames) {
  const SeasonGames past = DecodeSeason(test::ShippedFile("1996.NFL"));
  EXPECT_TRUE(past[0][14].IsGame());  // the Monday-night game of week 1
  EXPECT_TRUE(past[0][14].IsPlayed());
  const SeasonGames current = DecodeSeason(test::ShippedFile("1997.NFL"));
  EXPECT_TRUE(current[0][0].IsGame());
  EXPECT_FALSE(current[0][0].IsPlayed());
}

}  // namespace quarvell
