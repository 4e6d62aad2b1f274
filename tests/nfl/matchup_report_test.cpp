/*
 * Checks the matchup report's outputs. MakeMatchupReport wraps the lines from BuildMatchupLines
 * with the team names and abbreviations, and the file names, text file, clipboard, web page,
 * printout and messages are all made from that one report. The text file and clipboard add a NOTES
 * heading and a notes field after each record line. The stored lines and the web page do not carry
 * these notes.
 */
#include "nfl/matchup_report.h"

#include <gtest/gtest.h>

#include "data/team_tables.h"
#include "output/output_files.h"
#include "output/report_printing.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

// Only two fields are set, Atlanta 0-6 and Dallas 3-0, which is enough to tell the two teams'
// columns apart.
MatchupReport AtlantaAtDallas() {
  MatchupStats stats{};
  stats[2].SeasonLosses = 6;
  stats[8].SeasonWins = 3;
  return MakeMatchupReport(BuildMatchupLines(stats, 2, 8, DefaultTeamTables().TeamLocation),
                           DefaultTeamTables(), 2, 8);
}

TEST(MatchupFileNames, EachAbbreviationMadeSafeOnItsOwn) {
  MatchupReport report = AtlantaAtDallas();
  EXPECT_EQ(MatchupTextFileName(report), "Atl@Dal.txt");
  EXPECT_EQ(MatchupWebFileName(report), "Atl@Dal.htm");
  report.AwayCityAbr = "A/t";
  report.HomeCityAbr = "..";
  // Each abbreviation is made safe on its own: the slash becomes an underscore, and one left
  // unusable, such as .. or empty, falls back to Team plus that team's number.
  EXPECT_EQ(MatchupTextFileName(report), "A_t@Team8.txt");
  report.AwayCityAbr = "";
  EXPECT_EQ(MatchupWebFileName(report), "Team2@Team8.htm");
}

TEST(MatchupTextLines, OneNotesFieldAfterEachRecordLine) {
  const MatchupReport report = AtlantaAtDallas();
  const std::vector<std::string> lines = MatchupTextLines(report);
  // Title, empty line, game, empty line, heading, then the 19 matchup lines: 24 in all.
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], std::string(24, ' ') + "This Weeks Matchups");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string(24, ' ') + "Atlanta at Dallas");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Category            W  L  T   PF   PA        W  L  T   PF   PA   NOTES");
  EXPECT_EQ(lines[5], "Regular Stats");
  EXPECT_EQ(lines[6], "   Season Record    0  6  0    0    0        3  0  0    0    0 ________");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "Pt Spread Stats");
  EXPECT_EQ(lines[21], "        Division    0  0  0   **   **        0  0  0   **   ** ________");
  EXPECT_EQ(lines[22], "");
  EXPECT_EQ(lines[23], std::string(20, ' ') + "Atlanta                  Dallas");
  // The clipboard: no empty line between the title and the game; the notes fields once, also
  // after the text file was made from the same report.
  const std::string clip = MatchupClipboardText(report);
  // The same heading and body, with the title and the game on consecutive lines; TextFileBytes
  // gives the expected CR LF form.
  std::vector<std::string> clipLines = {lines[0], lines[2], "", lines[4]};
  clipLines.insert(clipLines.end(), lines.begin() + 5, lines.end());
  EXPECT_EQ(clip, TextFileBytes(clipLines));
  EXPECT_EQ(MatchupClipboardMessage(report), "Atlanta at Dallas is on the clipboard");
  // The notes are added only to the output; the stored record lines stay without them.
  EXPECT_EQ(report.Lines[1].find('_'), std::string::npos);
}

TEST(MatchupWebPage, LinesAsStoredUnderTheHeadingWithoutNotes) {
  const MatchupReport report = AtlantaAtDallas();
  // An empty colour setting gives the light page, and BW, below, gives the dark page with white
  // text and yellow headings.
  const std::string page = BuildWebPage(MatchupWebPage(report), "Acme Pool", "");
  std::string expected =
      "<HTML>\r\n<HEAD><TITLE>This Weeks Matchups</TITLE></HEAD>\r\n"
      "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>\r\n"
      "<CENTER><H2><FONT COLOR=RED> Acme Pool </FONT></H2></CENTER>\r\n<P></P><HR><P></P>\r\n"
      "<PRE><STRONG>\r\n<FONT COLOR=BLUE>" +
      std::string(24, ' ') + "This Weeks Matchups</FONT>\r\n\r\n" + std::string(24, ' ') +
      "Atlanta at Dallas\r\n\r\n"
      "Category            W  L  T   PF   PA        W  L  T   PF   PA\r\n";
  // The stored lines go in unchanged under a heading without NOTES.
  for (const std::string& line : report.Lines) expected += line + "\r\n";
  expected +=
      "</STRONG></PRE><P></P><HR><P></P>\r\n"
      "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>\r\n"
      "Acme Pool </FONT></STRONG></CENTER>\r\n<P></P></BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(page, expected);
  const std::string dark = BuildWebPage(MatchupWebPage(report), "Acme Pool", "BW");
  EXPECT_NE(dark.find("<BODY BGCOLOR=#663300 TEXT=WHITE>"), std::string::npos);
  EXPECT_NE(dark.find("<FONT COLOR=YELLOW>" + std::string(24, ' ')), std::string::npos);
  EXPECT_EQ(MatchupWebMessage(report), "A Web Page named Atl@Dal.htm was created.");
}

TEST(PrintMatchupCopy, ThreeCopiesAlike) {
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  // Set before printing, so the begin and page records report landscape.
  printer.SetOrientation(PrinterOrientation::Landscape);
  const MatchupReport report = AtlantaAtDallas();
  ASSERT_TRUE(PrintCopies(printer, 3, [&](Printer& p, int) { PrintMatchupCopy(p, report); }).Ok);
  const auto& log = device->Lines();
  // begin, title, game, heading, 19 lines less the 2 empty ones: 20 a page.
  ASSERT_EQ(log.size(), 1u + 20 * 3 + 2 + 1);
  EXPECT_EQ(log[0], "begin landscape 15120x11520");
  EXPECT_EQ(log[1].substr(0, 5), "text ");
  EXPECT_NE(log[1].find("\"Arial\" 36 w600 iu \"This Weeks Matchups\""), std::string::npos);
  EXPECT_NE(log[2].find("\"Arial\" 30 w500 - \"Atlanta at Dallas\""), std::string::npos);
  EXPECT_NE(log[3].find("360,"), std::string::npos);
  EXPECT_NE(log[3].find("\"Courier New\" 15 w700 u \"Category "), std::string::npos);
  EXPECT_NE(log[5].find("\"Courier New\" 15 w700 - \"   Season Record    0  6  0"),
            std::string::npos);
  EXPECT_NE(log[5].find("0 ________\""), std::string::npos);
  // Each copy takes 20 records after its begin or page marker, so matching records lie 21 and 42
  // apart.
  for (std::size_t i = 1; i <= 20; ++i) {
    EXPECT_EQ(log[i], log[i + 21]) << i;
    EXPECT_EQ(log[i], log[i + 42]) << i;
  }
  EXPECT_EQ(log[21], "page 2 landscape 15120x11520");
}

}  // namespace
}  // namespace quarvell
