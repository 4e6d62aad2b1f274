#pragma once
// The one order of every sorted list of names (players, teams): alphabetical without regard
// to letter case, names that differ only in case in byte order. Names are Windows-1252 bytes;
// the letters of that code page fold with their capitals (UpperCaseByte of data/text.h).

#include <string>
#include <string_view>
#include <vector>

namespace quarvell {

// Whether `a` comes before `b` in the shared name order.
bool NameOrderLess(std::string_view a, std::string_view b);

// The positions of `names` in the shared name order; equal names keep their positions' order.
std::vector<int> OrderByName(const std::vector<std::string>& names);

}  // namespace quarvell
