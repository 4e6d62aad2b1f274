/*
 * Checks the pool file of 746-byte player records: the byte position of each field, and names cut
 * or padded to 18 characters. It also covers how loads and saves treat a trailing partial record,
 * a missing file, a failed save and random bytes. Each save must leave no Temp.dat behind.
 */
#include <gtest/gtest.h>

#include <random>

#include "data/player_record.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;

PlayerRecord Player(const std::string& name, std::int16_t id) {
  PlayerRecord p;
  p.SetName(name);
  p.Id = id;
  return p;
}

TEST(PoolFile, ByteOffsetsOfTheRecord) {
  PlayerRecord p = Player("Smith", -1);
  // Picks start at byte 18, 22 bytes per slot and one per week. Index [w][s] therefore lands at 18
  // + 22 * s + w, so [20][14] is at 18 + 308 + 20 = 346.
  p.Picks[0][0] = 11;    // week 1, slot 1
  p.Picks[1][0] = 12;    // week 2, slot 1
  p.Picks[0][1] = 13;    // week 1, slot 2
  p.Picks[20][14] = 14;  // week 21, Monday night
  p.ConfPts[0][0] = 15;
  p.ConfPts[20][14] = 16;
  p.Tiebreaker[0] = 41;
  p.Tiebreaker[20] = 42;
  std::string bytes(746, '\0');
  EncodePlayer(p, bytes.data());
  EXPECT_EQ(bytes.substr(0, 18), "Smith             ");
  EXPECT_EQ(bytes[18], 11);
  EXPECT_EQ(bytes[19], 12);
  EXPECT_EQ(bytes[40], 13);
  EXPECT_EQ(bytes[346], 14);
  // Sixteen slots of picks end at byte 370, where ConfPts follows in the same layout.
  EXPECT_EQ(bytes[370], 15);
  EXPECT_EQ(bytes[370 + 22 * 14 + 20], 16);
  // The 16-bit Id of -1 fills bytes 722 and 723 with 0xFF, and the 22 tiebreaker bytes follow
  // through byte 745.
  EXPECT_EQ(static_cast<unsigned char>(bytes[722]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[723]), 0xFF);
  EXPECT_EQ(bytes[724], 41);
  EXPECT_EQ(bytes[744], 42);
  EXPECT_EQ(DecodePlayer(reinterpret_cast<const unsigned char*>(bytes.data())), p);
}

TEST(PoolFile, NamesAreCutAndPadded) {
  PlayerRecord p;
  p.SetName("Abcdefghijklmnopqrst");
  EXPECT_EQ(p.Name, "Abcdefghijklmnopqr");
  p.SetName("Jones");
  EXPECT_EQ(p.Name, "Jones             ");
  EXPECT_EQ(p.TrimmedName(), "Jones");
}

TEST(PoolFile, TrailingPartialRecordIsIgnoredAndKept) {
  test::TempFolder folder;
  std::string bytes;
  std::vector<PlayerRecord> players = {Player("Adams", 1), Player("Baker", 2), Player("Clark", 3)};
  for (const auto& p : players) {
    std::string rec(746, '\0');
    EncodePlayer(p, rec.data());
    bytes += rec;
  }
  // 100 bytes is less than one record, so the load ignores it and the save must append it
  // unchanged.
  const std::string tail(100, '\x5A');
  folder.Write("Pool97.dat", bytes + tail);

  auto loaded = LoadPoolFile(folder.path()).Players;
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_EQ(loaded[1].TrimmedName(), "Baker");
  loaded[2].Picks[4][4] = 9;
  ASSERT_TRUE(SavePoolFile(folder.path(), loaded));
  const std::string saved = folder.Read("Pool97.dat");
  // Three records plus the tail: 2238 + 100 = 2338 bytes.
  ASSERT_EQ(saved.size(), 746u * 3 + 100);
  EXPECT_EQ(saved.substr(746 * 3), tail);
  EXPECT_EQ(LoadPoolFile(folder.path()).Players[2].Picks[4][4], 9);
  EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
}

TEST(PoolFile, MissingFileIsCreatedEmpty) {
  test::TempFolder folder;
  EXPECT_TRUE(LoadPoolFile(folder.path()).Players.empty());
  EXPECT_TRUE(fs::exists(folder / "Pool97.dat"));
}

// The player editor's rewrite replaces every whole record and keeps a trailing partial record
// after the new ones, as the other pool saves do.
TEST(PoolFile, RewriteReplacesTheRecordsAndKeepsThePartialRecord) {
  std::string zed(746, '\0');
  EncodePlayer(Player("Zed", 7), zed.data());
  for (const std::string& tail : {std::string(), std::string("tail!"), std::string(745, '\x7F')}) {
    SCOPED_TRACE(tail.size());
    test::TempFolder folder;
    // Four filler records are replaced by one, and tails from empty up to 745 bytes, one short of
    // a record, must follow it.
    folder.Write("Pool97.dat", std::string(746 * 4, 'x') + tail);
    ASSERT_TRUE(RewritePoolFile(folder.path(), {Player("Zed", 7)}));
    EXPECT_EQ(folder.Read("Pool97.dat"), zed + tail);
    EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
  }
}

TEST(PoolFile, FailedSaveLeavesTheOldFile) {
  test::TempFolder folder;
  const std::string old(746 * 2, 'q');
  folder.Write("Pool97.dat", old);
  fs::permissions(folder / "Pool97.dat", fs::perms::owner_read);
  // With the file only readable, the save reports failure and the old bytes remain.
  EXPECT_FALSE(SavePoolFile(folder.path(), {Player("A", 1), Player("B", 2)}).Ok);
  EXPECT_EQ(folder.Read("Pool97.dat"), old);
  EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
}

TEST(PoolFile, RandomBytesNeverCrash) {
  std::mt19937 gen(11);
  // Sizes around the record boundary: 745 bytes give no record, 747 give one, and 746 * 5 + 3 give
  // five.
  for (int size : {0, 745, 746, 747, 746 * 5 + 3}) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    for (char& c : bytes) c = static_cast<char>(gen());
    const auto players = DecodePool(bytes);
    EXPECT_EQ(players.size(), static_cast<std::size_t>(size / 746));
    for (const auto& p : players) EXPECT_EQ(p.Name.size(), 18u);
  }
}

}  // namespace quarvell
