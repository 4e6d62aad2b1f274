/*
 * Checks BuildWebPage, which wraps a WebPage's lines in the HTML frame that FrameOf gives its kind
 * and joins every line with CRLF. The scheme argument picks the frame's dark body only when it is
 * exactly "BW"; any other string gives the light page. A few pages are compared whole in each
 * scheme, while every kind is checked for the shared header, trailer, block and footer, and the
 * frames' file names are checked as a set.
 */
#include "output/web_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarvell {
namespace {

// Every line, the last included, ends in CRLF, so expected pages end in "</HTML>\r\n" as built
// pages do.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// The heading is added after the body line and must come out in that order, wrapped in its frame's
// colour.
WebPage TwoLineBody(WebPageKind kind) {
  WebPage page{kind};
  page.Add("Week  1   Denver        24-17");
  page.AddHeading("Team             W  L  T");
  return page;
}

std::vector<WebPageKind> AllKinds() {
  std::vector<WebPageKind> kinds;
  // Casting each index below kWebPageKinds relies on the enum's values running from 0 with no
  // gaps.
  for (int k = 0; k < kWebPageKinds; ++k) kinds.push_back(static_cast<WebPageKind>(k));
  return kinds;
}

// Whole pages are compared because frames differ in small details, such as a trailing blank after
// "Pool Standings" in the title and none after "Player Selections".
TEST(WebFrame, LightPagesWholeByteForByte) {
  // An accent page in the light scheme.
  EXPECT_EQ(
      BuildWebPage(TwoLineBody(WebPageKind::Standings), "Acme Pool", "WB"),
      Lines({"<HTML>", "<HEAD><TITLE>Pool Standings </TITLE></HEAD>",
             "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>",
             "<CENTER><H2><FONT COLOR=RED>Acme Pool </FONT></H2></CENTER>", "<P></P><HR><P></P>",
             "<PRE><STRONG>", "Week  1   Denver        24-17",
             "<FONT COLOR=BLUE>Team             W  L  T</FONT>",
             "</STRONG></PRE><P></P><HR><P></P>", "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>",
             "Acme Pool </STRONG></FONT></CENTER>", "<P></P></BODY>", "</HTML>"}));
  // The all-picks page: its small block closes its font after the block.
  EXPECT_EQ(
      BuildWebPage(TwoLineBody(WebPageKind::AllPicks), "Acme Pool", "WB"),
      Lines({"<HTML>", "<HEAD><TITLE>Player Selections</TITLE></HEAD>",
             "<BODY BGCOLOR=TAN TEXT=BLACK>",
             "<CENTER><H2><FONT COLOR=RED> Acme Pool </FONT></H2></CENTER>", "<P></P><HR><P></P>",
             "<PRE><FONT SIZE=2>", "Week  1   Denver        24-17",
             "<FONT COLOR=BLUE>Team             W  L  T</FONT>", "</PRE></FONT><P></P><HR><P></P>",
             "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>",
             "Acme Pool </STRONG></FONT></I></CENTER>", "<P></P></BODY>", "</HTML>"}));
}

TEST(WebFrame, EveryPageHasTheFrameAroundItsLines) {
  for (WebPageKind kind : AllKinds()) {
    const WebFrame& frame = FrameOf(kind);
    SCOPED_TRACE(frame.Title);
    for (const char* scheme : {"WB", "BW"}) {
      const std::string page = BuildWebPage(TwoLineBody(kind), "Acme Pool", scheme);
      // rfind from position 0 can match only at the start, so a result of 0 means the page begins
      // with the exact header and title.
      EXPECT_EQ(
          page.rfind("<HTML>\r\n<HEAD><TITLE>" + std::string(frame.Title) + "</TITLE></HEAD>\r\n",
                     0),
          0u);
      EXPECT_TRUE(page.ends_with("<P></P></BODY>\r\n</HTML>\r\n"));
      // The report's lines stand whole inside the block, the heading line in a colour.
      EXPECT_NE(page.find("\r\nWeek  1   Denver        24-17\r\n<FONT COLOR="), std::string::npos);
      EXPECT_NE(page.find(">Team             W  L  T</FONT>\r\n"), std::string::npos);
      // The footer's notice (DECISIONS.md) and the pool title.
      EXPECT_NE(page.find("&#169 1997<BR>\r\nAcme Pool"), std::string::npos);
      // No blank line anywhere: "\n\n" would mean an empty line was emitted.
      EXPECT_EQ(page.find("\n\n"), std::string::npos);
    }
  }
}

TEST(WebFrame, PageFileNamesAreTheProgramsOwn) {
  std::vector<std::string> names;
  for (WebPageKind kind : AllKinds())
    if (FrameOf(kind).FileName) names.push_back(FrameOf(kind).FileName);
  // Sorting makes the check independent of enum order; the duplicate "picks.htm" stays in, so the
  // list has 16 names.
  std::sort(names.begin(), names.end());
  // picks.htm is written by the player matrix and by the all-picks report; the team and
  // matchup pages are named after their teams.
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "analyze.htm", "digital.htm", "experts.htm", "favund.htm", "league.htm", "nfl.htm",
                "nflconf.htm", "picks.htm", "picks.htm", "points.htm", "poolpros.htm",
                "poolroom.htm", "poolstat.htm", "standing.htm", "statpak.htm", "whoshot.htm"}));
  // Kinds with a null FileName are left out of the list above; these two must be among them.
  EXPECT_EQ(FrameOf(WebPageKind::Team).FileName, nullptr);
  EXPECT_EQ(FrameOf(WebPageKind::Matchup).FileName, nullptr);
}

TEST(WebFrame, DarkSchemeOnlyForExactlyBW) {
  for (WebPageKind kind : AllKinds()) {
    SCOPED_TRACE(FrameOf(kind).Title);
    const std::string dark = BuildWebPage(TwoLineBody(kind), "Acme Pool", "BW");
    // Each frame's own DarkBody or LightBody line must appear, ending a line.
    EXPECT_NE(dark.find(std::string(FrameOf(kind).DarkBody) + "\r\n"), std::string::npos);
    const std::string light = BuildWebPage(TwoLineBody(kind), "Acme Pool", "WB");
    EXPECT_NE(light.find(std::string(FrameOf(kind).LightBody) + "\r\n"), std::string::npos);
    // Case matters and empty counts as not dark: these give the light page byte for byte.
    for (const char* other : {"bw", "Bw", ""})
      EXPECT_EQ(BuildWebPage(TwoLineBody(kind), "Acme Pool", other), light);
  }
}

// Dark frames differ by kind: Points opens its block in YELLOW and has no blank before the
// footer's closing tags.
TEST(WebFrame, DarkPagesWholeByteForByte) {
  // An accent page: LIME accents; its heading lines WHITE on the standings page.
  EXPECT_EQ(
      BuildWebPage(TwoLineBody(WebPageKind::Standings), "Acme Pool", "BW"),
      Lines({"<HTML>", "<HEAD><TITLE>Pool Standings </TITLE></HEAD>",
             "<BODY BGCOLOR=#2F2F4F TEXT=YELLOW>",
             "<CENTER><H2><FONT COLOR=LIME>Acme Pool </FONT></H2></CENTER>", "<P></P><HR><P></P>",
             "<PRE><STRONG>", "Week  1   Denver        24-17",
             "<FONT COLOR=WHITE>Team             W  L  T</FONT>",
             "</STRONG></PRE><P></P><HR><P></P>", "<CENTER><STRONG><FONT COLOR=LIME>&#169 1997<BR>",
             "Acme Pool </STRONG></FONT></CENTER>", "<P></P></BODY>", "</HTML>"}));
  // The coloured block opening follows the scheme.
  EXPECT_EQ(
      BuildWebPage(TwoLineBody(WebPageKind::Points), "Acme Pool", "BW"),
      Lines({"<HTML>", "<HEAD><TITLE>Off/Def Statistics</TITLE></HEAD>",
             "<BODY BGCOLOR=#003399 TEXT=WHITE>",
             "<CENTER><H2><FONT COLOR=LIME>Acme Pool </FONT></H2></CENTER>", "<P></P><HR><P></P>",
             "<PRE><STRONG><FONT COLOR=YELLOW>", "Week  1   Denver        24-17",
             "<FONT COLOR=YELLOW>Team             W  L  T</FONT>",
             "</STRONG></PRE><P></P><HR><P></P>", "<CENTER><STRONG><FONT COLOR=LIME>&#169 1997<BR>",
             "Acme Pool</STRONG></FONT></CENTER>", "<P></P></BODY>", "</HTML>"}));
  // A fixed page keeps its red heading and footer in the dark scheme.
  EXPECT_EQ(
      BuildWebPage(TwoLineBody(WebPageKind::NflResults), "Acme Pool", "BW"),
      Lines({"<HTML>", "<HEAD><TITLE>NFL Weekly Results</TITLE></HEAD>",
             "<BODY BGCOLOR=#663300 TEXT=WHITE>",
             "<CENTER><H2><FONT COLOR=RED> Acme Pool </FONT></H2></CENTER>", "<P></P><HR><P></P>",
             "<PRE><STRONG>", "Week  1   Denver        24-17",
             "<FONT COLOR=YELLOW>Team             W  L  T</FONT>",
             "</STRONG></PRE><P></P><HR><P></P>", "<CENTER><STRONG><FONT COLOR=RED> &#169 1997<BR>",
             "Acme Pool </FONT></STRONG></CENTER>", "<P></P></BODY>", "</HTML>"}));
}

TEST(WebFrame, LinesBeforeAndAfterTheBlockAndBytesAsTheyAre) {
  WebPage page{WebPageKind::PoolAnalyst};
  page.BeforeBlock = {"<H3>heading</H3>", "<FONT SIZE=4>"};
  page.Add("caf\xe9 & <b>");  // no translation of the report's bytes
  page.AfterBlock = {"</FONT>"};
  // BeforeBlock lines sit between the opening rule and <PRE>, and AfterBlock lines after the
  // closing rule, each on its own CRLF line.
  const std::string html = BuildWebPage(page, "P", "WB");
  // The body line's "&", "<b>" and non-ASCII byte come through unescaped.
  EXPECT_NE(html.find("<P></P><HR><P></P>\r\n<H3>heading</H3>\r\n<FONT SIZE=4>\r\n<PRE>\r\n"
                      "caf\xe9 & <b>\r\n</PRE><P></P><HR><P></P>\r\n</FONT>\r\n<CENTER>"),
            std::string::npos);
}

}  // namespace
}  // namespace quarvell
