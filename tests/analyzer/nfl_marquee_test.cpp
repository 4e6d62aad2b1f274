/*
 * Checks NflMarquee, which steps through one week's game slots and alternates two kinds of step: a
 * message step that shows a game with the game effect, and a pause step with the pause effect.
 * After each message it holds favourite and spread labels for the game shown. Past the week's last
 * game it shows one blank message and empties the labels, then starts again from the first game.
 * Calls drives Next() and records each step's text, or "pause", with the labels after it, so a
 * whole cycle compares as one vector. GameFavoriteLabels, GameMarqueeText and the spread button's
 * caption are tested on their own.
 */
#include "analyzer/nfl_marquee.h"

#include <gtest/gtest.h>

#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::PlayedGame;
using test::ScheduledGame;

// What a run of finished calls showed: the message of each game step (or "pause"), with the
// favourite labels as they stood after it.
struct Shown {
  std::string Text;
  std::string Favorite;
  std::string Spread;
  // Defaulted equality lets whole vectors of steps compare in EXPECT_EQ.
  friend bool operator==(const Shown&, const Shown&) = default;
};

std::vector<Shown> Calls(NflMarquee& marquee, int calls) {
  std::vector<Shown> shown;
  for (int i = 0; i < calls; ++i) {
    const NflMarqueeStep step = marquee.Next();
    if (step.Text) {
      EXPECT_EQ(step.Effect, kNflGameEffect);
      // A message step must carry exactly the text the marquee now holds as MarqueeText().
      EXPECT_EQ(*step.Text, marquee.MarqueeText());
      shown.push_back({*step.Text, marquee.Favorite(), marquee.Spread()});
    } else {
      EXPECT_EQ(step.Effect, kNflPauseEffect);
      shown.push_back({"pause", marquee.Favorite(), marquee.Spread()});
    }
  }
  return shown;
}

class NflMarqueeCycle : public ::testing::Test {
 protected:
  // Zero-initialised, so every slot of every week starts empty.
  SeasonGames games{};
  TeamTable locations = DefaultTeamTables().TeamLocation;
};

TEST_F(NflMarqueeCycle, GamesAlternateWithPausesThenOneBlankMessageBeforeTheFirstAgain) {
  // Week 3: a played game, an empty slot, a game still to come, a tie in slot 5.
  games[2][0] = PlayedGame(8, 20, 10, 24, 0, 3.5f);  // the visitors win; Dallas favoured
  // The favourite is the side credited fewer points: here team 11 is credited 7 and Chicago 0.
  games[2][2] = ScheduledGame(11, 6, 7, 0);          // Chicago favoured by 7
  games[2][5] = PlayedGame(19, 2, 13, 13, 2.5f, 2.5f);
  // The marquee takes a week number counted from 1, kept as index 2, and begins at slot 0 with no
  // game found and step 0.
  NflMarquee marquee(games, locations, 3);
  EXPECT_EQ(marquee.ViewWeekIndex(), 2);
  EXPECT_EQ(marquee.GameSlot(), 0);
  EXPECT_FALSE(marquee.GameFound());
  EXPECT_EQ(marquee.MarqueeStep(), 0);

  const std::vector<Shown> expected = {
      {"NY Giants 24 Dallas 10", "Dallas", "3.5"},
      {"pause", "Dallas", "3.5"},
      {"Chicago at Green Bay", "Chicago", "7"},
      {"pause", "Chicago", "7"},
      {"New Orleans 13 Atlanta 13", "Pik 'em", "0"},  // a tie: the home team first
      {"pause", "Pik 'em", "0"},
      {"  ", "", ""},  // past the last game: one blank message, the labels emptied
      {"pause", "", ""},
      {"NY Giants 24 Dallas 10", "Dallas", "3.5"},
  };
  // Empty slots 1, 3 and 4 are passed over without a step; after the ninth call, which showed slot
  // 0 again, the slot stands at 1 and the step at 1.
  EXPECT_EQ(Calls(marquee, 9), expected);
  EXPECT_EQ(marquee.GameSlot(), 1);
  EXPECT_EQ(marquee.MarqueeStep(), 1);
  EXPECT_TRUE(marquee.GameFound());
}

TEST_F(NflMarqueeCycle, AGameInTheLastSlotLeadsStraightBackToTheFirst) {
  // With games in slots 4 and 14 of week index 20, the cycle runs slot 4, then slot 14, then
  // straight back to slot 4, with no blank message between.
  games[20][4] = PlayedGame(11, 18, 35, 21, 0, 14);
  games[20][14] = ScheduledGame(18, 11);
  NflMarquee marquee(games, locations, 21);
  const std::vector<Shown> shown = Calls(marquee, 6);
  EXPECT_EQ(shown[0].Text, "Green Bay 35 New England 21");
  EXPECT_EQ(shown[2].Text, "Green Bay at New England");
  EXPECT_EQ(shown[4].Text, "Green Bay 35 New England 21");
}

TEST_F(NflMarqueeCycle, AWeekWithoutGamesRepeatsItsNoticeWithEmptyLabels) {
  games[0][0] = ScheduledGame(8, 20, 3, 0);
  NflMarquee marquee(games, locations, 1);
  Calls(marquee, 2);  // week 1's game and its pause
  // ChooseWeek moves to a week with no games.
  marquee.ChooseWeek(2);
  const std::vector<Shown> shown = Calls(marquee, 5);
  for (int i : {1, 3}) EXPECT_EQ(shown[i].Text, "pause");
  // Every message step of an empty week repeats the notice with empty labels, and GameFound stays
  // false.
  for (int i : {0, 2, 4}) EXPECT_EQ(shown[i], (Shown{kNoGamesScheduled, "", ""}));
  EXPECT_FALSE(marquee.GameFound());
}

TEST_F(NflMarqueeCycle, AWeekStepLetsTheStepUnderWayEndThenShowsTheNewWeeksFirstGame) {
  games[0][0] = ScheduledGame(8, 20);
  games[0][1] = ScheduledGame(11, 6);
  games[1][3] = ScheduledGame(19, 2);
  games[1][7] = ScheduledGame(18, 4);
  struct Case {
    const char* Name;
    int CallsBefore;  // finished calls before the step: 1 leaves a message running, 2 a pause
    std::vector<std::string> After;
  } cases[] = {
      {"during a pause", 2, {"Atlanta at New Orleans", "pause", "Buffalo at New England"}},
      {"during a message", 1, {"pause", "Atlanta at New Orleans", "pause"}},
  };
  // After two calls the next step is a message, so the new week's first game, in slot 3, shows at
  // once; after one call the pending pause comes first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh marquee for each case, so the cases share no position.
    NflMarquee marquee(games, locations, 1);
    Calls(marquee, c.CallsBefore);
    // ChooseWeek keeps the step under way but resets the slot and the found flag to the new week's
    // start.
    const int step = marquee.MarqueeStep();
    marquee.ChooseWeek(2);
    EXPECT_EQ(marquee.MarqueeStep(), step);
    EXPECT_EQ(marquee.ViewWeekIndex(), 1);
    EXPECT_EQ(marquee.GameSlot(), 0);
    EXPECT_FALSE(marquee.GameFound());
    std::vector<std::string> after;
    for (const Shown& s : Calls(marquee, 3)) after.push_back(s.Text);
    EXPECT_EQ(after, c.After);
  }
}

TEST(NflMarqueeLabels, TheFavouriteIsTheSideCreditedFewerPoints) {
  const TeamTable locations = DefaultTeamTables().TeamLocation;
  struct Case {
    GameRecord Game;
    FavoriteLabels Expected;
  } cases[] = {
      {ScheduledGame(8, 20, 8.5f, 0), {"NY Giants", "8.5"}},  // the home side credited more
      {ScheduledGame(8, 20, 0, 7), {"Dallas", "7"}},          // no trailing zeros
      {ScheduledGame(8, 20, 0, 0.5f), {"Dallas", "0.5"}},
      {ScheduledGame(8, 20, 3, 3), {"Pik 'em", "0"}},  // equal credits
      {ScheduledGame(8, 20, 0, 0), {"Pik 'em", "0"}},
      {ScheduledGame(8, 20, 0, -3), {"NY Giants", "0"}},  // never entered, but shown plainly
      {ScheduledGame(31, 200, 0, 3), {"", "3"}},          // team numbers outside 1..30: blank
  };
  for (const Case& c : cases) {
    const FavoriteLabels labels = GameFavoriteLabels(c.Game, locations);
    EXPECT_EQ(labels.Favorite, c.Expected.Favorite) << c.Expected.Spread;
    EXPECT_EQ(labels.Spread, c.Expected.Spread) << c.Expected.Favorite;
  }
  // A team number outside 1..30 gives an empty name, so only the leading blank stays before the
  // score.
  EXPECT_EQ(GameMarqueeText(PlayedGame(31, 8, 7, 3), locations), " 7 Dallas 3");
}

TEST(NflMarqueeLabels, SpreadButtonShowsAndHidesKeepingTheTexts) {
  SeasonGames games{};
  games[0][0] = ScheduledGame(8, 20, 0, 6);
  const TeamTable locations = DefaultTeamTables().TeamLocation;
  NflMarquee marquee(games, locations, 1);
  // The spread starts hidden; the captions carry "&" for the button's keyboard mnemonic.
  EXPECT_FALSE(marquee.SpreadShown());
  EXPECT_STREQ(marquee.ShowCaption(), "&Show Spread");
  // The first Next() shows the only game, which fills the labels.
  marquee.Next();
  marquee.ToggleSpread();
  EXPECT_STREQ(marquee.ShowCaption(), "&Hide Spread");
  marquee.ToggleSpread();
  EXPECT_STREQ(marquee.ShowCaption(), "&Show Spread");
  // Toggling twice changes only the caption; the labels keep the texts Next() set.
  EXPECT_EQ(marquee.Favorite(), "Dallas");
  EXPECT_EQ(marquee.Spread(), "6");
}

}  // namespace
}  // namespace quarvell
