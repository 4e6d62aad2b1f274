#include "editors/player_editor.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::NamedPlayer;
using test::Pick;

// The rebuild reads its editor's rows and pool where they are: no editor is made on a
// temporary pool, a temporary editor makes no rebuild, and a rebuild is never copied or moved
// away from the editor that made it.
static_assert(!std::is_constructible_v<PlayerEditor, std::vector<PlayerRecord>, int>);
static_assert(std::is_constructible_v<PlayerEditor, const std::vector<PlayerRecord>&, int>);
template <class Editor>
concept MakesRebuild = requires {
  std::declval<Editor>().Rebuild();
};
static_assert(!MakesRebuild<PlayerEditor> && !MakesRebuild<const PlayerEditor>);
static_assert(MakesRebuild<const PlayerEditor&>);
static_assert(!std::is_copy_constructible_v<PoolRebuild>);
static_assert(!std::is_move_constructible_v<PoolRebuild>);

std::vector<PlayerRecord> Pool(std::initializer_list<std::pair<const char*, int>> players) {
  std::vector<PlayerRecord> pool;
  for (const auto& [name, id] : players) {
    pool.push_back(NamedPlayer(name));
    pool.back().Id = static_cast<std::int16_t>(id);
  }
  return pool;
}

// The records the rebuild writes, one by one.
std::vector<PlayerRecord> Written(const PoolRebuild& rebuilt) {
  std::vector<PlayerRecord> players;
  for (std::size_t i = 0; i < rebuilt.Size(); ++i) players.push_back(rebuilt.Player(i));
  return players;
}

std::vector<std::string> Names(const std::vector<PlayerRecord>& players) {
  std::vector<std::string> names;
  for (const PlayerRecord& p : players) names.push_back(p.TrimmedName());
  return names;
}

std::vector<int> Ids(const std::vector<PlayerRecord>& players) {
  std::vector<int> ids;
  for (const PlayerRecord& p : players) ids.push_back(p.Id);
  return ids;
}

TEST(PlayerEditor, RowsInNameOrderCarryThePoolIndex) {
  const auto pool = Pool({{"tango", 1}, {"Delta", 2}, {"sierra", 3}});
  const PlayerEditor editor(pool, 3);
  ASSERT_EQ(editor.RowCount(), 3);
  EXPECT_EQ(editor.Row(0).ItemNumber, 1);
  EXPECT_EQ(editor.Row(1).ItemNumber, 2);
  EXPECT_EQ(editor.Row(2).ItemNumber, 0);
  EXPECT_EQ(editor.Row(0).Text, "Delta             ");  // the stored name with its blanks
  EXPECT_FALSE(editor.PlayersChanged());
}

TEST(PlayerEditor, NewPlayersTakeIdentifiersInNameOrder) {
  auto pool = Pool({{"Mike", 4}, {"Oscar", 5}});
  Pick(pool[0], 2, 3, 17, 9);
  pool[0].Tiebreaker[2] = 41;
  PlayerEditor editor(pool, 5);
  EXPECT_EQ(editor.Add("Zulu"), 2);    // sorts last
  EXPECT_EQ(editor.Add("alpha"), 0);   // sorts first, without regard to case
  EXPECT_EQ(editor.Add("  Lead"), 0);  // leading blanks kept: a blank sorts before letters
  EXPECT_TRUE(editor.PlayersChanged());
  const PoolRebuild rebuilt = editor.Rebuild();
  EXPECT_EQ(Names(Written(rebuilt)),
            (std::vector<std::string>{"  Lead", "alpha", "Mike", "Oscar", "Zulu"}));
  EXPECT_EQ(Ids(Written(rebuilt)), (std::vector<int>{6, 7, 4, 5, 8}));
  EXPECT_EQ(rebuilt.BoxPlayers, 8);
  // An existing player keeps his whole record; new players start without picks.
  EXPECT_EQ(Written(rebuilt)[2].Picks[2][3], 17);
  EXPECT_EQ(Written(rebuilt)[2].ConfPts[2][3], 9);
  EXPECT_EQ(Written(rebuilt)[2].Tiebreaker[2], 41);
  EXPECT_EQ(Written(rebuilt)[0].Picks, WeekSlotBytes{});
}

struct IdCase {
  const char* Name;
  int BoxPlayers;
  int LargestId;
  int Adds;
  std::vector<int> NewIds;  // of the rows added, in name order
  int Counter;
  bool LastAddRefused;
};

TEST(PlayerEditor, IdentifiersStayFreshAndNeverPass32767) {
  const IdCase cases[] = {
      {"counter ahead", 20, 7, 2, {21, 22}, 22, false},
      // A lost counter: identifiers go on above the largest in the pool.
      {"pool ahead of the counter", 3, 40, 2, {41, 42}, 42, false},
      {"up to the last", 32765, 10, 2, {32766, 32767}, 32767, false},
      {"refused at the last", 32766, 10, 2, {32767}, 32767, true},
      {"counter at the last", 32767, 10, 1, {}, 32767, true},
      {"pool at the last", 0, 32767, 1, {}, 0, true},
      {"negative counter", -5, 0, 1, {1}, 1, false},
  };
  for (const IdCase& c : cases) {
    const auto pool = Pool({{"Middle", c.LargestId}});
    PlayerEditor editor(pool, c.BoxPlayers);
    bool refused = false;
    for (int i = 0; i < c.Adds; ++i)
      refused = !editor.Add(std::string(1, static_cast<char>('P' + i)));
    EXPECT_EQ(refused, c.LastAddRefused) << c.Name;
    EXPECT_EQ(editor.CanAdd(), !c.LastAddRefused && c.BoxPlayers < 32765) << c.Name;
    const PoolRebuild rebuilt = editor.Rebuild();
    std::vector<int> newIds;
    for (const PlayerRecord& p : Written(rebuilt))
      if (p.TrimmedName() != "Middle") newIds.push_back(p.Id);
    EXPECT_EQ(newIds, c.NewIds) << c.Name;
    EXPECT_EQ(rebuilt.BoxPlayers, c.Counter) << c.Name;
  }
}

TEST(PlayerEditor, RenameKeepsTheItemAndCountsOnlyAChange) {
  const auto pool = Pool({{"Bravo", 1}, {"Charlie", 2}});
  PlayerEditor editor(pool, 2);
  // Renamed to the name the box showed: no change, and the row keeps the stored name.
  EXPECT_EQ(editor.Rename(0, "Bravo", "Bravo"), 0);
  // Typed again, it stores the same name: no change either.
  EXPECT_EQ(editor.Rename(0, "Bravo", "Bravo", true), 0);
  EXPECT_FALSE(editor.PlayersChanged());
  EXPECT_EQ(editor.Row(0).Text, "Bravo             ");
  EXPECT_EQ(editor.Rename(0, "Zed", "Bravo"), 1);
  EXPECT_TRUE(editor.PlayersChanged());
  EXPECT_EQ(editor.Row(1).ItemNumber, 0);
  const PoolRebuild rebuilt = editor.Rebuild();
  EXPECT_EQ(Names(Written(rebuilt)), (std::vector<std::string>{"Charlie", "Zed"}));
  EXPECT_EQ(Ids(Written(rebuilt)), (std::vector<int>{2, 1}));
  EXPECT_EQ(rebuilt.BoxPlayers, 2);  // no new player: the counter as it was
}

TEST(PlayerEditor, NamesAreTakenAsTypedAndCutToEighteenBytes) {
  const std::vector<PlayerRecord> none;
  PlayerEditor editor(none, 0);
  editor.Add("Twenty Characters Xy");  // 20 characters
  editor.Add("   ");                   // blanks only
  editor.Add("Twin");
  editor.Add("Twin");
  const PoolRebuild rebuilt = editor.Rebuild();
  ASSERT_EQ(rebuilt.Size(), 4u);
  EXPECT_EQ(Written(rebuilt)[0].Name, std::string(18, ' '));
  EXPECT_EQ(Written(rebuilt)[1].Name, "Twenty Characters ");
  EXPECT_EQ(Ids(Written(rebuilt)), (std::vector<int>{1, 2, 3, 4}));  // two players of one name
  // Every line of the list has the longest row's length.
  EXPECT_EQ(editor.LineAt(2), "Twin                ");
}

TEST(PlayerEditor, DeletedPlayersAreNotWrittenAndTheirIdentifiersNotReissued) {
  const auto pool = Pool({{"Alpha", 9}, {"Beta", 3}});
  PlayerEditor editor(pool, 3);
  editor.Remove(0);
  editor.Add("Gamma");
  const PoolRebuild rebuilt = editor.Rebuild();
  EXPECT_EQ(Names(Written(rebuilt)), (std::vector<std::string>{"Beta", "Gamma"}));
  EXPECT_EQ(Ids(Written(rebuilt)), (std::vector<int>{3, 10}));
  PlayerEditor all(pool, 3);
  all.Remove(1);
  all.Remove(0);
  EXPECT_EQ(all.Rebuild().Size(), 0u);
}

// The pool made in place is the pool written, whatever the edits moved, dropped or added;
// the editor then stands for it with nothing changed, and a second rebuild writes it again.
TEST(PlayerEditor, ThePoolBecomesWhatWasWrittenInPlace) {
  struct Case {
    const char* Name;
    void (*Edit)(PlayerEditor&);
  };
  const Case cases[] = {
      {"unchanged", [](PlayerEditor&) {}},
      {"renamed to the end", [](PlayerEditor& e) { e.Rename(0, "zz last", e.TrimmedName(0)); }},
      {"deleted", [](PlayerEditor& e) { e.Remove(2), e.Remove(0); }},
      {"added", [](PlayerEditor& e) { e.Add("Aaron"), e.Add("Zelda"), e.Add("Mid"); }},
      {"all deleted, two added",
       [](PlayerEditor& e) {
         while (e.RowCount() > 0) e.Remove(0);
         e.Add("New"), e.Add("Newer");
       }},
      {"deleted and added", [](PlayerEditor& e) { e.Remove(1), e.Add("Bb"), e.Remove(3); }},
  };
  for (const Case& c : cases) {
    auto pool = Pool({{"tango", 1}, {"Delta", 2}, {"sierra", 3}, {"echo", 4}, {"Alpha", 7}});
    for (std::size_t i = 0; i < pool.size(); ++i) Pick(pool[i], 1, 0, static_cast<int>(i) + 1);
    PlayerEditor editor(pool, 7);
    c.Edit(editor);
    const PoolRebuild rebuilt = editor.Rebuild();
    const std::vector<PlayerRecord> written = Written(rebuilt);
    rebuilt.ApplyTo(pool);
    EXPECT_EQ(pool, written) << c.Name;
    editor.Saved(rebuilt);
    EXPECT_FALSE(editor.PlayersChanged()) << c.Name;
    EXPECT_EQ(Written(editor.Rebuild()), written) << c.Name;
    const int later = *editor.Add("Later");
    EXPECT_EQ(editor.Rebuild().Player(static_cast<std::size_t>(later)).Id, rebuilt.BoxPlayers + 1)
        << c.Name;
  }
}

TEST(PlayerEditor, DeleteQuestionBreaksWithALoneCarriageReturn) {
  EXPECT_EQ(DeletePlayerQuestion("Delta"),
            "Are you sure you want to delete Delta .\rNo record of the player will remain !");
}

}  // namespace
}  // namespace quarvell
