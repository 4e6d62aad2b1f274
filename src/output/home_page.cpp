/*
 * Writes the home page that links to web pages already present. HomePageLinks holds a fixed table
 * of fourteen links. BuildHomePage writes the page head, then the NFL group and then the pool
 * group from that table, keeping only the pages `pageExists` reports, and records each written
 * link's name. HomePageBoxText turns those names into the confirmation text. The table's order is
 * the order on the page and in the confirmation.
 */
#include "output/home_page.h"

namespace quarvell {

const std::array<HomePageLink, 14>& HomePageLinks() {
  // A function-local static, built on first call and returned by reference. The first seven
  // entries are the NFL group and the last seven the pool group.
  static const std::array<HomePageLink, 14> links{{
      {"nfl.htm", "<LI><a href=nfl.htm> NFL Weekly Results </a><P>", "NFL Weekly Results (nfl.htm)",
       true},
      {"nflconf.htm", "<LI><a href=nflconf.htm> NFL Conference Standings </a><P>",
       "NFL Conference Standings (nflconf.htm)", true},
      {"league.htm", "<LI><a href=league.htm> NFL League Standings </a><P>",
       "NFL League Standings (league.htm)", true},
      {"favund.htm", "<LI><a href=favund.htm> NFL Favorite/Underdog Standings </a><P>",
       "NFL Fav/Und Standings (favund.htm)", true},
      {"whoshot.htm", "<LI><a href=whoshot.htm> Who's Hot, Who's Not </a><P>",
       "Who's Hot, Who's Not (whoshot.htm)", true},
      {"analyze.htm", "<LI><a href=analyze.htm> The NFL Analyzer </a><P>",
       "The NFL Analyzer (analyze.htm)", true},
      {"points.htm", "<LI><a href=points.htm> NFL PF/PA Statistics </a><P>",
       "NFL Statistics (points.htm)", true},
      {"picks.htm", "<LI><a href=picks.htm>This Weeks Player Selections </a><P>",
       "Weekly Player Picks (picks.htm)", false},
      {"standing.htm", "<LI><a href=standing.htm>Current Player Standings </a><P>",
       "Current Player Standings (standing.htm)", false},
      {"poolroom.htm", "<LI><a href=poolroom.htm>The Pool Room </a><P>",
       "The PoolRoom (poolroom.htm)", false},
      {"poolstat.htm", "<LI><a href=poolstat.htm>The Pool StatPak </a><P>",
       "The Pool Statpak (poolstat.htm)", false},
      {"digital.htm", "<LI><a href=digital.htm>The Digital Pool </a><P>",
       "The Digital Pool (digital.htm)", false},
      {"poolpros.htm", "<LI><a href=poolpros.htm>The Pool Analyst</a><P>",
       "The Pool Analyst (poolpros.htm)", false},
      {"experts.htm", "<LI><a href=experts.htm> The Pool Experts </a><P>",
       "The Pool Experts (experts.htm)", false},
  }};
  return links;
}

HomePage BuildHomePage(const std::function<bool(const std::string& page)>& pageExists,
                       const std::string& webTitle) {
  HomePage home;
  // Every line, the last one included, ends with CR LF.
  auto line = [&home](const std::string& text) { home.Bytes += text + "\r\n"; };
  // Makes one pass over the whole table per group. An entry is written only in its own group and
  // only when its page exists, so each link appears at most once.
  auto group = [&](bool nfl) {
    for (const HomePageLink& link : HomePageLinks()) {
      // `pageExists` is asked again for every entry of the group on each call; nothing is cached.
      if (link.NflGroup != nfl || !pageExists(link.Page)) continue;
      line(link.Line);
      home.LinkedNames.emplace_back(link.Name);
    }
  };

  line("<HTML>");
  line("<HEAD><TITLE> Ror Irezud Urez </TITLE></HEAD>");
  line("<BODY BGCOLOR=#330000 TEXT=WHITE LINK=#FFFFCC VLINK=#9F9F5F ALINK=#9F9F5F>");
  line("<CENTER><H1><I><FONT COLOR=YELLOW> " + webTitle + " </FONT></I></H1></CENTER>");
  line("<P></P><HR><P></P>");
  line("<FONT SIZE=4 COLOR=RED> NFL Handicapping Pages </FONT><P></P>");
  line("<P></P><UL><STRONG>");
  // The NFL links are written inside the first list.
  group(true);
  line("</UL>");
  line("<P></P><HR><P></P>");
  line("<FONT SIZE=4 COLOR=RED> Our Pool Pages </FONT><P></P><UL>");
  group(false);
  line("</UL><P></P><HR><P></P>");
  line("<P></P><P></P>");
  return home;
}

std::string HomePageBoxText(const std::vector<std::string>& linkedNames) {
  std::string text = std::string("An Zovira Raza Home Page named ") + kHomePageFile +
                     " was created\r\nwith the following links:\r\n";
  // With no names, the text after the heading is an empty line and the no-links sentence.
  if (linkedNames.empty()) return text + "\r\nThere were no links created.";
  // Each name is preceded by CR LF, so the text ends without a line break.
  for (const std::string& name : linkedNames) text += "\r\n" + name;
  return text;
}

}  // namespace quarvell
