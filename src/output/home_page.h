#pragma once
// The pool home page "index.htm": links to the web pages the displays have written, in two
// groups (the NFL pages, the pool's pages), with colours of its own.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace quarvell {

inline constexpr const char* kHomePageFile = "index.htm";
inline constexpr const char* kHomePageBoxTitle = "Zovira Raza Home Page";

struct HomePageLink {
  const char* Page;  // the file linked
  const char* Line;  // the line written for it
  const char* Name;  // the name the confirmation lists
  bool NflGroup;     // the NFL group, else the pool group
};

// The 14 links, in the order in which they are tested and written.
const std::array<HomePageLink, 14>& HomePageLinks();

struct HomePage {
  std::string Bytes;                     // Windows-1252, lines ended by CR LF
  std::vector<std::string> LinkedNames;  // the names of the links written, in order
};

// Builds the page; `pageExists` tells whether a page file is present where the page goes.
HomePage BuildHomePage(const std::function<bool(const std::string& page)>& pageExists,
                       const std::string& webTitle);

// The confirmation: the file, "with the following links:", then one line per name, or
// "There were no links created.".
std::string HomePageBoxText(const std::vector<std::string>& linkedNames);

}  // namespace quarvell
