/*
 * Checks how a points report is turned into output. PointsTitles picks the three titles from the
 * choice and the week labels. PointsTextLines gives the lines for display, and the clipboard text
 * is those lines as text-file bytes. PointsWebPage feeds BuildWebPage, and PrintPointsCopy draws
 * one copy for PrintCopies through a printer device that records each call. EmptyRangeReport
 * builds a report in which no game is counted, so every row is zero and in team-number order,
 * which keeps each expected line fixed.
 */
#include "nfl/points_report.h"

#include <gtest/gtest.h>

#include "data/team_tables.h"
#include "output/output_files.h"
#include "output/report_printing.h"
#include "support/recording_printer.h"
#include "support/season_builder.h"

namespace quarvell {
namespace {

// The one played game lies outside the range and is not counted. The labels "5" and "3" are passed
// as strings and show up verbatim in the titles.
PointsReport EmptyRangeReport(const PointsChoice& choice) {
  SeasonGames games{};
  games[0][0] = test::PlayedGame(1, 2, 30, 10);
  // Start 5 after end 3: nothing counted.
  const PointsLists lists = BuildPointsLists(games, DefaultTeamTables().TeamLocation, 5, 3, choice);
  return MakePointsReport(choice, "5", "3", lists);
}

TEST(PointsTitles, ByChoiceAndWeekLabels) {
  struct Case {
    PointsChoice choice;
    // The expected titles: the heading, the week line and the statistics line.
    std::array<const char*, 3> titles;
  };
  // The first title and the offence or defence wording follow PointsAllowed, and the last words
  // follow the location. The third case shows that ByConference and TotalPoints change no title.
  const Case cases[] = {
      {{}, {"Points Scored", "Between Week 10 And Week 12", "Offensive Statistics: All Games"}},
      {{.Location = PointsLocation::Home, .PointsAllowed = true},
       {"Points Allowed", "Between Week 10 And Week 12", "Defensive Statistics: Home Games"}},
      {{.Location = PointsLocation::Road, .ByConference = true, .TotalPoints = true},
       {"Points Scored", "Between Week 10 And Week 12", "Offensive Statistics: Away Games"}},
  };
  for (const Case& c : cases) {
    const auto titles = PointsTitles(c.choice, "10", "12");
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(titles[i], c.titles[i]);
  }
}

TEST(PointsTextLines, CentredTitlesThenBothListsUnderTheirCaption) {
  const PointsReport report = EmptyRangeReport({.PointsAllowed = true});
  const std::vector<std::string> lines = PointsTextLines(report);
  // Three titles, a blank, a caption and 15 rows, then a blank, the caption again and 15 more
  // rows: 37 lines.
  ASSERT_EQ(lines.size(), 3u + 1 + 1 + 15 + 1 + 1 + 15);
  // The padding matches (66 - length) / 2 rounded down: (66 - 14) / 2 = 26 here, (66 - 25) / 2 =
  // 20 for the week line and (66 - 31) / 2 = 17 for the statistics line.
  EXPECT_EQ(lines[0], std::string(26, ' ') + "Points Allowed");
  EXPECT_EQ(lines[1], std::string(20, ' ') + "Between Week 5 And Week 3");
  EXPECT_EQ(lines[2], std::string(17, ' ') + "Defensive Statistics: All Games");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Rank Team           Pts    Gms ");
  // Without TotalPoints the value is shown as an average, hence "0.0".
  EXPECT_EQ(lines[5], "  1 Arizona         0.0     0");
  EXPECT_EQ(lines[20], "");
  EXPECT_EQ(lines[21], lines[4]);
  EXPECT_EQ(lines[36], " 30 Washington      0.0     0");
  EXPECT_EQ(PointsTextLines(EmptyRangeReport({}))[0], std::string(26, ' ') + "Points Scored");
  // The clipboard holds the same lines, the last one ended too.
  EXPECT_EQ(PointsClipboardText(report), TextFileBytes(lines));
}

TEST(PointsWebPage, TheBlockStandsInTheLineColourLeftOpen) {
  const PointsReport report = EmptyRangeReport({.TotalPoints = true});
  // With TotalPoints the values are whole numbers ("0" rather than "0.0"). An empty third argument
  // gives the yellow page; the lines are joined with CRLF.
  const std::string page = BuildWebPage(PointsWebPage(report), "Acme Pool", "");
  const std::string expectedStart =
      "<HTML>\r\n<HEAD><TITLE>Off/Def Statistics</TITLE></HEAD>\r\n"
      "<BODY BGCOLOR=YELLOW TEXT=BLACK>\r\n"
      "<CENTER><H2><FONT COLOR=RED>Acme Pool </FONT></H2></CENTER>\r\n<P></P><HR><P></P>\r\n"
      "<PRE><STRONG><FONT COLOR=BLUE>\r\nPoints Scored\r\nBetween Week 5 And Week 3\r\n"
      "Offensive Statistics: All Games\r\n\r\nRank Team           Pts    Gms \r\n"
      "  1 Arizona          0      0\r\n";
  // Only the head and the tail are compared; the rows in between are not.
  EXPECT_EQ(page.substr(0, expectedStart.size()), expectedStart);
  const std::string expectedEnd =
      " 30 Washington       0      0\r\n</STRONG></PRE><P></P><HR><P></P>\r\n"
      "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\nAcme Pool</STRONG></FONT></CENTER>\r\n"
      "<P></P></BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(page.substr(page.size() - expectedEnd.size()), expectedEnd);
  EXPECT_EQ(page.find("</FONT>\r\n</STRONG></PRE>"), std::string::npos);
  // "BW" switches the page to the dark colour set, which also changes the colour of the block.
  const std::string dark = BuildWebPage(PointsWebPage(report), "Acme Pool", "BW");
  EXPECT_NE(dark.find("<BODY BGCOLOR=#003399 TEXT=WHITE>\r\n<CENTER><H2><FONT COLOR=LIME>"),
            std::string::npos);
  EXPECT_NE(dark.find("<PRE><STRONG><FONT COLOR=YELLOW>\r\n"), std::string::npos);
  EXPECT_EQ(PointsWebMessage(),
            "An NFL Team Webpage named points.htm was created.\r\n"
            "Don't Forget to Update Your Pool Home Page.");
}

TEST(PrintPointsCopy, TitlesCentredThenListsInWeight600) {
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  const PointsReport report = EmptyRangeReport({.Location = PointsLocation::Road});
  const PrintOutcome outcome =
      PrintCopies(printer, 2, [&](Printer& p, int) { PrintPointsCopy(p, report); });
  ASSERT_TRUE(outcome.Ok);
  const auto& log = device->Lines();
  // One page per copy: begin, 3 titles, 2 captions, 30 lines; page 2 the same; end.
  ASSERT_EQ(log.size(), 1u + 35 + 1 + 35 + 1);
  // Titles are in Arial size 16 and the caption and rows in Courier New size 14, all at weight
  // 600; the captions carry "u" and the rows "-".
  EXPECT_EQ(log[1], "text 4764,0 \"Arial\" 16 w600 u \"Points Scored\"");
  EXPECT_EQ(log[3], "text 3359,736 \"Arial\" 16 w600 u \"Offensive Statistics: Away Games\"");
  EXPECT_EQ(log[4], "text 0,1426 \"Courier New\" 14 w600 u \"Rank Team           Pts    Gms \"");
  EXPECT_EQ(log[5], "text 0,1748 \"Courier New\" 14 w600 - \"  1 Arizona         0.0     0\"");
  EXPECT_EQ(log[20], "text 0,6900 \"Courier New\" 14 w600 u \"Rank Team           Pts    Gms \"");
  EXPECT_EQ(log[35], "text 0,11730 \"Courier New\" 14 w600 - \" 30 Washington      0.0     0\"");
  // The second copy opens its own page record before its 35 text lines.
  EXPECT_EQ(log[36], "page 2 portrait 11520x15120");
  EXPECT_EQ(log.back(), "end");
}

}  // namespace
}  // namespace quarvell
