/*
 * Turns a WebPage into the HTML text of one report page, using a per-kind frame from a fixed
 * table. BuildWebPage looks up the frame by the page's kind and takes the body, accent and line
 * colours from webColor. It then writes the head, the heading, a rule, the caller's lines around a
 * preformatted block, and the footer. The block's opening and closing tags come from two helpers
 * that switch on the same WebBlock value, so the two stay paired.
 */
#include "output/web_frame.h"

#include <array>

#include "data/setting_choices.h"

namespace quarvell {
namespace {

constexpr const char* kLightCream = "<BODY BGCOLOR=#FFFFCC TEXT=BLACK>";
constexpr const char* kLightTan = "<BODY BGCOLOR=TAN TEXT=BLACK>";
constexpr const char* kDarkBlue = "<BODY BGCOLOR=#003399 TEXT=WHITE>";
constexpr const char* kDarkBrown = "<BODY BGCOLOR=#663300 TEXT=WHITE>";

constexpr const char* kStrongFont = " </STRONG></FONT></CENTER>";
constexpr const char* kStrongFontTight = "</STRONG></FONT></CENTER>";
constexpr const char* kFontStrong = " </FONT></STRONG></CENTER>";
constexpr const char* kStrongFontItalic = " </STRONG></FONT></I></CENTER>";

// Indexed by the integer value of WebPageKind, so entries must stay in the enum's order; the 18
// rows match kWebPageKinds, and only the team and matchup rows have no file name. PlayerMatrix and
// AllPicks both name picks.htm but differ in body colours, closing and block.
constexpr std::array<WebFrame, kWebPageKinds> kFrames{{
    // file, title, light, dark, accent, closing, block, dark line colour, blank after tag
    {"standing.htm", "Pool Standings ", kLightCream, "<BODY BGCOLOR=#2F2F4F TEXT=YELLOW>", true,
     kStrongFont, WebBlock::PreStrong, "WHITE", false},
    {"picks.htm", " Player Selections ", kLightCream, kDarkBlue, true, kStrongFont, WebBlock::Pre,
     "YELLOW", false},
    {"poolroom.htm", " The Pool Room ", kLightTan, kDarkBlue, true, kStrongFont,
     WebBlock::PreStrong, "YELLOW", false},
    {"points.htm", "Off/Def Statistics", "<BODY BGCOLOR=YELLOW TEXT=BLACK>", kDarkBlue, true,
     kStrongFontTight, WebBlock::PreStrongColour, "YELLOW", false},
    {nullptr, "NFL Team Results", kLightTan, kDarkBlue, true, kStrongFontTight,
     WebBlock::PreStrongColour, "YELLOW", false},
    {"league.htm", "NFL League Standings", kLightTan, kDarkBlue, true, kStrongFont,
     WebBlock::PreStrong, "YELLOW", false},
    {"whoshot.htm", "Who's Hot, Who's Not", kLightCream, kDarkBlue, true, kStrongFontItalic,
     WebBlock::PreStrong, "YELLOW", false},
    {"nfl.htm", "NFL Weekly Results", kLightCream, kDarkBrown, false, kFontStrong,
     WebBlock::PreStrong, "YELLOW", true},
    {"nflconf.htm", "NFL Conference Standings", kLightCream, kDarkBrown, false, kStrongFont,
     WebBlock::PreStrong, "YELLOW", false},
    {"favund.htm", "NFL Fav/Und Standings", kLightTan, kDarkBrown, false, kFontStrong,
     WebBlock::PreStrong, "YELLOW", false},
    {nullptr, "This Weeks Matchups", kLightCream, kDarkBrown, false, kFontStrong,
     WebBlock::PreStrong, "YELLOW", false},
    {"statpak.htm", " The Player StatPak ", kLightTan, kDarkBrown, false, kFontStrong,
     WebBlock::Pre, "YELLOW", false},
    {"poolstat.htm", " The Pool StatPak", kLightTan, kDarkBrown, false, kStrongFontItalic,
     WebBlock::Pre, "YELLOW", false},
    {"experts.htm", "The Pool Experts", kLightCream, kDarkBrown, false, kStrongFont,
     WebBlock::PreStrong, "YELLOW", false},
    {"poolpros.htm", "The Pool Analyst", kLightCream, kDarkBrown, false, kStrongFont, WebBlock::Pre,
     "YELLOW", false},
    {"analyze.htm", " The NFL Analyzer ", kLightCream, kDarkBrown, false, kStrongFontItalic,
     WebBlock::PreStrong, "YELLOW", false},
    {"digital.htm", "The Digital Pool ", kLightCream, kDarkBrown, false, kStrongFont,
     WebBlock::PreStrong, "YELLOW", false},
    {"picks.htm", "Player Selections", kLightTan, kDarkBrown, false, kStrongFontItalic,
     WebBlock::PreSmall, "YELLOW", false},
}};

// Only PreStrongColour uses lineColour; PreStrong, and any value outside the enum, leave the
// switch and get the plain strong opening.
std::string BlockOpening(WebBlock block, const std::string& lineColour) {
  switch (block) {
    case WebBlock::Pre:
      return "<PRE>";
    case WebBlock::PreSmall:
      return "<PRE><FONT SIZE=2>";
    case WebBlock::PreStrongColour:
      return "<PRE><STRONG><FONT COLOR=" + lineColour + ">";
    case WebBlock::PreStrong:
      break;
  }
  return "<PRE><STRONG>";
}

// Each closing ends with the same rule that separates the block from what follows; PreStrong and
// PreStrongColour share one closing.
std::string BlockClosing(WebBlock block) {
  switch (block) {
    case WebBlock::Pre:
      return "</PRE><P></P><HR><P></P>";
    case WebBlock::PreSmall:
      return "</PRE></FONT><P></P><HR><P></P>";
    case WebBlock::PreStrong:
    case WebBlock::PreStrongColour:
      break;
  }
  return "</STRONG></PRE><P></P><HR><P></P>";
}

}  // namespace

// at() throws std::out_of_range for a kind whose value lies outside the table, rather than reading
// past it.
const WebFrame& FrameOf(WebPageKind kind) { return kFrames.at(static_cast<std::size_t>(kind)); }

bool IsDarkScheme(const std::string& webColor) { return WebSchemeOf(webColor) == WebScheme::Dark; }

std::string AccentColour(const std::string& webColor) {
  return IsDarkScheme(webColor) ? "LIME" : "RED";
}

// The light scheme always gives BLUE; the dark scheme takes the frame's colour, which is WHITE for
// Standings and YELLOW for every other kind.
std::string LineColour(WebPageKind kind, const std::string& webColor) {
  return IsDarkScheme(webColor) ? FrameOf(kind).DarkLineColour : "BLUE";
}

std::string BuildWebPage(const WebPage& page, const std::string& webTitle,
                         const std::string& webColor) {
  const WebFrame& frame = FrameOf(page.Kind);
  const bool dark = IsDarkScheme(webColor);
  const std::string accent = AccentColour(webColor);
  const std::string lineColour = LineColour(page.Kind, webColor);

  std::string out;
  // Every emitted line, the last one included, ends in CRLF.
  auto line = [&out](const std::string& text) { out += text + "\r\n"; };

  line("<HTML>");
  line(std::string("<HEAD><TITLE>") + frame.Title + "</TITLE></HEAD>");
  line(dark ? frame.DarkBody : frame.LightBody);
  // Frames with AccentHeading follow the scheme (RED when light, LIME when dark); the others keep
  // a red heading with a space before the title in both schemes.
  if (frame.AccentHeading)
    line("<CENTER><H2><FONT COLOR=" + accent + ">" + webTitle + " </FONT></H2></CENTER>");
  else
    line("<CENTER><H2><FONT COLOR=RED> " + webTitle + " </FONT></H2></CENTER>");
  line("<P></P><HR><P></P>");
  for (const std::string& text : page.BeforeBlock) line(text);
  // For Points and Team the block opens in the line colour, so in the light scheme it reads
  // <PRE><STRONG><FONT COLOR=BLUE>.
  line(BlockOpening(frame.Block, lineColour));
  for (const WebLine& l : page.Lines)
    line(l.Heading ? "<FONT COLOR=" + lineColour + ">" + l.Text + "</FONT>" : l.Text);
  line(BlockClosing(frame.Block));
  for (const std::string& text : page.AfterBlock) line(text);
  const std::string footerColour = frame.AccentHeading ? accent : std::string("RED");
  // This line leaves CENTER, STRONG and FONT open, and the next line's FooterClosing closes them
  // after the pool title. Only nfl.htm sets BlankAfterFooterTag.
  line("<CENTER><STRONG><FONT COLOR=" + footerColour + ">" +
       (frame.BlankAfterFooterTag ? " " : "") + kWebNotice + "<BR>");
  line(webTitle + frame.FooterClosing);
  line("<P></P></BODY>");
  line("</HTML>");
  return out;
}

}  // namespace quarvell
