#include "standings/standings_report.h"

#include <gtest/gtest.h>

#include "standings/standings_lines.h"

namespace quarvell {
namespace {

TEST(StandingsHeaderLines, TitleByViewAndRange) {
  ProgramState s;
  struct Case {
    StandingsView view;
    int start, end;
    const char* title;
  };
  const Case cases[] = {
      {StandingsView::OneWeek, 1, 7, "Player Standings:   Week 7"},
      {StandingsView::OneWeek, 3, 7, "Player Standings:   Week 3 To 7"},
      {StandingsView::Season, 1, 7, "Season Standings   Week 1 To Week 7"},
      {StandingsView::Season, 9, 7, "Season Standings   Week 9 To Week 7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StandingsHeaderLines(c.view, c.start, c.end, s)[0], c.title);
}

TEST(StandingsHeaderLines, SettingsLines) {
  struct Case {
    const char* tbMethod;
    const char* mondayPts;
    const char* sort;
    const char* spreads;
    const char* tiebreak;
    const char* determined;
    const char* pointSpreads;
  };
  const Case cases[] = {
      {"MonGame", "WinningMargin", "Wins", "Yes", "Mon. Tiebreaker: Winning Margin",
       "Standings Determined By: Total Wins", "Point Spreads: In Use"},
      {"MonGame", "TotalPoints", "WinPct", "No", "Mon. Tiebreaker: Total Points",
       "Standings Determined By: Winning Pct.", "Point Spreads: Not Used"},
      {"MonGame", "NotUsed", "Confidence", "yes", "Mon. Tiebreaker: Total Points",
       "Standings Determined By: Confidence Pts.", "Point Spreads: Not Used"},
      {"Wins", "TotalPoints", "Other", "No", "Tiebreak Method: Wins",
       "Standings Determined By: Confidence Pts.", "Point Spreads: Not Used"},
      {"WinPct", "TotalPoints", "Wins", "No", "Tiebreak Method: Winning Pct.",
       "Standings Determined By: Total Wins", "Point Spreads: Not Used"},
      {"NotUsed", "TotalPoints", "Wins", "No", "Tiebreak Method: None",
       "Standings Determined By: Total Wins", "Point Spreads: Not Used"},
      {"monGame", "TotalPoints", "Wins", "No", "Tiebreak Method: None",
       "Standings Determined By: Total Wins", "Point Spreads: Not Used"},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.TBMethod = c.tbMethod;
    s.MondayPts = c.mondayPts;
    s.StandingsSort = c.sort;
    s.PointSpreads = c.spreads;
    const auto h = StandingsHeaderLines(StandingsView::OneWeek, 1, 1, s);
    EXPECT_EQ(h[1], c.tiebreak);
    EXPECT_EQ(h[2], c.determined);
    EXPECT_EQ(h[3], c.pointSpreads);
  }
}

StandingsReport TwoLineReport(const std::string& endLabel) {
  StandingsListing l;
  l.View = StandingsView::OneWeek;
  l.StartWeek = 1;
  l.EndWeek = 7;
  l.EndLabel = endLabel;
  l.Caption = WeekHeading("Confidence");
  l.Lines = {"first line", "second line"};
  ProgramState s;
  s.StandingsSort = "Confidence";
  return MakeStandingsReport(l, s);
}

TEST(StandingsReport, TextFile) {
  EXPECT_EQ(StandingsTextFileName(TwoLineReport("7")), "PStnd7.txt");
  EXPECT_EQ(StandingsTextFileName(TwoLineReport(" 7")), "PStnd 7.txt");
  EXPECT_EQ(StandingsTextFileMessage("PStnd 7.txt"), "A text file named PStnd 7.txt was created.");
  EXPECT_EQ(StandingsTextFileLines(TwoLineReport("7")),
            (std::vector<std::string>{"Player Standings:   Week 7", "Mon. Tiebreaker: Total Points",
                                      "Standings Determined By: Confidence Pts.",
                                      "Point Spreads: Not Used", "", WeekHeading("Confidence"), "",
                                      "first line", "second line"}));
}

TEST(StandingsReport, Clipboard) {
  EXPECT_EQ(StandingsClipboardText(TwoLineReport("7")),
            "Player Standings:   Week 7\r\nMon. Tiebreaker: Total Points\r\n"
            "Standings Determined By: Confidence Pts.\r\nPoint Spreads: Not Used\r\n\r\n" +
                WeekHeading("Confidence") + "\r\nfirst line\r\nsecond line\r\n");
  StandingsReport empty = TwoLineReport("7");
  empty.Lines.clear();
  const std::string text = StandingsClipboardText(empty);
  EXPECT_EQ(text.substr(text.size() - WeekHeading("Confidence").size() - 2),
            WeekHeading("Confidence") + "\r\n");
}

TEST(StandingsReport, WebBlock) {
  const StandingsReport r = TwoLineReport("7");
  const std::string heading = WeekHeading("Confidence");
  EXPECT_EQ(StandingsWebBlockLines(r, "BW"),
            (std::vector<std::string>{r.Header[0], r.Header[1], r.Header[2], r.Header[3], "",
                                      "<FONT COLOR=WHITE>" + heading + "</FONT>", "",
                                      "first line", "second line"}));
  EXPECT_EQ(StandingsWebBlockLines(r, "bw")[5], "<FONT COLOR=BLUE>" + heading + "</FONT>");
  EXPECT_EQ(StandingsWebMessage(),
            "An Zovira Raza Standings Web Page Named standing.htm was created.\r\n\r\n"
            "Don't forget to update your Zovira Raza Index Page.");
}

TEST(StandingsReport, Printout) {
  const StandingsPrintout p = MakeStandingsPrintout(TwoLineReport("7"));
  EXPECT_EQ(p.HeadFont, (PrintFontSpec{"Sans Serif", 12, 500, true, false}));
  EXPECT_EQ(p.TitleFont, (PrintFontSpec{"Sans Serif", 14, 500, false, false}));
  EXPECT_EQ(p.BodyFont, (PrintFontSpec{"Courier New", 12, 500, false, true}));
  EXPECT_EQ(p.Brand, "Brellmont Office Football Pools");
  EXPECT_EQ(p.Address, "");
  EXPECT_EQ(p.Header[0], "Player Standings:   Week 7");
  EXPECT_EQ(p.ColumnHeading, WeekHeading("Confidence"));
  EXPECT_EQ(p.Lines, (std::vector<std::string>{"first line", "second line"}));
}

TEST(StandingsReport, FromTheShownStandings) {
  ProgramState s;
  s.PoolPlayers.resize(2);
  s.PoolPlayers[0].Name = "Zed               ";
  s.PoolPlayers[0].Picks[2][0] = 1;
  s.CurrentWeek = 3;
  s.PoolSort = "Wins";
  PoolStandings st(s);
  st.ChooseSortBy(kSortByNames);  // names order: the ranking key stays Total Wins
  st.ShowSeason();
  const StandingsReport r = MakeStandingsReport(st.Listing(), s);
  EXPECT_EQ(r.Header[0], "Season Standings   Week 1 To Week 3");
  EXPECT_EQ(r.Header[2], "Standings Determined By: Total Wins");
  EXPECT_EQ(r.ColumnHeading, SeasonHeading("Wins"));
  EXPECT_EQ(r.Lines, st.Listing().Lines);  // only the listed player
  EXPECT_EQ(r.Lines.size(), 1u);
  EXPECT_EQ(r.EndLabel, "3");
}

}  // namespace
}  // namespace quarvell
