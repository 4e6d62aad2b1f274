// The all-picks report: its lines (the text file and the web page) and its printout.
#include "sheets/all_picks_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/team_tables.h"
#include "output/output_files.h"
#include "output/report_printing.h"
#include "sheets/printer_log.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

using test::FindText;
using test::NamedPlayer;
using test::Pick;
using test::ScheduledGame;

// Team numbers index the default team tables. Only the teams used in week 5 are named.
enum Team { Ari = 1, Buf = 4, Chi = 6, Dal = 8, Den = 9, Gb = 11, Mia = 16, NyJ = 21, Sea = 27 };

// Spells out fixed-width gaps. Each game slot is five characters, so 10 blanks are two empty slots
// and 55 are eleven.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Week 5 has games in slots 0, 1, 2 and 14, and an away team alone in slot 5. Of the three
// players, Baxter picked only in week 4.
class AllPicksReportTest : public ::testing::Test {
 protected:
  AllPicksReportTest() {
    // Overwrites only the TeamTables base part of state with the defaults; the other members keep
    // their values.
    static_cast<TeamTables&>(state) = DefaultTeamTables();
    state.PointSpreads = "Yes";
    state.CurrentWeek = 5;
    // SeasonGames is zero-based: index 4 is week 5. The Home Team row later shows the first team
    // of each game as home.
    auto& week = state.SeasonGames[4];
    week[0] = ScheduledGame(Dal, Ari, 0, 3.5f);  // Dallas favoured
    week[1] = ScheduledGame(Mia, NyJ, 0, 0);     // equal credits: the home team on top
    week[2] = ScheduledGame(Den, Sea, 7, 0);     // Seattle favoured
    week[5].AwayTeam = Buf;                      // a slot with an away team only
    week[14] = ScheduledGame(Gb, Chi, 0, 10.5f);
    PlayerRecord a = NamedPlayer("Abbott");
    // The last figure is printed under the pick, giving 5, 4 and 1 on Abbott's second line.
    Pick(a, 4, 0, Dal, 5);
    Pick(a, 4, 1, NyJ, 4);
    Pick(a, 4, 14, Chi, 1);
    // Also indexed by week: 41 is what the TB column shows for week 5.
    a.Tiebreaker[4] = 41;
    PlayerRecord b = NamedPlayer("Baxter");
    Pick(b, 3, 0, Dal, 1);  // week 4 only
    PlayerRecord c = NamedPlayer("Castillo");
    Pick(c, 4, 0, Ari, 8);
    Pick(c, 4, 2, Sea, 2);
    state.PoolPlayers = {a, b, c};
    // Only Abbott and Castillo picked in week 5, so only they are active.
    active = CountActivePlayers(state.PoolPlayers, 5);
    // Rows print in this order. The second figure is what the Wins column shows (2 for Abbott);
    // the last two feed Con.Pts and WinPct (12.5 and 66.7 for Abbott, 12 and 100 for Castillo).
    tallies = {{0, 2, 1, 0, 12.5f, 200.0f / 3}, {2, 1, 0, 0, 12, 100}, {1, 0, 0, 0, 0, 0}};
  }
  // The label is put into the title as given, so " 5" gives "Week  5".
  std::vector<std::string> Lines(const std::string& label = "5") const {
    return AllPicksReport(state, tallies, active, choices).Lines(label);
  }

  ProgramState state;
  ActivePlayers active;
  std::vector<AllPicksTally> tallies;
  AllPicksChoices choices;
};

// Capitals mark the home team. The favourite with its spread stands on top, and for equal spreads
// (Mia, NyJ) the home team does. Baxter, not active, has no rows.
TEST_F(AllPicksReportTest, FavouritesHeaderAndTheActivePlayersWithTheirPoints) {
  const std::vector<std::string> expected = {
      Blanks(32) + "Player Selections   Week 5",
      "",
      "     Favorite      DAL  MIA  Sea  " + Blanks(55) + " GB  ",
      Blanks(19) + " 3.5    0    7 " + Blanks(55) + "10.5 ",
      "     Underdog      Ari  NyJ  DEN  " + Blanks(10) + "Buf  " + Blanks(40) +
          "Chi   TB  Con.Pts",
      "",
      "",
      " Abbott            Dal  NyJ  " + Blanks(60) + "Chi   41    12.5",
      Blanks(19) + "  5    4  " + Blanks(60) + "  1  ",
      "",
      " Castillo          Ari       Sea  " + Blanks(60) + "  0    12",
      Blanks(19) + "  8         2  " + Blanks(60),
      "",
  };
  EXPECT_EQ(Lines(), expected);
  // The file name takes the label unchanged, a leading space included.
  EXPECT_EQ(AllPicksFileName("5"), "Pks5.txt");
  EXPECT_EQ(AllPicksFileName(" 5"), "Pks 5.txt");
  EXPECT_EQ(Lines(" 5")[0], Blanks(32) + "Player Selections   Week  5");
}

// Entire adds inactive players after the active ones. SecondaryTB "None" prints N/A for every
// tiebreaker, and PoolSort names the last column and chooses its figure.
TEST_F(AllPicksReportTest, FiguresTiebreakersAndTheWholePool) {
  state.PoolSort = "WinPct";
  state.SecondaryTB = "None";
  choices.Entire = true;
  std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[4].substr(lines[4].size() - 11), " TB  WinPct");
  // Seven header lines plus two lines for each of the three players.
  ASSERT_EQ(lines.size(), 7u + 3 * 2);
  EXPECT_EQ(lines[7], " Abbott            Dal  NyJ  " + Blanks(60) + "Chi   N/A    66.7");
  EXPECT_EQ(lines[9], " Castillo          Ari       Sea  " + Blanks(60) + " N/A   100.0");
  // Baxter has no picks, so 75 blanks (15 slots of five) stand before his figures.
  EXPECT_EQ(lines[11], " Baxter            " + Blanks(75) + " N/A     0.0");
  state.PoolSort = "Wins";
  lines = Lines();
  EXPECT_EQ(lines[4].substr(lines[4].size() - 10), " TB   Wins");
  EXPECT_EQ(lines[7].substr(lines[7].size() - 10), " N/A     2");
}

TEST_F(AllPicksReportTest, AwayAndHomeWithoutSpreadsAndLongAbbreviations) {
  state.PointSpreads = "No";
  state.TeamCityAbr[Dal] = "Dall";  // four characters are written whole
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[2],
            "     Away Team     Ari  NyJ  Sea  " + Blanks(10) + "Buf  " + Blanks(40) + "Chi  ");
  // " @ " only where both teams exist; no capitals.
  EXPECT_EQ(lines[3], Blanks(19) + " @    @    @   " + Blanks(55) + " @   ");
  // A four-letter abbreviation widens its slot by one character, pushing the rest of the line
  // right.
  EXPECT_EQ(lines[4], "     Home Team     Dall  Mia  Den  " + Blanks(55) + " Gb   TB  Con.Pts");
  EXPECT_EQ(lines[7].substr(0, 30), " Abbott            Dall  NyJ  ");
  // NameAbbrs takes the abbreviations from another table, so slot 0's away team reads differently.
  choices.NameAbbrs = true;
  EXPECT_EQ(Lines()[2].substr(0, 34), "     Away Team     Car  NyJ  Sea  ");
}

TEST_F(AllPicksReportTest, AnEmptyPoolHasTheHeaderOnly) {
  state.PoolPlayers.clear();
  tallies.clear();
  active = CountActivePlayers(state.PoolPlayers, 5);
  // Only the seven header lines remain.
  EXPECT_EQ(Lines().size(), 7u);
}

// The two schemes differ only in the BODY line: "BW" gives white on dark brown, "Color" black on
// tan.
TEST_F(AllPicksReportTest, TheWebPageInBothColourSchemes) {
  const std::vector<std::string> lines = Lines();
  const std::string dark = BuildWebPage(AllPicksPage(lines), "The Pool", "BW");
  const std::string head = "<HTML>\r\n<HEAD><TITLE>Player Selections</TITLE></HEAD>\r\n";
  const std::string after =
      "<CENTER><H2><FONT COLOR=RED> The Pool </FONT></H2></CENTER>\r\n"
      "<P></P><HR><P></P>\r\n<PRE><FONT SIZE=2>\r\n" +
      TextFileBytes(lines) +
      "</PRE></FONT><P></P><HR><P></P>\r\n"
      "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
      "The Pool </STRONG></FONT></I></CENTER>\r\n<P></P></BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(dark, head + "<BODY BGCOLOR=#663300 TEXT=WHITE>\r\n" + after);
  EXPECT_EQ(BuildWebPage(AllPicksPage(lines), "The Pool", "Color"),
            head + "<BODY BGCOLOR=TAN TEXT=BLACK>\r\n" + after);
  EXPECT_STREQ(FrameOf(WebPageKind::AllPicks).FileName, "picks.htm");
}

// Prints into a recording device, so each text's page, position, size and flags can be looked up.
class AllPicksPrint : public AllPicksReportTest {
 protected:
  AllPicksPrint() { printer.SetDevice(device); }
  PrintOutcome Print(int copies) {
    const AllPicksReport report(state, tallies, active, choices);
    // PrintCopies calls PrintCopy once for each copy, passing the copy number.
    return PrintCopies(printer, copies, [&](Printer& p, int copy) { report.PrintCopy(p, copy); });
  }
  std::vector<test::LoggedText> OnPage(int page) const {
    std::vector<test::LoggedText> texts;
    for (const auto& t : test::LoggedTexts(*device))
      if (t.Page == page) texts.push_back(t);
    return texts;
  }

  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer;
  // U = 480 twips, so column 20 starts at 9600.
  static constexpr double U = 11520.0 / 24;  // the column unit of the upright page
};

TEST_F(AllPicksPrint, TitleHeaderAndRowsAtTheirColumns) {
  ASSERT_TRUE(Print(2).Ok);
  // Two copies give exactly one "page 2 " line, one page break between them.
  EXPECT_EQ(test::CountLines(*device, "page 2 "), 1);
  const auto title = FindText(*device, "Player Selections:  Week 5", 1);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->Y, 0);
  EXPECT_EQ(title->Size, 15);
  EXPECT_EQ(title->Flags, "u");
  const auto favourite = FindText(*device, "Favorite", 1);
  const auto dal = FindText(*device, "DAL", 1);
  const auto gb = FindText(*device, "GB", 1);
  const auto spread = FindText(*device, "10.5", 1);
  const auto tb = FindText(*device, "TB", 1);
  const auto heading = FindText(*device, "Con. Pts", 1);
  ASSERT_TRUE(favourite && dal && gb && spread && tb && heading);
  EXPECT_NEAR(favourite->X, U, 1);
  EXPECT_NEAR(dal->X, 4 * U, 1);
  EXPECT_NEAR(gb->X, 18 * U, 1);
  EXPECT_NEAR(spread->X, 18 * U, 1);
  EXPECT_NEAR(tb->X, 19 * U, 1);
  EXPECT_NEAR(heading->X, 20 * U, 1);
  EXPECT_EQ(dal->Size, 8);
  // A rule, 75 twips, the player's line; the whole part of 12.5 and of 12 end 375 past 20u.
  const auto abbott = FindText(*device, state.PoolPlayers[0].Name, 1);
  const auto points = FindText(*device, "12.5", 1);
  const auto whole = FindText(*device, "12", 1);
  const auto guess = FindText(*device, "41", 1);
  ASSERT_TRUE(abbott && points && whole && guess);
  EXPECT_EQ(abbott->X, 0);
  // A full-width rule 75 twips above Abbott's row appears once in each of the two copies.
  EXPECT_EQ(test::CountLines(*device, "line 0," + std::to_string(abbott->Y - 75) + " 11520," +
                                          std::to_string(abbott->Y - 75) + " w1"),
            2);
  const PrinterFont body{"Sans Serif", 8, 400, false, false};
  // Figures are right-aligned on their whole part. Both "12" of 12.5 and the 12 alone end at 20U +
  // 375 = 9975.
  EXPECT_NEAR(points->X + device->TextWidth(body, "12"), 20 * U + 375, 1);
  EXPECT_NEAR(whole->X + device->TextWidth(body, "12"), 20 * U + 375, 1);
  EXPECT_NEAR(guess->X, 19 * U, 1);
  EXPECT_FALSE(FindText(*device, state.PoolPlayers[1].Name));  // not active
}

TEST_F(AllPicksPrint, WithoutSpreadsTheAtSignStandsWhereverThereIsAnAwayTeam) {
  state.PointSpreads = "No";
  state.SecondaryTB = "None";
  state.PoolSort = "Wins";
  choices.Entire = true;
  ASSERT_TRUE(Print(1).Ok);
  int at = 0;
  for (const auto& t : test::LoggedTexts(*device))
    if (t.Text == " @ ") {
      ++at;
      EXPECT_NE(std::lround(t.X), std::lround(7 * U)) << "slot 3 has no game";
    }
  EXPECT_EQ(at, 5);  // slots 0, 1, 2, 5 (an away team only) and 14
  const auto baxter = FindText(*device, state.PoolPlayers[1].Name);
  ASSERT_TRUE(baxter);
  bool guess = false;  // none entered: printed as 0 at 19u
  for (const auto& t : test::LoggedTexts(*device))
    guess |= t.Y == baxter->Y && t.Text == "0" && std::abs(t.X - 19 * U) <= 1;
  EXPECT_TRUE(guess);
  EXPECT_TRUE(FindText(*device, "Wins"));
}

TEST_F(AllPicksPrint, ALongPoolRunsOnToFurtherPagesWithoutHeads) {
  choices.Entire = true;
  // Sixty copies of Abbott, all with tallies, make the rows overflow onto a second and third page.
  state.PoolPlayers.resize(60, state.PoolPlayers[0]);
  tallies.clear();
  for (int p = 0; p < 60; ++p) tallies.push_back({p, 1, 0, 0, 3, 0});
  ASSERT_TRUE(Print(1).Ok);
  EXPECT_EQ(test::CountLines(*device, "page "), 2);  // three pages
  int favourites = 0, rowsOn3 = 0;
  for (const auto& t : test::LoggedTexts(*device)) {
    favourites += t.Text == "Favorite";
    rowsOn3 += t.Page == 3 && t.Text == state.PoolPlayers[0].Name;
    // 8 points × 20 twips × 1.15 = 184 twips, the body line height. Every text's bottom stays
    // above 15120, and 184 is also the y of each later page's first rule.
    EXPECT_LT(t.Y + 8 * 20 * 1.15, 15120) << t.Text;
  }
  EXPECT_EQ(favourites, 1);
  EXPECT_GT(rowsOn3, 0);
  // Each later page starts with a row's rule one body line from the top.
  EXPECT_EQ(test::CountLines(*device, "line 0,184 11520,184 w1"), 2);
  for (const std::string& line : device->Lines()) {
    if (line.rfind("line 0,", 0) != 0) continue;
    const long y = std::stol(line.substr(7));
    // No rule is drawn below 15120 − 1440 + 518 = 14198 twips.
    EXPECT_LE(y, 15120 - 1440 + 518) << line;
  }
}

}  // namespace
}  // namespace quarvell
