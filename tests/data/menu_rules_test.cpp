/*
 * Checks the menu rules on ProgramState. MenuRefusal returns a message box for a guarded item when
 * the pool has no players, the current season is not open, or, for the Pool Experts, the week is
 * before the fourth. It returns nothing when the item may open. OpenSeason switches the loaded
 * season and its team tables. The last test covers accessory program lists and error texts.
 */
#include "data/menu_rules.h"

#include <gtest/gtest.h>

#include "data/program_state.h"
#include "support/program_files.h"
#include "support/temp_folder.h"

namespace quarvell {

TEST(MenuRefusal, NoPlayersRefusesTheSevenGuardedItems) {
  // A default state holds no pool players, so every guarded item is refused.
  ProgramState state;
  const std::pair<GuardedItem, const char*> cases[] = {
      {GuardedItem::PicksEntry, "to enter player selections. "},
      {GuardedItem::PlayerStatPak, "to use the Player Statpak. "},
      {GuardedItem::PlayerAnalyst, "to use the Player Analyst. "},
      {GuardedItem::PlayerGraphs, "to view Player Graphs. "},
      {GuardedItem::PoolRoom, "to enter the Pool Room. "},
      {GuardedItem::PoolAnalyst, "to use the Pool Analyst. "},
      {GuardedItem::PoolExperts, "to view the Pool Experts. "},
  };
  for (const auto& [item, secondLine] : cases) {
    const auto box = MenuRefusal(item, state);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Title, "Insufficient # of Players");
    EXPECT_EQ(box->Text,
              std::string("You need to have at least one player in pool\r\n") + secondLine);
  }
}

TEST(MenuRefusal, PastSeasonAndEarlyWeeks) {
  ProgramState state;
  state.PoolPlayers.resize(1);
  state.CurrentWeek = 3;
  // With one player in week 3, only the Pool Experts are refused.
  EXPECT_FALSE(MenuRefusal(GuardedItem::PicksEntry, state));
  EXPECT_FALSE(MenuRefusal(GuardedItem::PoolRoom, state));
  const auto experts = MenuRefusal(GuardedItem::PoolExperts, state);
  ASSERT_TRUE(experts);
  EXPECT_EQ(experts->Title, "Insufficient Data");
  EXPECT_EQ(
      experts->Text,
      "The Pool Experts cannot be considered Experts\r\nuntil the start of the 4th NFL week.");
  state.CurrentWeek = 4;
  EXPECT_FALSE(MenuRefusal(GuardedItem::PoolExperts, state));
  // Closing the current season makes player selections refuse with a season message even though
  // players exist.
  state.CurrentSeasonOpen = false;
  const auto picks = MenuRefusal(GuardedItem::PicksEntry, state);
  ASSERT_TRUE(picks);
  EXPECT_EQ(picks->Title, "Incorrect NFL Season");
  EXPECT_EQ(picks->Text,
            "You need to have the 1997 NFL season opened\r\nto enter player selections. ");
}

TEST(OpenSeason, PatchesAndReloadsTheTeamTables) {
  test::TempFolder folder;
  folder.Write("1995.NFL", test::ShippedFile("1995.NFL"));
  folder.Write("1996.NFL", test::ShippedFile("1996.NFL"));
  folder.Write("1997.NFL", test::ShippedFile("1997.NFL"));
  // This setting overrides the built-in location of team 3 while the current season is open.
  folder.Write("Vorn97.ini", "[Team Location]\r\n3=Charm City\r\n");
  ProgramState state;
  test::LoadProgramFiles(state, folder.path(), 1 << 24);
  const SeasonGames current = state.SeasonGames;
  EXPECT_EQ(state.TeamLocation[3], "Charm City");

  // Opening a past season replaces the games and reloads the team tables from that season. The
  // override is then gone, and teams 3 and 12 show that season's names.
  MenuBox box = OpenSeason(state, SeasonChoice::Nfl1995).Box;
  EXPECT_EQ(box.Title, "View Previous NFL Season");
  EXPECT_FALSE(state.CurrentSeasonOpen);
  EXPECT_EQ(state.SeasonYear, "1995");
  EXPECT_NE(state.SeasonGames, current);
  EXPECT_TRUE(state.SeasonGames[0][0].IsPlayed());
  EXPECT_EQ(state.TeamLocation[3], "Cleveland");
  EXPECT_EQ(state.TeamNameAbr[12], "Oil");

  box = OpenSeason(state, SeasonChoice::Nfl1996).Box;
  EXPECT_EQ(box.Text, "The 1996 NFL Season is now opened.");
  EXPECT_EQ(state.TeamLocation[3], "Baltimore");
  EXPECT_EQ(state.TeamCityAbr[12], "Hou");

  // Reopening the current season restores the earlier games and applies the setting override
  // again.
  box = OpenSeason(state, SeasonChoice::Current).Box;
  EXPECT_EQ(box.Title, "Open 1997 NFL Season");
  EXPECT_TRUE(state.CurrentSeasonOpen);
  EXPECT_EQ(state.SeasonYear, "1997");
  EXPECT_EQ(state.SeasonGames, current);
  EXPECT_EQ(state.TeamLocation[3], "Charm City");
  EXPECT_EQ(state.TeamLocation[12], "Tennessee");
}

TEST(Accessories, ProgramsAndMessages) {
  EXPECT_EQ(AccessoryPrograms(Accessory::Notepad).front(), "gedit");
  EXPECT_EQ(AccessoryPrograms(Accessory::Calculator).back(), "xcalc");
  // The clipboard has no program to try, so only its not-installed message applies.
  EXPECT_TRUE(AccessoryPrograms(Accessory::Clipboard).empty());
  EXPECT_EQ(NotInstalledText(Accessory::Clipboard),
            "You Need to Install the Clipboard Application in your Windows Directory");
  // CommandErrorText joins the number and description after "Error:".
  EXPECT_EQ(CommandErrorText({71, "Disk not ready"}), "Error:71 Disk not ready");
}

}  // namespace quarvell
