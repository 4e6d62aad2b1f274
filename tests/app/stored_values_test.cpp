// Every box of an editor that shows a value stored in a byte or a fixed-width field, on the
// stored values it cannot show as they are: the box shows what it can, showing it is no
// change (Cancel asks nothing, OK writes the stored bytes back and the program keeps them),
// and an edit of the box takes the new value.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <functional>

#include "app/edited_folder.h"
#include "data/player_record.h"
#include "data/season_file.h"
#include "sidepools/digital_file.h"
#include "sidepools/digital_records.h"
#include "support/season_builder.h"
#include "widgets/window_names.h"

namespace quarvell {
namespace {

using test::ItemRef;
using test::Joined;
using test::kEditedWeekIndex;
using test::Step;
using test::WindowDriver;
using Steps = std::function<std::vector<Step>(WindowDriver&)>;

struct StoredBox {
  std::string Name;
  std::string_view Window;
  Steps Show;   // brings the box on screen and checks what it shows
  Steps Edit;   // changes what the box shows
  Steps Leave;  // goes back to the editor's own window (the OK of an edit box)
  // Checks that the edit was taken, in memory and in the file.
  std::function<void(const test::EditedFolder&)> Edited;
  QString Cancel = "cmdCancel";
  QString Ok = "cmdOK";
};

Steps None() {
  return [](WindowDriver&) { return std::vector<Step>{}; };
}

// The player Delta chosen in picks entry.
std::vector<Step> ShowDelta(WindowDriver& d) {
  return {d.Select("Combo1", ItemRef{{}, "Delta             "})};
}

const PlayerRecord& Delta(const test::EditedFolder& f) {
  return f.state.PoolPlayers[static_cast<std::size_t>(f.PlayerIndex("Delta"))];
}

// The box shows a text of at most `limit` characters of the stored one.
Step ShowsAsFarAsItCan(WindowDriver& d, QString box, QString stored, int limit) {
  return WindowDriver::Do([&d, box, stored, limit] {
    QString why;
    auto* shown = qobject_cast<QLineEdit*>(d.FindControl(box, &why));
    ASSERT_NE(shown, nullptr) << why.toStdString();
    EXPECT_TRUE(shown->text() == stored || shown->text() == stored.left(limit))
        << shown->text().toStdString();
  });
}

std::vector<StoredBox> Boxes() {
  return {
      {"picks entry: Monday guess 150", windows::frmPicks,
       [](WindowDriver& d) {
         auto steps = ShowDelta(d);
         steps.push_back(d.ExpectText("txtMP", "15"));
         return steps;
       },
       [](WindowDriver& d) { return std::vector<Step>{d.SetText("txtMP", "42")}; }, None(),
       [](const test::EditedFolder& f) {
         EXPECT_EQ(Delta(f).Tiebreaker[kEditedWeekIndex], 42);
         EXPECT_EQ(DecodePool(f.folder.Read("Pool97.dat")), f.state.PoolPlayers);
       }},
      {"picks entry: confidence value 200", windows::frmPicks,
       [](WindowDriver& d) {
         auto steps = ShowDelta(d);
         steps.push_back(d.ExpectText("Text1(0)", "200"));
         return steps;
       },
       [](WindowDriver& d) { return std::vector<Step>{d.SetText("Text1(0)", "7")}; }, None(),
       [](const test::EditedFolder& f) {
         EXPECT_EQ(Delta(f).ConfPts[kEditedWeekIndex][0], 7);
         EXPECT_EQ(DecodePool(f.folder.Read("Pool97.dat")), f.state.PoolPlayers);
       }},
      {"picks entry: a pick of neither team", windows::frmPicks,
       [](WindowDriver& d) {
         auto steps = ShowDelta(d);
         for (const char* option : {"OpAway(2)", "OpHome(2)", "OpNone(2)"})
           steps.push_back(d.ExpectChecked(option, false));
         return steps;
       },
       [](WindowDriver& d) { return std::vector<Step>{d.Click("OpHome(2)")}; }, None(),
       [](const test::EditedFolder& f) {
         EXPECT_EQ(Delta(f).Picks[kEditedWeekIndex][2], 3);
         EXPECT_EQ(DecodePool(f.folder.Read("Pool97.dat")), f.state.PoolPlayers);
       }},
      {"scores: a score of 120", windows::frmScores,
       [](WindowDriver& d) { return std::vector<Step>{d.ExpectText("txtHome(0)", "12")}; },
       [](WindowDriver& d) { return std::vector<Step>{d.SetText("txtHome(0)", "21")}; }, None(),
       [](const test::EditedFolder& f) {
         EXPECT_EQ(f.state.SeasonGames[kEditedWeekIndex][0].HomeScore, 21);
         EXPECT_EQ(f.state.SeasonGames[kEditedWeekIndex][0].WinScore, 21);
         EXPECT_EQ(DecodeSeason(f.folder.Read("1997.NFL")), f.state.SeasonGames);
       }},
      {"spreads: a spread of 3.25", windows::frmSpreads,
       [](WindowDriver& d) { return std::vector<Step>{d.ExpectText("txtAway(1)", "3.")}; },
       [](WindowDriver& d) { return std::vector<Step>{d.SetText("txtAway(1)", "2.5")}; }, None(),
       [](const test::EditedFolder& f) {
         EXPECT_EQ(f.state.SeasonGames[kEditedWeekIndex][1].AwaySpread, 2.5f);
         EXPECT_EQ(DecodeSeason(f.folder.Read("1997.NFL")), f.state.SeasonGames);
       }},
      {"schedule: the team byte 40", windows::frmSchedule,
       [](WindowDriver& d) {
         return std::vector<Step>{WindowDriver::Do([&d] {
           QString why;
           auto* list = qobject_cast<QComboBox*>(d.FindControl("Combo1(26)", &why));
           ASSERT_NE(list, nullptr) << why.toStdString();
           EXPECT_EQ(list->currentData().toInt(), 0);  // the blank
         })};
       },
       [](WindowDriver& d) {
         return std::vector<Step>{d.Select("Combo1(26)", ItemRef{{}, "Chicago"})};
       },
       None(),
       [](const test::EditedFolder& f) {
         EXPECT_EQ(f.state.SeasonGames[kEditedWeekIndex][13].AwayTeam, 6);
         EXPECT_EQ(DecodeSeason(f.folder.Read("1997.NFL")), f.state.SeasonGames);
       },
       "CmdCancel", "CmdOK"},
      {"player editor: a name with leading blanks", windows::frmPlayer,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Select("lstPlayer", ItemRef{{}, "  Lead            "}),
                                  d.Click("cmdEdit"), d.ExpectText("TxtEditPl", "Lead")};
       },
       [](WindowDriver& d) { return std::vector<Step>{d.SetText("TxtEditPl", "Leader")}; },
       [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdOK")}; },
       [](const test::EditedFolder& f) {
         EXPECT_EQ(f.PlayerIndex("Lead"), -1);
         ASSERT_GE(f.PlayerIndex("Leader"), 0);
         EXPECT_EQ(DecodePool(f.folder.Read("Pool97.dat")), f.state.PoolPlayers);
       }},
      {"team editor: a location of 16 characters", windows::frmNFLCity,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Select("lstTeam", ItemRef{0, {}}), d.Click("CmdEdit"),
                                  ShowsAsFarAsItCan(d, "txtInput(0)", "Arizona Cardinal", 13)};
       },
       [](WindowDriver& d) { return std::vector<Step>{d.SetText("txtInput(0)", "Phoenix")}; },
       [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdOK")}; },
       [](const test::EditedFolder& f) {
         EXPECT_EQ(f.state.TeamLocation[1], "Phoenix");
         EXPECT_NE(f.folder.Read("Vorn97.ini").find("1=Phoenix\r\n"), std::string::npos);
       },
       "cmdCancel", "CmdOK"},
      {"digital pool players: the team byte 45", windows::frmDPlayer,
       [](WindowDriver& d) {
         return std::vector<Step>{d.Select("lstPlayer", ItemRef{1, {}}), d.Click("cmdEdit"),
                                  d.ExpectText("TxtAddPl", "Odd Team"), d.ExpectText("Combo1", "")};
       },
       [](WindowDriver& d) {
         return std::vector<Step>{d.Select("Combo1", ItemRef{{}, "Chicago"})};
       },
       [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdUpdate")}; },
       [](const test::EditedFolder& f) {
         const auto players = DecodeDigitalPlayers(f.folder.Read("Digital.dat"));
         ASSERT_EQ(players.size(), 2u);
         EXPECT_EQ(players[1].TrimmedName(), "Odd Team");
         EXPECT_EQ(players[1].Team, 6);
       }},
  };
}

TEST(StoredValues, ShowingIsNoChangeAndAnEditTakesTheNewValue) {
  for (const StoredBox& box : Boxes()) {
    SCOPED_TRACE(box.Name);
    // Shown and left as it is, then Cancel or OK: no question, and nothing changes.
    for (const QString& close : {box.Cancel, box.Ok}) {
      SCOPED_TRACE(close.toStdString());
      test::EditedFolder f;
      const auto files = f.Files();
      const std::string memory = f.Memory();
      WindowDriver& d = f.driver;
      f.Run(Joined({{f.Open(box.Window)}, box.Show(d), box.Leave(d), {d.Click(close)}}));
      EXPECT_EQ(d.BoxesShown(), 0);
      EXPECT_EQ(f.Files(), files);
      EXPECT_EQ(f.Memory(), memory);
    }
    // Edited, then OK: the new value is taken.
    test::EditedFolder f;
    WindowDriver& d = f.driver;
    f.Run(
        Joined({{f.Open(box.Window)}, box.Show(d), box.Edit(d), box.Leave(d), {d.Click(box.Ok)}}));
    box.Edited(f);
  }
}

// A box that shows a stored value it cannot show as it is, and the shown text brought back
// into it in every way a user can: typed or pasted again, pasted beyond what the box keeps
// (and rewritten to it), typed over and undone, or shown for another item after an edit.
struct ShownBox {
  std::string Name;
  std::string_view Window;
  QString Box;
  QString Shown;       // what the box shows of the stored value
  QString Overfilled;  // a paste that the box rewrites to `Shown`
  Steps Show;          // brings the box on screen
  Steps Leave;         // goes back to the editor's own window (the OK of an edit box)
  // Checks that `Shown` was taken as the user's entry, in memory and in the file.
  std::function<void(const test::EditedFolder&)> Taken;
  // An edit of the box for another item, and the box then showing the stored value again,
  // back in the editor's own window: may change the folder first, then gives the steps.
  std::function<std::vector<Step>(test::EditedFolder&)> FillAgain;
  // Checks that the value shown after FillAgain was kept byte for byte.
  std::function<void(const test::EditedFolder&)> Kept;
  QString Cancel = "cmdCancel";
  QString Ok = "cmdOK";
  std::function<void(test::EditedFolder&)> Prepare = {};
};

// Selects the whole text of a box, as a user does before pasting over it.
Step SelectAllOf(WindowDriver& d, QString name) {
  return d.Act([&d, name] {
    QString why;
    auto* box = qobject_cast<QLineEdit*>(d.FindControl(name, &why));
    ASSERT_NE(box, nullptr) << why.toStdString();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
  });
}

std::vector<ShownBox> ShownBoxes() {
  return {
      {"picks entry: a Monday guess of 150", windows::frmPicks, "txtMP", "15", "150", ShowDelta,
       None(),
       [](const test::EditedFolder& f) {
         EXPECT_EQ(Delta(f).Tiebreaker[kEditedWeekIndex], 15);
         EXPECT_EQ(DecodePool(f.folder.Read("Pool97.dat")), f.state.PoolPlayers);
       },
       [](test::EditedFolder& f) {
         WindowDriver& d = f.driver;
         return std::vector<Step>{
             d.Select("Combo1", ItemRef{{}, "Sierra            "}), d.SetText("txtMP", "0"),
             d.Select("Combo1", ItemRef{{}, "Delta             "}), d.ExpectText("txtMP", "15")};
       },
       [](const test::EditedFolder& f) {
         EXPECT_EQ(Delta(f).Tiebreaker[kEditedWeekIndex], 150);
         EXPECT_EQ(DecodePool(f.folder.Read("Pool97.dat")), f.state.PoolPlayers);
       }},
      {"scores: a score of 120", windows::frmScores, "txtHome(0)", "12", "120", None(), None(),
       [](const test::EditedFolder& f) {
         const GameRecord& game = f.state.SeasonGames[kEditedWeekIndex][0];
         EXPECT_EQ(game.HomeScore, 12);
         EXPECT_EQ(game.WinScore, 12);
         EXPECT_EQ(game.LoseScore, 7);
         EXPECT_EQ(DecodeSeason(f.folder.Read("1997.NFL")), f.state.SeasonGames);
       },
       [](test::EditedFolder& f) {
         // Both boxes of week 6's first game hold a score above 99; week 7 has a game to edit.
         SeasonGames& games = f.state.SeasonGames;
         EnterScore(games[kEditedWeekIndex][0], 120, 130);
         games[kEditedWeekIndex + 1][0] = test::ScheduledGame(1, 15);
         f.folder.Write("1997.NFL", EncodeSeason(games));
         WindowDriver& d = f.driver;
         return std::vector<Step>{
             d.Spin("SpinButton1", true),      d.SetText("txtAway(0)", "0"),
             d.SetText("txtHome(0)", "0"),     d.Spin("SpinButton1", false),
             d.ExpectText("txtAway(0)", "13"), d.ExpectText("txtHome(0)", "12")};
       },
       [](const test::EditedFolder& f) {
         const GameRecord& game = f.state.SeasonGames[kEditedWeekIndex][0];
         EXPECT_EQ(game.HomeScore, 120);
         EXPECT_EQ(game.AwayScore, 130);
         EXPECT_EQ(DecodeSeason(f.folder.Read("1997.NFL")), f.state.SeasonGames);
       }},
      {"spreads: a spread of 3.25", windows::frmSpreads, "txtAway(1)", "3.", "3.25", None(), None(),
       [](const test::EditedFolder& f) {
         EXPECT_EQ(f.state.SeasonGames[kEditedWeekIndex][1].AwaySpread, 3.f);
         EXPECT_EQ(DecodeSeason(f.folder.Read("1997.NFL")), f.state.SeasonGames);
       },
       [](test::EditedFolder& f) {
         // The home box of week 6's second game holds a spread it cannot show too; week 7 has a
         // game to edit.
         SeasonGames& games = f.state.SeasonGames;
         games[kEditedWeekIndex][1].HomeSpread = 7.75f;
         games[kEditedWeekIndex + 1][1] = test::ScheduledGame(2, 16);
         f.folder.Write("1997.NFL", EncodeSeason(games));
         WindowDriver& d = f.driver;
         return std::vector<Step>{
             d.Spin("SpinButton1", true),      d.SetText("txtAway(1)", "2.5"),
             d.SetText("txtHome(1)", "1"),     d.Spin("SpinButton1", false),
             d.ExpectText("txtAway(1)", "3."), d.ExpectText("txtHome(1)", "7.")};
       },
       [](const test::EditedFolder& f) {
         const GameRecord& game = f.state.SeasonGames[kEditedWeekIndex][1];
         EXPECT_EQ(game.AwaySpread, 3.25f);
         EXPECT_EQ(game.HomeSpread, 7.75f);
         EXPECT_EQ(DecodeSeason(f.folder.Read("1997.NFL")), f.state.SeasonGames);
       }},
      {"team editor: a location of 16 characters", windows::frmNFLCity, "txtInput(0)",
       "Arizona Cardinal", "\tArizona Cardinal",
       [](WindowDriver& d) {
         return std::vector<Step>{d.Select("lstTeam", ItemRef{0, {}}), d.Click("CmdEdit")};
       },
       [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdOK")}; },
       [](const test::EditedFolder& f) {
         EXPECT_EQ(f.state.TeamLocation[1], "Arizona Cardi");
         EXPECT_NE(f.folder.Read("Vorn97.ini").find("1=Arizona Cardi\r\n"), std::string::npos);
       },
       [](test::EditedFolder& f) {
         WindowDriver& d = f.driver;
         return std::vector<Step>{d.Select("lstTeam", ItemRef{1, {}}),
                                  d.Click("CmdEdit"),
                                  d.SetText("txtInput(1)", "Zz"),
                                  d.Click("cmdOK"),
                                  d.Select("lstTeam", ItemRef{0, {}}),
                                  d.Click("CmdEdit"),
                                  d.ExpectText("txtInput(0)", "Arizona Cardinal"),
                                  d.Click("cmdOK")};
       },
       [](const test::EditedFolder& f) {
         EXPECT_EQ(f.state.TeamLocation[1], "Arizona Cardinal");
         EXPECT_NE(f.folder.Read("Vorn97.ini").find("1=Arizona Cardinal\r\n"), std::string::npos);
       },
       "cmdCancel", "CmdOK"},
      {"player editor: a name with leading blanks", windows::frmPlayer, "TxtEditPl", "Lead",
       "\tLead",
       [](WindowDriver& d) {
         return std::vector<Step>{d.Select("lstPlayer", ItemRef{{}, "  Lead            "}),
                                  d.Click("cmdEdit")};
       },
       [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdOK")}; },
       [](const test::EditedFolder& f) {
         const auto pool = DecodePool(f.folder.Read("Pool97.dat"));
         EXPECT_EQ(pool, f.state.PoolPlayers);
         const auto lead = std::find_if(pool.begin(), pool.end(),
                                        [](const PlayerRecord& p) { return p.Id == 1; });
         ASSERT_NE(lead, pool.end());
         EXPECT_EQ(lead->Name, "Lead              ");
       },
       [](test::EditedFolder& f) {
         WindowDriver& d = f.driver;
         return std::vector<Step>{d.Select("lstPlayer", ItemRef{{}, "Delta             "}),
                                  d.Click("cmdEdit"),
                                  d.SetText("TxtEditPl", "Dee"),
                                  d.Click("cmdOK"),
                                  d.Select("lstPlayer", ItemRef{{}, "  Lead            "}),
                                  d.Click("cmdEdit"),
                                  d.ExpectText("TxtEditPl", "Lead"),
                                  d.Click("cmdOK")};
       },
       [](const test::EditedFolder& f) {
         const auto pool = DecodePool(f.folder.Read("Pool97.dat"));
         EXPECT_EQ(pool, f.state.PoolPlayers);
         const auto lead = std::find_if(pool.begin(), pool.end(),
                                        [](const PlayerRecord& p) { return p.Id == 1; });
         ASSERT_NE(lead, pool.end());
         EXPECT_EQ(lead->Name, "  Lead            ");
         EXPECT_GE(f.PlayerIndex("Dee"), 0);
       }},
      {"digital pool players: a name with leading blanks", windows::frmDPlayer, "TxtAddPl", "Zed",
       "\tZed",
       [](WindowDriver& d) {
         return std::vector<Step>{d.Select("lstPlayer", ItemRef{0, {}}), d.Click("cmdEdit")};
       },
       [](WindowDriver& d) { return std::vector<Step>{d.Click("cmdUpdate")}; },
       [](const test::EditedFolder& f) {
         // The entry takes its place by the name typed.
         const auto players = DecodeDigitalPlayers(f.folder.Read("Digital.dat"));
         ASSERT_EQ(players.size(), 2u);
         EXPECT_EQ(players[0].TrimmedName(), "Ann");
         EXPECT_EQ(players[1].Name, "Zed               ");
         EXPECT_EQ(players[1].Team, 6);
       },
       [](test::EditedFolder& f) {
         // Ann's entry edited and updated, then the next entry shown in the name box.
         WindowDriver& d = f.driver;
         return std::vector<Step>{d.Select("lstPlayer", ItemRef{1, {}}), d.Click("cmdEdit"),
                                  d.SetText("TxtAddPl", "Anna"),         d.Click("cmdUpdate"),
                                  d.Select("lstPlayer", ItemRef{0, {}}), d.Click("cmdEdit"),
                                  d.ExpectText("TxtAddPl", "Zed"),       d.Click("cmdUpdate")};
       },
       [](const test::EditedFolder& f) {
         // The entry keeps its place by its name columns with the leading blanks.
         const auto players = DecodeDigitalPlayers(f.folder.Read("Digital.dat"));
         ASSERT_EQ(players.size(), 2u);
         EXPECT_EQ(players[0].Name, "Zed               ");
         EXPECT_EQ(players[0].Team, 6);
         EXPECT_EQ(players[1].TrimmedName(), "Anna");
       },
       "cmdCancel", "cmdOK",
       [](test::EditedFolder& f) {
         f.folder.Write("Digital.dat",
                        test::DigitalRecordBytes("  Zed", 6) + test::DigitalRecordBytes("Ann", 1));
       }},
  };
}

// The ways the shown text comes back into the box as the user's edit.
enum class Retyped { Typed, Pasted, PastedBeyond };

const char* NameOf(Retyped way) {
  switch (way) {
    case Retyped::Typed:
      return "typed again";
    case Retyped::Pasted:
      return "pasted again";
    case Retyped::PastedBeyond:
      return "pasted beyond what the box keeps";
  }
  return "";
}

std::vector<Step> Retype(WindowDriver& d, const ShownBox& box, Retyped way) {
  switch (way) {
    case Retyped::Typed:
      return {d.SetText(box.Box, box.Shown)};
    case Retyped::Pasted:
      return {SelectAllOf(d, box.Box), d.Paste(box.Box, box.Shown)};
    case Retyped::PastedBeyond:
      return {SelectAllOf(d, box.Box), d.Paste(box.Box, box.Overfilled)};
  }
  return {};
}

// Typed, pasted or rewritten from a paste, the shown text is the user's entry, stored as the
// box shows it; an edit undone back to the shown text is none, and neither is the box filled
// again with another item's stored value after an edit of another item.
TEST(StoredValues, TheShownTextIsTheEntryOnlyWhileTheUsersEditHoldsIt) {
  for (const ShownBox& box : ShownBoxes()) {
    SCOPED_TRACE(box.Name);
    for (const Retyped way : {Retyped::Typed, Retyped::Pasted, Retyped::PastedBeyond}) {
      SCOPED_TRACE(NameOf(way));
      test::EditedFolder f;
      if (box.Prepare) box.Prepare(f);
      WindowDriver& d = f.driver;
      f.Run(Joined({{f.Open(box.Window)},
                    box.Show(d),
                    {d.ExpectText(box.Box, box.Shown)},
                    Retype(d, box, way),
                    {d.ExpectText(box.Box, box.Shown)},
                    box.Leave(d),
                    {d.Click(box.Ok)}}));
      box.Taken(f);
    }
    // Typed over and undone (Ctrl+Z), then Cancel or OK: no question, and the files and the
    // program's data end as they end when the box is only shown.
    for (const QString& close : {box.Cancel, box.Ok}) {
      SCOPED_TRACE("typed and undone, then " + close.toStdString());
      test::EditedFolder shown;
      test::EditedFolder undone;
      for (test::EditedFolder* f : {&shown, &undone}) {
        if (box.Prepare) box.Prepare(*f);
        WindowDriver& d = f->driver;
        const std::vector<Step> undo = {d.SetText(box.Box, "4"), d.ExpectText(box.Box, "4"),
                                        d.Keys({{Qt::Key_Z, Qt::ControlModifier, {}}}),
                                        d.ExpectText(box.Box, box.Shown)};
        f->Run(Joined({{f->Open(box.Window)},
                       box.Show(d),
                       f == &undone ? undo : std::vector<Step>{},
                       box.Leave(d),
                       {d.Click(close)}}));
        EXPECT_EQ(d.BoxesShown(), 0);
      }
      EXPECT_EQ(undone.Files(), shown.Files());
      EXPECT_EQ(undone.Memory(), shown.Memory());
    }
    SCOPED_TRACE("filled again after an edit");
    test::EditedFolder f;
    if (box.Prepare) box.Prepare(f);
    WindowDriver& d = f.driver;
    const std::vector<Step> fillAgain = box.FillAgain(f);
    f.Run(Joined({{f.Open(box.Window)}, fillAgain, {d.Click(box.Ok)}}));
    box.Kept(f);
  }
}

// The quick picks show the screen again: the Monday box keeps the user's edit.
TEST(StoredValues, AQuickPickLeavesTheMondayBoxEdited) {
  test::EditedFolder f;
  WindowDriver& d = f.driver;
  f.Run(Joined({{f.Open(windows::frmPicks)},
                ShowDelta(d),
                {d.SetText("txtMP", "15"), d.Click("cmdHome"), d.ExpectText("txtMP", "15"),
                 d.Click("cmdOK")}}));
  EXPECT_EQ(Delta(f).Tiebreaker[kEditedWeekIndex], 15);
  EXPECT_EQ(Delta(f).Picks[kEditedWeekIndex][1], 2);
}

}  // namespace
}  // namespace quarvell
