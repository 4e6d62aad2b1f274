#include "data/name_order.h"

#include <gtest/gtest.h>

#include "data/team_tables.h"
#include "data/text.h"

namespace quarvell {
namespace {

std::vector<std::string> Sorted(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (int i : OrderByName(names)) out.push_back(names[static_cast<std::size_t>(i)]);
  return out;
}

TEST(NameOrder, AlphabeticalWithoutRegardToCaseThenByteOrder) {
  // Byte order would put "NY Giants" before "New England" ('Y' < 'e').
  EXPECT_EQ(Sorted({"NY Giants", "New Orleans", "New England", "NY Jets"}),
            (std::vector<std::string>{"New England", "New Orleans", "NY Giants", "NY Jets"}));
  // Names equal but for case: capitals first (byte order); a shorter name before its
  // continuations; equal names keep their positions.
  EXPECT_EQ(Sorted({"bob", "Bob", "Bo", "BOB"}),
            (std::vector<std::string>{"Bo", "BOB", "Bob", "bob"}));
  EXPECT_EQ(OrderByName({"Ann", "Ann", "ann"}), (std::vector<int>{0, 1, 2}));
  // Windows-1252 letters fold with their capitals: "élan" sorts with "Élan", after "Zed".
  EXPECT_EQ(Sorted({"\xE9lan", "Zed", "\xC9lan"}),
            (std::vector<std::string>{"Zed", "\xC9lan", "\xE9lan"}));
}

TEST(NameOrder, BuiltInLocations) {
  std::vector<std::string> locations;
  for (int team = 1; team <= 30; ++team)
    locations.push_back(DefaultTeamTables().TeamLocation[team]);
  // Tennessee (team 12) sorts between Tampa Bay and Washington.
  const std::vector<int> order = OrderByName(locations);
  EXPECT_EQ(order.front(), 0);  // Arizona
  EXPECT_EQ(locations[static_cast<std::size_t>(order.back())], "Washington");
  EXPECT_EQ(locations[static_cast<std::size_t>(order[28])], "Tennessee");
}

TEST(UpperCase, CapitalsOfTheCodePage) {
  EXPECT_EQ(UpperCase("New Orleans"), "NEW ORLEANS");
  EXPECT_EQ(UpperCase("St.Louis 49er's"), "ST.LOUIS 49ER'S");
  EXPECT_EQ(UpperCase("\xE9\x9A\xFF\xDF\xF7"), "\xC9\x8A\x9F\xDF\xF7");  // éšÿ; ß and ÷ stay
}

}  // namespace
}  // namespace quarvell
