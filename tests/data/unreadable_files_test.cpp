// Data files that exist but cannot be read: never taken for empty ones, never saved over.
#include <gtest/gtest.h>

#include <cerrno>

#include "data/data_saves.h"
#include "data/menu_rules.h"
#include "data/program_state.h"
#include "data/season_file.h"
#include "support/read_fault.h"
#include "support/temp_folder.h"

namespace quarvell {
namespace fs = std::filesystem;
namespace {

PlayerRecord Player(const std::string& name) {
  PlayerRecord p;
  p.SetName(name);
  return p;
}

std::string PoolBytes(int players) {
  std::string bytes;
  for (int i = 0; i < players; ++i) {
    std::string record(kPlayerRecordSize, '\0');
    EncodePlayer(Player("Player " + std::to_string(i)), record.data());
    bytes += record;
  }
  return bytes + "tail";
}

// A program folder with a pool of three, the shipped season and a settings file.
struct Folder : test::TempFolder {
  Folder() {
    Write("Pool97.dat", PoolBytes(3));
    Write("1997.NFL", test::ShippedFile("1997.NFL"));
    Write("1995.NFL", test::ShippedFile("1995.NFL"));
    Write("Vorn97.ini", "[Quarvell]\r\nCurrentWeek=7\r\n[Options]\r\nPoolSort=Wins\r\n");
  }
  void NoReadBits(const std::string& name) const {
    fs::permissions(*this / name, fs::perms::owner_write);
  }
  void Readable(const std::string& name) const {
    fs::permissions(*this / name, fs::perms::owner_read | fs::perms::owner_write);
  }
};

std::vector<LoadResult> Start(ProgramState& state, const Folder& folder) {
  std::vector<LoadResult> loads = LoadDataFiles(state, folder.path());
  loads.push_back(LoadStartupValues(state, 1 << 24));
  return loads;
}

TEST(UnreadableFiles, ReadableAndMissingFilesLoadAsBefore) {
  Folder folder;
  fs::remove(folder / "1997.NFL");
  fs::remove(folder / "Vorn97.ini");
  ProgramState state;
  const auto loads = Start(state, folder);
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0].Status, LoadStatus::Loaded);
  EXPECT_EQ(loads[0].File, folder / "Pool97.dat");
  EXPECT_EQ(loads[1].Status, LoadStatus::CreatedEmpty);
  EXPECT_EQ(loads[2].Status, LoadStatus::Missing);  // the settings file is made by its first write
  EXPECT_EQ(state.PoolSize(), 3);
  EXPECT_TRUE(fs::exists(folder / "1997.NFL"));
  EXPECT_TRUE(state.Protected.Loads().empty());
  EXPECT_TRUE(SavePool(state, state.PoolPlayers));
  EXPECT_TRUE(SaveSetting(state, "Quarvell", "CurrentWeek", 3L));
}

// Each data file without read permission, and with a folder in its place: the load says so
// with the reason, the program holds empty data, and every save over the file is refused
// with a reason that names it, also after the file has become readable again.
TEST(UnreadableFiles, LoadSaysWhyAndEverySaveOverTheFileIsRefused) {
  struct Case {
    std::string file;
    bool folderInPlace;
    std::size_t load;  // index of the file's load in Start's results
  } cases[] = {
      {"Pool97.dat", false, 0}, {"1997.NFL", false, 1}, {"Vorn97.ini", false, 2},
      {"Pool97.dat", true, 0},  {"1997.NFL", true, 1},  {"Vorn97.ini", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + (c.folderInPlace ? " (folder)" : " (no read bits)"));
    Folder folder;
    const std::string before = c.folderInPlace ? "" : folder.Read(c.file);
    if (c.folderInPlace) {
      fs::remove(folder / c.file);
      fs::create_directory(folder / c.file);
    } else {
      folder.NoReadBits(c.file);
    }

    ProgramState state;
    const auto loads = Start(state, folder);
    const LoadResult& load = loads[c.load];
    EXPECT_EQ(load.Status, LoadStatus::Unreadable);
    EXPECT_EQ(load.Reason,
              c.folderInPlace ? "a folder of that name is in the way" : "Permission denied");
    EXPECT_EQ(LoadProblemText(load),
              "The file \"" + c.file + "\" could not be read (" + load.Reason +
                  ").\r\nThe program goes on without its data, and will not save over the file "
                  "until it is started again.");
    ASSERT_EQ(state.Protected.Loads().size(), 1u);
    for (std::size_t i = 0; i < loads.size(); ++i) {
      if (i != c.load) {
        EXPECT_EQ(loads[i].Status, LoadStatus::Loaded);
      }
    }

    if (c.file == "Pool97.dat") {
      EXPECT_EQ(state.PoolSize(), 0);
    } else if (c.file == "1997.NFL") {
      EXPECT_EQ(state.SeasonGames, SeasonGames{});
    } else {
      EXPECT_EQ(state.CurrentWeek, 1);
      EXPECT_EQ(state.PoolSort, "Confidence");
    }

    if (!c.folderInPlace) folder.Readable(c.file);  // readable again: still refused this run
    std::vector<FileResult> saves;
    if (c.file == "Pool97.dat") {
      saves = {SavePool(state, {Player("Lost")}), RewritePool(state, {Player("Lost")})};
    } else if (c.file == "1997.NFL") {
      saves = {SaveCurrentSeason(state, state.SeasonGames)};
    } else {
      saves = {SaveSetting(state, "Quarvell", "CurrentWeek", 9L),
               SaveSetting(state, "Colors", "Color", "4")};
    }
    for (const FileResult& saved : saves) {
      EXPECT_FALSE(saved.Ok);
      EXPECT_EQ(saved.Error, "\"" + c.file + "\" was not saved: the file could not be read (" +
                                 load.Reason +
                                 "), and saving would replace what it holds.\r\n"
                                 "Make the file readable and start the program again.");
    }
    if (c.folderInPlace) {
      EXPECT_TRUE(fs::is_directory(folder / c.file));
    } else {
      EXPECT_EQ(folder.Read(c.file), before);
    }
    EXPECT_FALSE(fs::exists(folder / "Temp.dat"));
    // The other files are saved as usual.
    if (c.file != "Vorn97.ini") {
      EXPECT_TRUE(SaveSetting(state, "Quarvell", "CurrentWeek", 2L));
    }
  }
}

// A read that fails part-way (after 4,096 bytes here) is no end of the file: a pool of 14
// players does not load as 5, a season does not load its first 178 games, and the next save
// does not shrink the file to what was read.
TEST(UnreadableFiles, AReadFailingPartWayLosesNothing) {
  for (const std::string file : {"Pool97.dat", "1997.NFL", "Vorn97.ini"}) {
    SCOPED_TRACE(file);
    Folder folder;
    folder.Write("Pool97.dat", PoolBytes(14));
    folder.Write("Vorn97.ini", "[Quarvell]\r\nCurrentWeek=7\r\n" + std::string(5000, ';') + "\r\n");
    const std::string before = folder.Read(file);
    ProgramState state;
    const auto loads = [&] {
      test::ScopedReadFault fault(file, 4096, EIO);
      return Start(state, folder);
    }();
    ASSERT_EQ(state.Protected.Loads().size(), 1u);
    EXPECT_EQ(state.Protected.Loads()[0].File, folder / file);
    EXPECT_EQ(state.Protected.Loads()[0].Reason, "Input/output error");
    EXPECT_EQ(state.PoolSize(), file == "Pool97.dat" ? 0 : 14);
    EXPECT_EQ(state.SeasonGames == SeasonGames{}, file == "1997.NFL");
    EXPECT_EQ(state.CurrentWeek, file == "Vorn97.ini" ? 1 : 7);
    EXPECT_FALSE(SavePool(state, state.PoolPlayers).Ok && file == "Pool97.dat");
    EXPECT_FALSE(SaveCurrentSeason(state, state.SeasonGames).Ok && file == "1997.NFL");
    EXPECT_FALSE(SaveSetting(state, "Quarvell", "CurrentWeek", 1L).Ok && file == "Vorn97.ini");
    EXPECT_EQ(folder.Read(file), before);
  }
}

TEST(UnreadableFiles, SeasonsOpenedFromTheMenuAreProtectedToo) {
  Folder folder;
  ProgramState state;
  Start(state, folder);
  const std::string current = folder.Read("1997.NFL");
  folder.NoReadBits("1995.NFL");
  folder.NoReadBits("1997.NFL");

  const SeasonOpened past = OpenSeason(state, SeasonChoice::Nfl1995);
  EXPECT_EQ(past.Load.Status, LoadStatus::Unreadable);
  EXPECT_EQ(past.Load.File, folder / "1995.NFL");
  EXPECT_EQ(state.SeasonGames, SeasonGames{});
  EXPECT_EQ(past.Box.Title, "View Previous NFL Season");

  // The current season was read whole at start; once it has failed to load it is protected.
  EXPECT_TRUE(state.Protected.Refusal(folder / "1995.NFL"));
  EXPECT_FALSE(state.Protected.Refusal(folder / "1997.NFL"));
  const SeasonOpened reopened = OpenSeason(state, SeasonChoice::Current);
  EXPECT_TRUE(reopened.Load.Unreadable());
  EXPECT_EQ(reopened.Box.Title, "Open 1997 NFL Season");
  folder.Readable("1997.NFL");
  EXPECT_FALSE(SaveCurrentSeason(state, state.SeasonGames).Ok);
  EXPECT_EQ(folder.Read("1997.NFL"), current);
}

// The file-level saves that keep a file's bytes beyond what they write cannot do so for a
// file they cannot read: they write nothing.
TEST(UnreadableFiles, SavesThatKeepTrailingBytesDoNotWriteAFileTheyCannotRead) {
  Folder folder;
  const std::string pool = folder.Read("Pool97.dat");
  const std::string season = folder.Read("1997.NFL");
  const std::string ini = folder.Read("Vorn97.ini");
  for (const char* name : {"Pool97.dat", "1997.NFL", "Vorn97.ini"}) folder.NoReadBits(name);
  const FileResult poolSave = SavePoolFile(folder.path(), {Player("Lost")});
  EXPECT_FALSE(poolSave.Ok);
  EXPECT_EQ(poolSave.Error,
            "Cannot write \"Pool97.dat\": it could not be read (Permission denied)");
  EXPECT_FALSE(SaveSeasonFile(folder.path(), SeasonGames{}).Ok);
  EXPECT_FALSE(WriteSetting(folder / "Vorn97.ini", "Quarvell", "CurrentWeek", 2L).Ok);
  for (const char* name : {"Pool97.dat", "1997.NFL", "Vorn97.ini"}) folder.Readable(name);
  EXPECT_EQ(folder.Read("Pool97.dat"), pool);
  EXPECT_EQ(folder.Read("1997.NFL"), season);
  EXPECT_EQ(folder.Read("Vorn97.ini"), ini);
}

}  // namespace
}  // namespace quarvell
