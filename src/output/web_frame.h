#pragma once
// The frame every display's web page is written in: the title, the body colours of the
// light or dark scheme, the pool title, a preformatted block with the report's lines, and
// a footer with the notice and the pool title. A display says which page it writes and
// which lines go in the block; the frame does the rest.
//
// Usage:
//   WebPage page{WebPageKind::Conference};
//   page.Add("NFL Standings: Week 3");
//   page.AddHeading(header);          // in the page's line colour
//   std::string bytes = BuildWebPage(page, state.WebTitle, state.WebColor);

#include <string>
#include <vector>

namespace quarvell {

// One entry per page frame.
enum class WebPageKind {
  Standings,      // standing.htm
  PlayerMatrix,   // picks.htm, from the player matrix
  PoolRoom,       // poolroom.htm
  Points,         // points.htm
  Team,           // a team's page, named after its city abbreviation
  League,         // league.htm
  WhosHot,        // whoshot.htm
  NflResults,     // nfl.htm
  Conference,     // nflconf.htm
  FavUnd,         // favund.htm
  Matchup,        // a matchup's page, named after both city abbreviations
  PlayerStatPak,  // statpak.htm
  PoolStatPak,    // poolstat.htm
  Experts,        // experts.htm
  PoolAnalyst,    // poolpros.htm
  Analyzer,       // analyze.htm
  Digital,        // digital.htm
  AllPicks,       // picks.htm, from the all-picks report
};
inline constexpr int kWebPageKinds = 18;

// How the preformatted block opens (and so how it closes).
enum class WebBlock {
  PreStrong,        // "<PRE><STRONG>"
  Pre,              // "<PRE>"
  PreSmall,         // "<PRE><FONT SIZE=2>"
  PreStrongColour,  // "<PRE><STRONG><FONT COLOR=colour>" in the page's line colour
};

struct WebFrame {
  const char* FileName;  // nullptr for the team and matchup pages
  const char* Title;
  const char* LightBody;
  const char* DarkBody;
  bool AccentHeading;  // accent form of the pool title heading, else the fixed red form
  const char* FooterClosing;
  WebBlock Block;
  const char* DarkLineColour;  // heading lines in the dark scheme ("BLUE" in the light one)
  bool BlankAfterFooterTag;    // "<CENTER><STRONG><FONT COLOR=RED> " on the footer's first line
};

const WebFrame& FrameOf(WebPageKind kind);

inline constexpr const char* kWebNotice = "&#169 1997";

// The scheme is dark when WebColor is exactly "BW" (WebSchemeOf).
bool IsDarkScheme(const std::string& webColor);
// "RED" in the light scheme, "LIME" in the dark one.
std::string AccentColour(const std::string& webColor);
// The colour of heading lines inside the block: "BLUE" light, the page's dark colour dark.
std::string LineColour(WebPageKind kind, const std::string& webColor);

struct WebLine {
  std::string Text;
  bool Heading = false;  // wrapped in "<FONT COLOR=colour>" and "</FONT>", in the line colour
};

struct WebPage {
  explicit WebPage(WebPageKind pageKind = WebPageKind::Standings) : Kind(pageKind) {}

  WebPageKind Kind;
  std::vector<WebLine> Lines{};            // inside the preformatted block
  std::vector<std::string> BeforeBlock{};  // between the rule and the block's opening
  std::vector<std::string> AfterBlock{};   // between the block's closing and the footer

  WebPage& Add(std::string text) {
    Lines.push_back({std::move(text), false});
    return *this;
  }
  WebPage& AddHeading(std::string text) {
    Lines.push_back({std::move(text), true});
    return *this;
  }
  WebPage& AddLines(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) Add(t);
    return *this;
  }
};

// The page's bytes (Windows-1252), every line ended by a carriage return and line feed.
std::string BuildWebPage(const WebPage& page, const std::string& webTitle,
                         const std::string& webColor);

}  // namespace quarvell
