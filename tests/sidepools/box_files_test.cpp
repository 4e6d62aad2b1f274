/*
 * Checks the box pool's files. The players file is a run of whole 20-byte records, the owners file
 * is a table of 2,100 records grouped in weeks of 100, and the box settings live in the program's
 * settings file. Encode and Decode turn records into bytes and back, the Load functions read the
 * files from a folder and create missing ones, and the Save functions write through Temp.dat and
 * also store a BoxPlayers counter in the settings file. Noting a failed load in state.Protected
 * makes later saves refuse, so that file is left as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "data/box_player_record.h"
#include "data/program_state.h"
#include "data/settings.h"
#include "sidepools/sports_box_files.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace {

// Builds the 20-byte encoding of one record, for comparison with file contents.
std::string Record(const std::string& name, std::int16_t id) {
  std::string bytes(kBoxRecordSize, '\0');
  EncodeBoxRecord({BoxName(name), id}, bytes.data());
  return bytes;
}

// Points both ProgramFolder and IniFile at the temporary folder, so saves write only there.
ProgramState StateIn(const test::TempFolder& folder) {
  ProgramState state;
  state.ProgramFolder = folder.path();
  state.IniFile = MakeIniFile(folder.path());
  return state;
}

TEST(BoxRecordTest, EncodesNameAndSignedLittleEndianId) {
  const std::string bytes = Record("Smith", -2);
  EXPECT_EQ(bytes.substr(0, 18), "Smith             ");
  // -2 is stored as a 16-bit little-endian two's complement value: low byte 0xFE, then high byte
  // 0xFF.
  EXPECT_EQ(static_cast<unsigned char>(bytes[18]), 0xFE);
  EXPECT_EQ(static_cast<unsigned char>(bytes[19]), 0xFF);
  EXPECT_EQ(DecodeBoxRecord(bytes.data()), (BoxPlayerRecord{BoxName("Smith"), -2}));
  // BoxName pads a name with blanks to 18 characters and cuts a longer one to its first 18.
  EXPECT_EQ(BoxName("A name far longer than eighteen"), "A name far longer ");
}

TEST(BoxRecordTest, PlayersFileHoldsWholeRecordsOnly) {
  // 45 bytes: two whole records and a tail of five.
  const std::string bytes = Record("Ann", 1) + Record("Bob", 2) + "tail.";
  // 45 bytes give 45 / 20 = 2 records. The five trailing bytes are dropped and are not written
  // back.
  const auto players = DecodeBoxPlayers(bytes);
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[1].Name, BoxName("Bob"));
  EXPECT_EQ(EncodeBoxPlayers(players), bytes.substr(0, 40));
  EXPECT_TRUE(DecodeBoxPlayers("").empty());
}

TEST(BoxRecordTest, OwnersAreWeekMajorAndShortFilesReadAsUnwritten) {
  // Arguments 5 and 37 give (5 − 1) × 100 + 37 + 1 = 438, the 1-based record that owners[4][37]
  // occupies.
  EXPECT_EQ(BoxOwnerRecordNumber(5, 37), 438);
  // Even an empty input yields the whole table, each slot unwritten.
  BoxOwners owners = DecodeBoxOwners("");
  owners[4][37] = {BoxName("Carl"), 7};
  const std::string bytes = EncodeBoxOwners(owners);
  // Encoding always writes the whole table: 2,100 records × 20 bytes = 42,000.
  ASSERT_EQ(bytes.size(), 42000u);
  EXPECT_EQ(bytes.substr(8740, 20), Record("Carl", 7));  // record 438: bytes 8,740 to 8,759
  // The slot before it was never set and encodes as twenty zero bytes.
  EXPECT_EQ(bytes.substr(8720, 20), std::string(20, '\0'));
  // A truncated file: what is there is read, the rest never written.
  const BoxOwners cut = DecodeBoxOwners(bytes.substr(0, 8750));
  // Cut at 8,750, record 438 keeps only its first ten bytes, "Carl" and six blanks, and its
  // missing bytes read as zero. Records lying wholly past the end equal UnwrittenBoxRecord().
  EXPECT_EQ(cut[4][37].Name, "Carl" + std::string(6, ' ') + std::string(8, '\0'));
  EXPECT_EQ(cut[20][99], UnwrittenBoxRecord());
  EXPECT_FALSE(cut[20][99].Owned());
  EXPECT_EQ(cut[20][99].ShownName(), "");
}

TEST(BoxSettingsTest, ValuesAreCutToTheirLongestAndGameNumbersReadAsTheirNumber) {
  const std::string ini =
      "[Digits]\r\nTop1=98765432101234567\r\nLeft1=012\r\nTop2=\r\n[GameNumber]\r\nWeek1= 14\r\n"
      "Week2=0\r\nWeek3=abc\r\nWeek4=16\r\nWeek5=14\r\nWeek6=123456789012\r\n";
  // Each value is cut to its longest length: Top digits to 13 characters and game numbers to 8. A
  // key left out gets its default (Left2 reads 0123456789, Week21 reads 15), while a key present
  // but empty stays empty.
  const BoxSettings s = ReadBoxSettingsText(ini);
  EXPECT_EQ(s.TopDigits[0], "9876543210123");  // 13 characters
  EXPECT_EQ(s.LeftDigits[0], "012");
  EXPECT_EQ(s.TopDigits[1], "");
  EXPECT_EQ(s.LeftDigits[1], "0123456789");
  EXPECT_EQ(s.GameNumbers[0], "14");  // the settings file drops the blank
  EXPECT_EQ(s.GameNumbers[2], "15");  // "abc" names no game
  EXPECT_EQ(s.GameNumbers[3], "15");  // nor does "16"
  EXPECT_EQ(s.GameNumbers[4], "14");
  EXPECT_EQ(s.GameNumbers[5], "15");  // cut to "12345678", no game either
  EXPECT_EQ(s.GameNumbers[20], "15");
  const std::pair<std::string, int> games[] = {{" 14", 14}, {"14", 14}, {"0", 15}, {"abc", 15},
                                               {"16", 15},  {"", 15},   {"1", 1},  {"-3", 15},
                                               {"7x", 7},   {" ", 15}};
  // GameNumberOf reads the leading digits after any blank, so "7x" gives 7. Here 0, 16, a negative
  // number, or no digits at all give 15.
  for (const auto& [text, game] : games) EXPECT_EQ(GameNumberOf(text), game) << text;
}

TEST(BoxSettingsTest, WritesEveryWeekLeftTopWeekThenBoxPlayers) {
  BoxSettings s;
  s.TopDigits[4] = "9876543210";
  s.GameNumbers[4] = "3";
  // The existing [Other] section is kept, and the last argument, 15, becomes the BoxPlayers
  // counter.
  const std::string text = SetBoxSettings("[Other]\r\nKey=1\r\n", s, 15);
  EXPECT_NE(text.find("[Other]\r\nKey=1\r\n"), std::string::npos);
  // Within a week Left comes before Top, and all of week 1's keys come before week 2's.
  EXPECT_LT(text.find("Left1=0123456789"), text.find("Top1=0123456789"));
  EXPECT_LT(text.find("Top1="), text.find("Left2="));
  EXPECT_NE(text.find("Top5=9876543210"), std::string::npos);
  EXPECT_NE(text.find("Week5=3"), std::string::npos);
  EXPECT_NE(text.find("[VuzaziVuz]\r\nBoxPlayers=15"), std::string::npos);
  // Reading back what was written gives the same digits and game numbers.
  const BoxSettings back = ReadBoxSettingsText(text);
  EXPECT_EQ(back.TopDigits, s.TopDigits);
  EXPECT_EQ(back.GameNumbers, s.GameNumbers);
}

TEST(BoxFilesTest, FirstUseCreatesBothFilesEmpty) {
  test::TempFolder folder;
  // Neither file exists, so each load creates its file with no bytes and reports CreatedEmpty.
  const auto players = LoadBoxPlayers(folder.path());
  const auto owners = LoadBoxOwners(folder.path());
  EXPECT_TRUE(players.Players.empty());
  EXPECT_EQ(players.Result.Status, LoadStatus::CreatedEmpty);
  EXPECT_EQ(owners.Result.Status, LoadStatus::CreatedEmpty);
  EXPECT_EQ(folder.Read(kBoxPlayersFile), "");
  EXPECT_EQ(folder.Read(kBoxOwnersFile), "");
  EXPECT_EQ(owners.Owners[20][99], UnwrittenBoxRecord());
  // With no settings file, Top digits default to 0123456789 and game numbers to 15.
  const BoxSettings s = LoadBoxSettings(folder / "Vorn97.ini");
  EXPECT_EQ(s.TopDigits[0], "0123456789");
  EXPECT_EQ(s.GameNumbers[20], "15");
}

TEST(BoxFilesTest, SavesThroughTempFileAndWritesBoxPlayers) {
  test::TempFolder folder;
  const ProgramState state = StateIn(folder);
  // The last argument is the BoxPlayers counter written to the settings file.
  ASSERT_TRUE(SaveBoxPlayers(state, {{BoxName("Ann"), 3}, {BoxName("Bob"), 9}}, 9));
  EXPECT_EQ(folder.Read(kBoxPlayersFile), Record("Ann", 3) + Record("Bob", 9));
  // The save writes through Temp.dat, which must be gone once it finishes.
  EXPECT_FALSE(std::filesystem::exists(folder / "Temp.dat"));
  EXPECT_EQ(ReadSetting(state.IniFile, "VuzaziVuz", "BoxPlayers", "", 10), "9");
  // Every player removed: an empty file, and the counter still written.
  ASSERT_TRUE(SaveBoxPlayers(state, {}, 10));
  EXPECT_EQ(folder.Read(kBoxPlayersFile), "");
  EXPECT_EQ(ReadSetting(state.IniFile, "VuzaziVuz", "BoxPlayers", "", 10), "10");
}

TEST(BoxFilesTest, ConfirmedSaveWritesWholeOwnersFileAndSettings) {
  test::TempFolder folder;
  // A 100-byte owners file holds five records, and the save must grow it to the full table.
  folder.Write(kBoxOwnersFile, std::string(100, '\0'));
  const ProgramState state = StateIn(folder);
  BoxOwners owners = LoadBoxOwners(folder.path()).Owners;
  owners[0][0] = {BoxName("Ann"), 3};
  BoxSettings s;
  s.GameNumbers[0] = "2";
  ASSERT_TRUE(SaveBoxOwnersAndSettings(state, owners, s, 4));
  const std::string bytes = folder.Read(kBoxOwnersFile);
  EXPECT_EQ(bytes.size(), 42000u);
  EXPECT_EQ(bytes.substr(0, 20), Record("Ann", 3));
  // Every other slot is unwritten and saved as zero bytes.
  EXPECT_EQ(bytes.substr(20), std::string(41980, '\0'));
  EXPECT_EQ(LoadBoxSettings(state.IniFile).GameNumbers[0], "2");
  EXPECT_EQ(ReadSetting(state.IniFile, "VuzaziVuz", "BoxPlayers", "", 10), "4");
}

TEST(BoxFilesTest, UnreadableFileIsNeverSavedOver) {
  test::TempFolder folder;
  folder.Write(kBoxOwnersFile, "old owners");
  folder.Write(kBoxPlayersFile, "old players");
  ::chmod((folder / kBoxOwnersFile).c_str(), 0);
  ::chmod((folder / kBoxPlayersFile).c_str(), 0);
  ProgramState state = StateIn(folder);
  const auto owners = LoadBoxOwners(folder.path());
  const auto players = LoadBoxPlayers(folder.path());
  EXPECT_TRUE(owners.Result.Unreadable());
  EXPECT_TRUE(players.Players.empty());
  // Noting each unreadable load in state.Protected is what makes the saves below refuse.
  state.Protected.Note(owners.Result);
  state.Protected.Note(players.Result);
  // Both saves fail without touching either box file and without creating the settings file.
  EXPECT_FALSE(SaveBoxOwnersAndSettings(state, owners.Owners, {}, 0));
  EXPECT_FALSE(SaveBoxPlayers(state, {}, 0));
  ::chmod((folder / kBoxOwnersFile).c_str(), 0644);
  ::chmod((folder / kBoxPlayersFile).c_str(), 0644);
  EXPECT_EQ(folder.Read(kBoxOwnersFile), "old owners");
  EXPECT_EQ(folder.Read(kBoxPlayersFile), "old players");
  EXPECT_FALSE(std::filesystem::exists(state.IniFile));
}

// A settings file that could not be read at start: neither save writes its own file either,
// for the settings file holds the digits and game numbers of the boxes and the counter of the
// players.
TEST(BoxFilesTest, ASettingsFileUnreadAtStartStopsBothSaves) {
  test::TempFolder folder;
  folder.Write(kBoxOwnersFile, "old owners");
  folder.Write(kBoxPlayersFile, "old players");
  folder.Write("Vorn97.ini", "[Digits]\r\nTop1=9\r\n");
  ProgramState state = StateIn(folder);
  // Only the settings file is marked, yet both saves refuse, with a message that names that file
  // and its read error.
  state.Protected.Note({state.IniFile, LoadStatus::Unreadable, "Input/output error"});
  const std::string refusal =
      "\"Vorn97.ini\" was not saved: the file could not be read (Input/output error), and "
      "saving would replace what it holds.\r\nMake the file readable and start the program "
      "again.";
  BoxOwners owners = DecodeBoxOwners("");
  owners[0][0] = {BoxName("Ann"), 3};
  const FilesSave boxes = SaveBoxOwnersAndSettings(state, owners, {}, 4);
  const FilesSave players = SaveBoxPlayers(state, {{BoxName("Ann"), 3}}, 4);
  // For each save, Finished is false and Result carries the same refusal.
  for (const FilesSave* save : {&boxes, &players}) {
    EXPECT_FALSE(save->Finished());
    EXPECT_EQ(save->Result().Error, refusal);
  }
  EXPECT_EQ(folder.Read(kBoxOwnersFile), "old owners");
  EXPECT_EQ(folder.Read(kBoxPlayersFile), "old players");
  EXPECT_EQ(folder.Read("Vorn97.ini"), "[Digits]\r\nTop1=9\r\n");
}

TEST(BoxFilesTest, ReadOnlyFolderReadsAsEmptyAndSavesFailWithOldFilesWhole) {
  test::TempFolder folder;
  folder.Write(kBoxPlayersFile, Record("Ann", 3));
  const auto sub = folder.path();
  ::chmod(sub.c_str(), 0555);
  const ProgramState state = StateIn(folder);
  // Without write access to the folder the missing owners file cannot be created, so it reads as
  // Missing rather than CreatedEmpty.
  const auto owners = LoadBoxOwners(folder.path());
  EXPECT_EQ(owners.Result.Status, LoadStatus::Missing);  // no box: the first save tells
  EXPECT_FALSE(SaveBoxPlayers(state, {}, 1));
  EXPECT_FALSE(SaveBoxOwnersAndSettings(state, owners.Owners, {}, 1));
  ::chmod(sub.c_str(), 0755);
  // The failed save leaves the old players file as it was, and no owners file appears.
  EXPECT_EQ(folder.Read(kBoxPlayersFile), Record("Ann", 3));
  EXPECT_FALSE(std::filesystem::exists(folder / kBoxOwnersFile));
}

}  // namespace
}  // namespace quarvell
