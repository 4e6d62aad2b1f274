/*
 * Pins down the HTML frame BuildWebPage puts around a report body for every page kind. A table of
 * expected pieces for each kind is assembled into a whole page and compared byte for byte, first
 * in the light scheme and then in the dark one, which only the exact code BW selects. Full dark
 * pages are spelled out for three kinds. A last test checks that lines before and after the
 * preformatted block sit around it and that the report's own bytes pass through unchanged.
 */
#include "core/web_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvell {
namespace {

// Adds CRLF after every line including the last, which is how the built pages end.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Each page's frame as the pages are meant to read, with the light scheme and a body of
// one plain line and one heading line.
struct Variant {
  WebPageKind kind;
  // Null for kinds with no fixed file name; the first test expects FrameOf to give null for those
  // too.
  const char* fileName;
  const char* title;
  const char* lightBody;
  const char* darkBody;
  // Chooses between the two heading forms. In the dark pages checked below it also means LIME
  // accents, while kinds without it keep a red heading and footer.
  bool accent;
  // The tail after the pool name on the footer's last line. Spacing and tag order differ between
  // kinds, so each one is written out.
  const char* closing;
  // blockOpen and blockClose wrap the report lines; Points and Team add a blue font to the
  // opening.
  const char* blockOpen;
  const char* blockClose;
};

const std::vector<Variant>& Variants() {
  // A function-local static, so the table is built once on first use. No test depends on row
  // order, only on the count matching kWebPageKinds. Two kinds share picks.htm.
  static const std::vector<Variant> v = {
      {WebPageKind::Standings, "standing.htm", "Pool Standings ", "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>",
       "<BODY BGCOLOR=#2F2F4F TEXT=YELLOW>", true, " </STRONG></FONT></CENTER>", "<PRE><STRONG>",
       "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::PlayerMatrix, "picks.htm", " Player Selections ",
       "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>", "<BODY BGCOLOR=#003399 TEXT=WHITE>", true,
       " </STRONG></FONT></CENTER>", "<PRE>", "</PRE><P></P><HR><P></P>"},
      {WebPageKind::PoolRoom, "poolroom.htm", " The Pool Room ", "<BODY BGCOLOR=TAN TEXT=BLACK>",
       "<BODY BGCOLOR=#003399 TEXT=WHITE>", true, " </STRONG></FONT></CENTER>", "<PRE><STRONG>",
       "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::Points, "points.htm", "Off/Def Statistics", "<BODY BGCOLOR=YELLOW TEXT=BLACK>",
       "<BODY BGCOLOR=#003399 TEXT=WHITE>", true, "</STRONG></FONT></CENTER>",
       "<PRE><STRONG><FONT COLOR=BLUE>", "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::Team, nullptr, "NFL Team Results", "<BODY BGCOLOR=TAN TEXT=BLACK>",
       "<BODY BGCOLOR=#003399 TEXT=WHITE>", true, "</STRONG></FONT></CENTER>",
       "<PRE><STRONG><FONT COLOR=BLUE>", "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::League, "league.htm", "NFL League Standings", "<BODY BGCOLOR=TAN TEXT=BLACK>",
       "<BODY BGCOLOR=#003399 TEXT=WHITE>", true, " </STRONG></FONT></CENTER>", "<PRE><STRONG>",
       "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::WhosHot, "whoshot.htm", "Who's Hot, Who's Not",
       "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>", "<BODY BGCOLOR=#003399 TEXT=WHITE>", true,
       " </STRONG></FONT></I></CENTER>", "<PRE><STRONG>", "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::NflResults, "nfl.htm", "NFL Weekly Results", "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>",
       "<BODY BGCOLOR=#663300 TEXT=WHITE>", false, " </FONT></STRONG></CENTER>", "<PRE><STRONG>",
       "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::Conference, "nflconf.htm", "NFL Conference Standings",
       "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>", "<BODY BGCOLOR=#663300 TEXT=WHITE>", false,
       " </STRONG></FONT></CENTER>", "<PRE><STRONG>", "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::FavUnd, "favund.htm", "NFL Fav/Und Standings", "<BODY BGCOLOR=TAN TEXT=BLACK>",
       "<BODY BGCOLOR=#663300 TEXT=WHITE>", false, " </FONT></STRONG></CENTER>", "<PRE><STRONG>",
       "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::Matchup, nullptr, "This Weeks Matchups", "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>",
       "<BODY BGCOLOR=#663300 TEXT=WHITE>", false, " </FONT></STRONG></CENTER>", "<PRE><STRONG>",
       "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::PlayerStatPak, "statpak.htm", " The Player StatPak ",
       "<BODY BGCOLOR=TAN TEXT=BLACK>", "<BODY BGCOLOR=#663300 TEXT=WHITE>", false,
       " </FONT></STRONG></CENTER>", "<PRE>", "</PRE><P></P><HR><P></P>"},
      {WebPageKind::PoolStatPak, "poolstat.htm", " The Pool StatPak", "<BODY BGCOLOR=TAN TEXT=BLACK>",
       "<BODY BGCOLOR=#663300 TEXT=WHITE>", false, " </STRONG></FONT></I></CENTER>", "<PRE>",
       "</PRE><P></P><HR><P></P>"},
      {WebPageKind::Experts, "experts.htm", "The Pool Experts", "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>",
       "<BODY BGCOLOR=#663300 TEXT=WHITE>", false, " </STRONG></FONT></CENTER>", "<PRE><STRONG>",
       "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::PoolAnalyst, "poolpros.htm", "The Pool Analyst",
       "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>", "<BODY BGCOLOR=#663300 TEXT=WHITE>", false,
       " </STRONG></FONT></CENTER>", "<PRE>", "</PRE><P></P><HR><P></P>"},
      {WebPageKind::Analyzer, "analyze.htm", " The NFL Analyzer ", "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>",
       "<BODY BGCOLOR=#663300 TEXT=WHITE>", false, " </STRONG></FONT></I></CENTER>", "<PRE><STRONG>",
       "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::Digital, "digital.htm", "The Digital Pool ", "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>",
       "<BODY BGCOLOR=#663300 TEXT=WHITE>", false, " </STRONG></FONT></CENTER>", "<PRE><STRONG>",
       "</STRONG></PRE><P></P><HR><P></P>"},
      {WebPageKind::AllPicks, "picks.htm", "Player Selections", "<BODY BGCOLOR=TAN TEXT=BLACK>",
       "<BODY BGCOLOR=#663300 TEXT=WHITE>", false, " </STRONG></FONT></I></CENTER>",
       "<PRE><FONT SIZE=2>", "</PRE></FONT><P></P><HR><P></P>"},
  };
  return v;
}

// One plain line and one heading line, so each page shows a plain line passing through untouched
// and a heading wrapped in a font tag.
WebPage TwoLineBody(WebPageKind kind) {
  WebPage page{kind};
  page.Add("Week  1   Denver        24-17");
  page.AddHeading("Team             W  L  T");
  return page;
}

TEST(WebFrame, EveryPageMatchesItsFrameInTheLightScheme) {
  // Tying the table's size to kWebPageKinds makes a new page kind fail here until a row is added
  // for it.
  ASSERT_EQ(Variants().size(), static_cast<std::size_t>(kWebPageKinds));
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.title);
    // Accent pages have no space before the pool name in the heading; the others do.
    const std::string heading =
        v.accent ? "<CENTER><H2><FONT COLOR=RED>Acme Pool </FONT></H2></CENTER>"
                 : "<CENTER><H2><FONT COLOR=RED> Acme Pool </FONT></H2></CENTER>";
    const std::string footer = v.kind == WebPageKind::NflResults
                                   ? "<CENTER><STRONG><FONT COLOR=RED> &#169 1997<BR>"
                                   : "<CENTER><STRONG><FONT COLOR=RED>&#169 1997<BR>";
    // The frame runs: head, body tag, heading, a rule, the block with its lines, the footer and
    // the closing tags.
    const std::string expected = Lines({
        "<HTML>",
        std::string("<HEAD><TITLE>") + v.title + "</TITLE></HEAD>",
        v.lightBody,
        heading,
        "<P></P><HR><P></P>",
        v.blockOpen,
        "Week  1   Denver        24-17",
        "<FONT COLOR=BLUE>Team             W  L  T</FONT>",
        v.blockClose,
        footer,
        std::string("Acme Pool") + v.closing,
        "<P></P></BODY>",
        "</HTML>",
    });
    EXPECT_EQ(BuildWebPage(TwoLineBody(v.kind), "Acme Pool", "WB"), expected);
    if (v.fileName)
      EXPECT_STREQ(FrameOf(v.kind).FileName, v.fileName);
    else
      EXPECT_EQ(FrameOf(v.kind).FileName, nullptr);
  }
}

TEST(WebFrame, DarkSchemeOnlyForExactlyBW) {
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.title);
    // BW must give the dark body tag. Lowercase bw, an empty code and WB itself must all build the
    // same page as WB.
    const std::string dark = BuildWebPage(TwoLineBody(v.kind), "Acme Pool", "BW");
    EXPECT_NE(dark.find(std::string(v.darkBody) + "\r\n"), std::string::npos);
    for (const char* light : {"bw", "WB", ""})
      EXPECT_EQ(BuildWebPage(TwoLineBody(v.kind), "Acme Pool", light),
                BuildWebPage(TwoLineBody(v.kind), "Acme Pool", "WB"));
  }
}

// Compared with the light pages, heading lines turn WHITE on Standings and YELLOW on Points and
// NflResults.
TEST(WebFrame, DarkPagesWholeByteForByte) {
  // An accent page: LIME accents; its heading lines WHITE on the standings page.
  EXPECT_EQ(BuildWebPage(TwoLineBody(WebPageKind::Standings), "Acme Pool", "BW"),
            Lines({"<HTML>", "<HEAD><TITLE>Pool Standings </TITLE></HEAD>",
                   "<BODY BGCOLOR=#2F2F4F TEXT=YELLOW>",
                   "<CENTER><H2><FONT COLOR=LIME>Acme Pool </FONT></H2></CENTER>",
                   "<P></P><HR><P></P>", "<PRE><STRONG>", "Week  1   Denver        24-17",
                   "<FONT COLOR=WHITE>Team             W  L  T</FONT>",
                   "</STRONG></PRE><P></P><HR><P></P>",
                   "<CENTER><STRONG><FONT COLOR=LIME>&#169 1997<BR>",
                   "Acme Pool </STRONG></FONT></CENTER>", "<P></P></BODY>", "</HTML>"}));
  // The coloured block opening follows the scheme.
  EXPECT_EQ(BuildWebPage(TwoLineBody(WebPageKind::Points), "Acme Pool", "BW"),
            Lines({"<HTML>", "<HEAD><TITLE>Off/Def Statistics</TITLE></HEAD>",
                   "<BODY BGCOLOR=#003399 TEXT=WHITE>",
                   "<CENTER><H2><FONT COLOR=LIME>Acme Pool </FONT></H2></CENTER>",
                   "<P></P><HR><P></P>", "<PRE><STRONG><FONT COLOR=YELLOW>",
                   "Week  1   Denver        24-17",
                   "<FONT COLOR=YELLOW>Team             W  L  T</FONT>",
                   "</STRONG></PRE><P></P><HR><P></P>",
                   "<CENTER><STRONG><FONT COLOR=LIME>&#169 1997<BR>",
                   "Acme Pool</STRONG></FONT></CENTER>", "<P></P></BODY>", "</HTML>"}));
  // A fixed page keeps its red heading and footer in the dark scheme.
  EXPECT_EQ(BuildWebPage(TwoLineBody(WebPageKind::NflResults), "Acme Pool", "BW"),
            Lines({"<HTML>", "<HEAD><TITLE>NFL Weekly Results</TITLE></HEAD>",
                   "<BODY BGCOLOR=#663300 TEXT=WHITE>",
                   "<CENTER><H2><FONT COLOR=RED> Acme Pool </FONT></H2></CENTER>",
                   "<P></P><HR><P></P>", "<PRE><STRONG>", "Week  1   Denver        24-17",
                   "<FONT COLOR=YELLOW>Team             W  L  T</FONT>",
                   "</STRONG></PRE><P></P><HR><P></P>",
                   "<CENTER><STRONG><FONT COLOR=RED> &#169 1997<BR>",
                   "Acme Pool </FONT></STRONG></CENTER>", "<P></P></BODY>", "</HTML>"}));
}

TEST(WebFrame, LinesBeforeAndAfterTheBlockAndBytesAsTheyAre) {
  // PoolAnalyst opens its block with a bare PRE, so the search string can spell out the exact
  // bytes around the block.
  WebPage page{WebPageKind::PoolAnalyst};
  // BeforeBlock lines go after the top rule and before PRE. AfterBlock lines go after the closing
  // rule and before the footer's CENTER.
  page.BeforeBlock = {"<H3>heading</H3>", "<FONT SIZE=4>"};
  page.Add("caf\xe9 & <b>");  // no translation of the report's bytes
  page.AfterBlock = {"</FONT>"};
  const std::string html = BuildWebPage(page, "P", "WB");
  // One search for a single unbroken run checks both placements and the untouched body at once.
  EXPECT_NE(html.find("<P></P><HR><P></P>\r\n<H3>heading</H3>\r\n<FONT SIZE=4>\r\n<PRE>\r\n"
                      "caf\xe9 & <b>\r\n</PRE><P></P><HR><P></P>\r\n</FONT>\r\n<CENTER>"),
            std::string::npos);
}

}  // namespace
}  // namespace quarvell
