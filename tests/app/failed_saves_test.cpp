// Every editor's whole-file save, failing at each step of its rewrite as a full or failing
// disk would make it fail. Before the rename: the box names the file and the reason, the old
// file stays whole, the program's data stay as they were, the editor stays open with its work,
// and the next save writes what a sound save writes. From the rename on the save is done: a
// warning names the file, the program holds the new data, and a later save keeps them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "app/edited_folder.h"
#include "data/box_player_record.h"
#include "platform/random_source.h"
#include "support/write_fault.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::ItemRef;
using test::Joined;
using test::Step;
using test::WindowDriver;
using Steps = std::function<std::vector<Step>(WindowDriver&)>;

// A pool longer than one piece of its writes, so that a disk can fill up between two.
constexpr int kLongPool = 1500;

struct Save {
  std::string Name;
  std::string_view Window;
  std::string File;   // the file whose rewrite fails
  std::string Named;  // how a failure box names it: the file, or "Temp.dat" and the file
  int ExtraPlayers;
  Steps Change;  // a change in the editor that its save writes
  int Writes;    // how many writes of bytes the rewrite makes
  QString Ok = "cmdOK";
};

struct Fault {
  WriteStep Step;
  int Error;
  int NthWrite;
  bool AfterRename;
};

std::vector<Save> Saves() {
  const auto temp = [](const std::string& file) {
    return "\"Temp.dat\", the temporary file of \"" + file + "\"";
  };
  return {
      {"picks entry", windows::frmPicks, "Pool97.dat", temp("Pool97.dat"), kLongPool,
       [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdHome")}; }, 2},
      {"player editor", windows::frmPlayer, "Pool97.dat", temp("Pool97.dat"), kLongPool,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Click("cmdAdd"), d.SetText("TxtAddPl", "Echo"),
                                  d.Click("cmdOK"), d.Click("cmdCancel")};
       },
       2},
      {"pool options", windows::frmOptions, "Vorn97.ini", "\"Vorn97.ini\"", 0,
       [](WindowDriver& d) { return std::vector<Step>{d.Click("ckPS")}; }, 1},
      {"scores editor", windows::frmScores, "1997.NFL", "\"1997.NFL\"", 0,
       [](WindowDriver& d) { return std::vector<Step>{d.SetText("txtHome(1)", "17")}; }, 1},
      {"team editor", windows::frmNFLCity, "Vorn97.ini", "\"Vorn97.ini\"", 0,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Select("lstTeam", ItemRef{0, {}}), d.Click("CmdEdit"),
                                  d.SetText("txtInput(1)", "Birds"), d.Click("cmdOK")};
       },
       1, "CmdOK"},
      {"digital pool players", windows::frmDPlayer, "Digital.dat", temp("Digital.dat"), 0,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Click("cmdAdd"), d.SetText("TxtAddPl", "Zed"),
                                  d.Click("cmdUpdate")};
       },
       1},
      {"sports box", windows::frmOffBar, "SportBox.Dat", "\"SportBox.Dat\"", 0,
       [](WindowDriver&) { return std::vector<Step>{}; }, 1},
  };
}

std::vector<Fault> FaultsOf(const Save& save) {
  std::vector<Fault> faults;
  for (int n = 1; n <= save.Writes; ++n) faults.push_back({WriteStep::Write, ENOSPC, n, false});
  faults.push_back({WriteStep::FileSync, EIO, 1, false});
  faults.push_back({WriteStep::Rename, EIO, 1, false});
  faults.push_back({WriteStep::Close, EIO, 1, true});
  faults.push_back({WriteStep::FolderSync, EIO, 1, true});
  return faults;
}

std::string Describe(const Fault& fault) {
  switch (fault.Step) {
    case WriteStep::Write:
      return "write " + std::to_string(fault.NthWrite);
    case WriteStep::FileSync:
      return "file sync";
    case WriteStep::Rename:
      return "rename";
    case WriteStep::Close:
      return "close";
    case WriteStep::FolderSync:
      return "folder sync";
  }
  return {};
}

// The files of the folder against what they should be, each file named with its size when
// it differs.
std::string FilesDiffer(const std::map<std::string, std::string>& actual,
                        const std::map<std::string, std::string>& expected) {
  std::string differ;
  std::map<std::string, std::string> all = actual;
  all.insert(expected.begin(), expected.end());
  for (const auto& [name, bytes] : all) {
    const auto a = actual.find(name);
    const auto e = expected.find(name);
    if (a != actual.end() && e != expected.end() && a->second == e->second) continue;
    differ += name + " (" + (a == actual.end() ? "none" : std::to_string(a->second.size())) +
              " bytes, expected " +
              (e == expected.end() ? "none" : std::to_string(e->second.size())) + ") ";
  }
  return differ;
}

TEST(FailedSaves, BeforeTheRenameNothingChangesAfterItTheSaveIsDone) {
  for (const Save& save : Saves()) {
    SCOPED_TRACE(save.Name);
    // What a sound save makes of the files and the program's data.
    std::map<std::string, std::string> newFiles;
    std::string newMemory;
    {
      test::EditedFolder f(save.ExtraPlayers);
      std::map<std::string, std::string> oldFiles;
      WindowDriver& d = f.driver;
      f.Run(Joined({{f.Open(save.Window)},
                    save.Change(d),
                    {WindowDriver::Do([&] { oldFiles = f.Files(); }), d.Click(save.Ok)}}));
      newFiles = f.Files();
      newMemory = f.Memory();
      ASSERT_NE(newFiles[save.File], oldFiles[save.File]);
    }
    for (const Fault& fault : FaultsOf(save)) {
      SCOPED_TRACE(Describe(fault));
      test::EditedFolder f(save.ExtraPlayers);
      WindowDriver& d = f.driver;
      std::map<std::string, std::string> oldFiles;
      std::string oldMemory;
      std::optional<test::ScopedWriteFault> failing;
      int hits = 0;
      // The files and the data as they are right before the save.
      const auto failFrom = WindowDriver::Do([&] {
        oldFiles = f.Files();
        oldMemory = f.Memory();
        failing.emplace(save.File, fault.Step, fault.Error, fault.NthWrite);
      });
      const auto failNoMore = WindowDriver::Do([&] {
        hits = failing->Hits();
        failing.reset();
      });
      const std::string reason = std::strerror(fault.Error);
      if (fault.AfterRename) {
        f.Run(Joined({{f.Open(save.Window)},
                      save.Change(d),
                      {failFrom, d.Click(save.Ok),
                       d.ExpectBox("Saved With a Warning",
                                   QString::fromStdString("\"" + save.File +
                                                          "\" was written, but it may not yet be "
                                                          "safe on disk: " +
                                                          reason)),
                       d.Answer(MsgResult::OK), failNoMore}}));
        EXPECT_EQ(FilesDiffer(f.Files(), newFiles), "");
        EXPECT_TRUE(f.Memory() == newMemory);
        // A later save writes what the program holds: the new data.
        f.Run({f.Open(save.Window), d.Click(save.Ok)});
      } else {
        f.Run(Joined(
            {{f.Open(save.Window)},
             save.Change(d),
             {failFrom, d.Click(save.Ok),
              d.ExpectBox("Unable to Save",
                          QString::fromStdString("Cannot write " + save.Named + ": " + reason)),
              d.Answer(MsgResult::OK), failNoMore, WindowDriver::Do([&] {
                EXPECT_EQ(FilesDiffer(f.Files(), oldFiles), "");
                EXPECT_TRUE(f.Memory() == oldMemory);
                ASSERT_NE(d.ActiveWindow(), nullptr);  // the editor stays open
                EXPECT_EQ(d.ActiveWindow()->objectName().toStdString(), save.Window);
              }),
              d.Click(save.Ok)}}));
      }
      EXPECT_EQ(hits, 1);
      EXPECT_EQ(FilesDiffer(f.Files(), newFiles), "");
      EXPECT_TRUE(f.Memory() == newMemory);
    }
  }
}

// A save of several files whose later file fails before its rename: the files before it
// have replaced the old ones. The box says which file was saved and which was not; the saved
// file holds what a sound save writes and the program holds the new data, the failed file is
// as it was; the window stays open, and its changed state follows the files (`Then` shows it
// and ends with everything written).
struct LaterFileFailure {
  std::string Name;
  std::string_view Window;
  Steps Change;
  QString Save;      // the button that saves
  Steps Leave;       // what closes the window after a sound save
  std::string Done;  // the file written before the one that fails
  std::function<std::vector<Step>(test::EditedFolder&)> Then;
};

std::vector<LaterFileFailure> LaterFileFailures() {
  // The boxes were saved: the question is about the digits and game numbers left unsaved.
  const auto sportsBoxAsks = [](test::EditedFolder& f) {
    WindowDriver& d = f.driver;
    return std::vector<Step>{d.Click("cmdCancel"),
                             d.ExpectBox("Cancel VuzaziVuz Entries",
                                         "The Sports Boxes have been saved, but \"Vorn97.ini\" "
                                         "has not.\nWould you like to save these changes?"),
                             d.Answer(MsgResult::Yes)};
  };
  const auto none = [](WindowDriver&) { return std::vector<Step>{}; };
  return {
      // The players saved are no change; the counter not saved still is.
      {"player editor", windows::frmPlayer,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Click("cmdAdd"), d.SetText("TxtAddPl", "Echo"),
                                  d.Click("cmdOK"), d.Click("cmdCancel")};
       },
       "cmdOK", none, "Pool97.dat",
       [](test::EditedFolder& f) {
         WindowDriver& d = f.driver;
         return std::vector<Step>{
             d.Click("cmdCancel"),
             d.ExpectBox("Cancel Player Editing",
                         "The Players File has been saved, but \"Vorn97.ini\" has not.\nWould "
                         "you like to save these changes?"),
             d.Answer(MsgResult::Yes)};
       }},
      // Owners and a game number changed: the game number not saved is still a change.
      {"sports box", windows::frmOffBar,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Click("cmdClear"), d.Spin("SpinButton2", false)};
       },
       "cmdOK", none, "SportBox.Dat", sportsBoxAsks},
      // A typed digit and a deal of the digits are changes of the settings file.
      {"sports box typed digit", windows::frmOffBar,
       [](WindowDriver& d) {
         return std::vector<Step>{d.DoubleClick("lblTop(3)", {}),
                                  d.AnswerInput(QStringLiteral("7"))};
       },
       "cmdOK", none, "SportBox.Dat", sportsBoxAsks},
      {"sports box digit shuffle", windows::frmOffBar,
       [](WindowDriver& d) {
         return std::vector<Step>{WindowDriver::Do([] { SeedRandom(7); }), d.Click("opDigits")};
       },
       "cmdOK", none, "SportBox.Dat", sportsBoxAsks},
      // Only owners changed: once they are saved, Cancel asks nothing.
      {"sports box owners", windows::frmOffBar,
       [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdClear")}; }, "cmdOK", none,
       "SportBox.Dat",
       [](test::EditedFolder& f) {
         WindowDriver& d = f.driver;
         return std::vector<Step>{d.Click("cmdCancel"), WindowDriver::Do([&d] {
                                    EXPECT_EQ(d.PendingBox(), nullptr) << "Cancel asks";
                                  }),
                                  f.Open(windows::frmOffBar), d.Click("cmdOK")};
       }},
      // The box's own players: the list keeps no changed state; Save again writes the rest.
      {"sports box players", windows::frmOffBar,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Click("cmdAdd"), d.AnswerInput(QStringLiteral("Zed"))};
       },
       "cmdSave", [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdCancel")}; },
       "SBPlayer.dat",
       [](test::EditedFolder& f) {
         return std::vector<Step>{f.driver.Click("cmdSave"), f.driver.Click("cmdCancel")};
       }},
  };
}

TEST(FailedSaves, ASaveOfSeveralFilesThatFailsAtALaterFileSaysWhichWereSaved) {
  const std::string failed = "Vorn97.ini";
  for (const LaterFileFailure& save : LaterFileFailures()) {
    SCOPED_TRACE(save.Name);
    std::map<std::string, std::string> newFiles;
    std::string newMemory;
    {
      test::EditedFolder f;
      std::map<std::string, std::string> oldFiles;
      WindowDriver& d = f.driver;
      f.Run(Joined({{f.Open(save.Window)},
                    save.Change(d),
                    {WindowDriver::Do([&] { oldFiles = f.Files(); }), d.Click(save.Save)},
                    save.Leave(d)}));
      newFiles = f.Files();
      newMemory = f.Memory();
      ASSERT_NE(newFiles[save.Done], oldFiles[save.Done]);
      ASSERT_NE(newFiles[failed], oldFiles[failed]);
    }
    for (const Fault& fault :
         {Fault{WriteStep::Write, ENOSPC, 1, false}, Fault{WriteStep::FileSync, EIO, 1, false},
          Fault{WriteStep::Rename, EIO, 1, false}}) {
      SCOPED_TRACE(Describe(fault));
      test::EditedFolder f;
      WindowDriver& d = f.driver;
      std::map<std::string, std::string> partFiles;
      std::optional<test::ScopedWriteFault> failing;
      int hits = 0;
      const auto failFrom = WindowDriver::Do([&] {
        partFiles = f.Files();
        partFiles[save.Done] = newFiles[save.Done];
        failing.emplace(failed, fault.Step, fault.Error, fault.NthWrite);
      });
      const auto failNoMore = WindowDriver::Do([&] {
        hits = failing->Hits();
        failing.reset();
      });
      const std::string box = "Cannot write \"" + failed + "\": " + std::strerror(fault.Error) +
                              "\n\n\"" + save.Done + "\" was saved. \"" + failed +
                              "\" was not saved.";
      f.Run(Joined({{f.Open(save.Window)},
                    save.Change(d),
                    {failFrom, d.Click(save.Save),
                     d.ExpectBox("Unable to Save", QString::fromStdString(box)),
                     d.Answer(MsgResult::OK), failNoMore, WindowDriver::Do([&] {
                       EXPECT_EQ(FilesDiffer(f.Files(), partFiles), "");
                       EXPECT_TRUE(f.Memory() == newMemory);
                       ASSERT_NE(d.ActiveWindow(), nullptr);  // the window stays open
                       EXPECT_EQ(d.ActiveWindow()->objectName().toStdString(), save.Window);
                     })},
                    save.Then(f)}));
      EXPECT_EQ(hits, 1);
      EXPECT_EQ(FilesDiffer(f.Files(), newFiles), "");
      EXPECT_TRUE(f.Memory() == newMemory);
    }
  }
}

// The program started again on the same folder, with a fresh state.
void Restart(test::EditedFolder& f) {
  f.state = ProgramState{};
  f.state.Printer.SetDevice(f.device);
  f.LoadFolder();
}

// A save that wrote a players file and not the settings file leaves the counter of
// identifiers behind; after a start on that folder, the other editor still gives its next
// player a number no one holds: the sports box's players and then the player editor's, and the
// other way round.
TEST(FailedSaves, AnIdentifierIsNeverIssuedTwiceAfterAHalfDoneSave) {
  struct Way {
    const char* Name;
    std::string_view First;   // the window whose save leaves the counter behind
    std::string Saved;        // the players file it saves
    Steps AddAndSave;         // adds a player and saves, the settings file failing
    Steps Leave;              // leaves that window
    std::string_view Second;  // the window of the next player, after the start
    Steps AddNext;            // adds the next player, saves and closes
  };
  const auto sportsBoxAdd = [](WindowDriver& d) {
    return std::vector<Step>{d.Click("cmdAdd"), d.AnswerInput(QStringLiteral("Zed")),
                             d.Click("cmdSave")};
  };
  const auto playerEditorAdd = [](WindowDriver& d) {
    return std::vector<Step>{d.Click("cmdAdd"), d.SetText("TxtAddPl", "Echo"), d.Click("cmdOK"),
                             d.Click("cmdCancel"), d.Click("cmdOK")};
  };
  const Way ways[] = {
      {"the sports box, then the player editor", windows::frmOffBar, "SBPlayer.dat", sportsBoxAdd,
       [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdCancel")}; }, windows::frmPlayer,
       playerEditorAdd},
      {"the player editor, then the sports box", windows::frmPlayer, "Pool97.dat", playerEditorAdd,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Click("cmdCancel"), d.Answer(MsgResult::No)};
       },
       windows::frmOffBar,
       [&](WindowDriver& d) {
         return Joined({sportsBoxAdd(d), {d.Click("cmdCancel")}});
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.Name);
    test::EditedFolder f;
    WindowDriver& d = f.driver;
    const int counter = f.state.BoxPlayers;
    {
      test::ScopedWriteFault failing("Vorn97.ini", WriteStep::Rename, EIO);
      f.Run(Joined(
          {{f.Open(way.First)},
           way.AddAndSave(d),
           {d.ExpectBox("Unable to Save",
                        QString::fromStdString(
                            "Cannot write \"Vorn97.ini\": " + std::string(std::strerror(EIO)) +
                            "\n\n\"" + way.Saved + "\" was saved. \"Vorn97.ini\" was not saved.")),
            d.Answer(MsgResult::OK)},
           way.Leave(d)}));
      EXPECT_EQ(failing.Hits(), 1);
    }
    Restart(f);
    EXPECT_EQ(f.state.BoxPlayers, counter);  // left behind
    f.Run(Joined({{f.Open(way.Second)}, way.AddNext(d)}));
    // Each of the two new players has a number of his own, one after the other.
    std::map<int, std::string> holders;
    for (const PlayerRecord& p : DecodePool(f.Files()["Pool97.dat"]))
      EXPECT_TRUE(holders.emplace(p.Id, p.TrimmedName()).second) << p.Id;
    for (const BoxPlayerRecord& p : DecodeBoxPlayers(f.Files()["SBPlayer.dat"]))
      EXPECT_TRUE(holders.emplace(p.Id, p.ShownName()).second) << p.Id;
    const bool editorFirst = way.First == windows::frmPlayer;
    EXPECT_EQ(holders[counter + 1], editorFirst ? "Echo" : "Zed");
    EXPECT_EQ(holders[counter + 2], editorFirst ? "Zed" : "Echo");
    EXPECT_EQ(f.state.BoxPlayers, counter + 2);
  }
}

}  // namespace
}  // namespace quarvell
