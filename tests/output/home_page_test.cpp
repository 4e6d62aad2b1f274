/*
 * Tests BuildHomePage, which asks a predicate whether each page in the HomePageLinks table exists
 * and returns the page bytes together with the names it linked. It also tests HomePageBoxText,
 * which turns those names into the confirmation text. Each test expects the bytes to be kHead, the
 * linked league pages, kMiddle, the linked pool pages and kTail in that order.
 */
#include "output/home_page.h"

#include <gtest/gtest.h>

#include <set>

namespace quarvell {
namespace {

// The head carries the pool title given to Build in its top heading and opens the first link list.
const char* kHead =
    "<HTML>\r\n"
    "<HEAD><TITLE> Ror Irezud Urez </TITLE></HEAD>\r\n"
    "<BODY BGCOLOR=#330000 TEXT=WHITE LINK=#FFFFCC VLINK=#9F9F5F ALINK=#9F9F5F>\r\n"
    "<CENTER><H1><I><FONT COLOR=YELLOW> Acme Pool </FONT></I></H1></CENTER>\r\n"
    "<P></P><HR><P></P>\r\n"
    "<FONT SIZE=4 COLOR=RED> NFL Handicapping Pages </FONT><P></P>\r\n"
    "<P></P><UL><STRONG>\r\n";
const char* kMiddle =
    "</UL>\r\n"
    "<P></P><HR><P></P>\r\n"
    "<FONT SIZE=4 COLOR=RED> Our Pool Pages </FONT><P></P><UL>\r\n";
const char* kTail =
    "</UL><P></P><HR><P></P>\r\n"
    "<P></P><P></P>\r\n";

// The set plays the part of the folder's contents: a page counts as present only if its exact name
// is in the set.
HomePage Build(const std::set<std::string>& present) {
  return BuildHomePage([&](const std::string& p) { return present.count(p) > 0; }, "Acme Pool");
}

// With nothing present both lists stay empty but their tags remain, and the box text says no links
// were made.
TEST(HomePage, NoPagesGivesTheFrameWithTwoEmptyLists) {
  const HomePage home = Build({});
  EXPECT_EQ(home.Bytes, std::string(kHead) + kMiddle + kTail);
  EXPECT_TRUE(home.LinkedNames.empty());
  EXPECT_EQ(HomePageBoxText(home.LinkedNames),
            "An Zovira Raza Home Page named index.htm was created\r\n"
            "with the following links:\r\n\r\nThere were no links created.");
}

TEST(HomePage, OnlyPointsPage) {
  const HomePage home = Build({"points.htm", "statpak.htm", "CHI.htm"});
  EXPECT_EQ(home.Bytes, std::string(kHead) +
                            "<LI><a href=points.htm> NFL PF/PA Statistics </a><P>\r\n" + kMiddle +
                            kTail);
  EXPECT_EQ(HomePageBoxText(home.LinkedNames),
            "An Zovira Raza Home Page named index.htm was created\r\n"
            "with the following links:\r\n\r\nNFL Statistics (points.htm)");
}

// The link order comes from the table, not from the set's sorted order. The first seven entries
// are league pages placed before kMiddle and the last seven are pool pages after it, so index 7 is
// the first pool page.
TEST(HomePage, AllFourteenInTableOrder) {
  std::set<std::string> all;
  for (const auto& link : HomePageLinks()) all.insert(link.Page);
  const HomePage home = Build(all);
  ASSERT_EQ(home.LinkedNames.size(), 14u);
  EXPECT_EQ(home.LinkedNames.front(), "NFL Weekly Results (nfl.htm)");
  EXPECT_EQ(home.LinkedNames[7], "Weekly Player Picks (picks.htm)");
  EXPECT_EQ(home.LinkedNames.back(), "The Pool Experts (experts.htm)");
  const std::string nfl =
      "<LI><a href=nfl.htm> NFL Weekly Results </a><P>\r\n"
      "<LI><a href=nflconf.htm> NFL Conference Standings </a><P>\r\n"
      "<LI><a href=league.htm> NFL League Standings </a><P>\r\n"
      "<LI><a href=favund.htm> NFL Favorite/Underdog Standings </a><P>\r\n"
      "<LI><a href=whoshot.htm> Who's Hot, Who's Not </a><P>\r\n"
      "<LI><a href=analyze.htm> The NFL Analyzer </a><P>\r\n"
      "<LI><a href=points.htm> NFL PF/PA Statistics </a><P>\r\n";
  const std::string pool =
      "<LI><a href=picks.htm>This Weeks Player Selections </a><P>\r\n"
      "<LI><a href=standing.htm>Current Player Standings </a><P>\r\n"
      "<LI><a href=poolroom.htm>The Pool Room </a><P>\r\n"
      "<LI><a href=poolstat.htm>The Pool StatPak </a><P>\r\n"
      "<LI><a href=digital.htm>The Digital Pool </a><P>\r\n"
      "<LI><a href=poolpros.htm>The Pool Analyst</a><P>\r\n"
      "<LI><a href=experts.htm> The Pool Experts </a><P>\r\n";
  EXPECT_EQ(home.Bytes, std::string(kHead) + nfl + kMiddle + pool + kTail);
}

}  // namespace
}  // namespace quarvell
