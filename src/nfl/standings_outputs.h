#pragma once
// The report of a standings display (conference, who's hot, league, favourite and underdog):
// its titles as the text file, the printout and the web page word them, and the rows of the
// six divisions. The text file and clipboard lines are built here; the printout and the page
// in nfl/standings_printout.h and nfl/standings_page.h, each driven by the display.

#include <array>
#include <string>
#include <vector>

#include "nfl/standings_rows.h"

namespace quarvell {

enum class StandingsDisplay { Conference, WhosHot, League, FavUnd };

// Which of a team's games count: all, its home games or its road games.
enum class GameSite { Overall, Home, Road };
// "Overall", "At Home" or "On Road".
const char* GameSiteWord(GameSite site);

struct NflStandingsReport {
  StandingsDisplay Display = StandingsDisplay::Conference;
  std::vector<std::string> TextTitle{};   // the text file and the clipboard
  std::vector<std::string> PrintTitle{};  // the printout
  std::vector<std::string> PageTitle{};   // the web page
  // The rows of NFC East .. AFC West, each division's teams in standings order.
  std::array<std::vector<std::string>, kDivisions> Blocks{};
};

// The heading of division block 0..5: the long 68-character heading, the league's short
// 33-character one; the who's-hot printout adds one blank to the long heading.
enum class StandingsOutput { Text, Printout, Page };
std::string StandingsHeading(StandingsDisplay display, int division, StandingsOutput output);

// The text file's lines: the title lines, then for each division an empty line, its heading
// and its rows.
std::vector<std::string> NflStandingsTextLines(const NflStandingsReport& report);

// The clipboard text: the text file's lines, each ended by CR LF; the favourite and underdog
// text has one more empty line between its two title lines.
std::string NflStandingsClipboardText(const NflStandingsReport& report);

// The boxes that confirm a display's text file, clipboard text and web page.
struct StandingsBoxes {
  const char* TextFileTitle;
  const char* ClipboardText;
  const char* ClipboardTitle;
  const char* WebPageTitle;
};

}  // namespace quarvell
