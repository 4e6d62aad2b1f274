// Writes the standings scenario's program folder again:
//   make_standings_fixture <schedule season file> <folder>
// e.G. make_standings_fixture data/1997.NFL tests/scenarios/fixtures/standings

#include <exception>
#include <iostream>

#include "support/standings_fixture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_standings_fixture <schedule season file> <folder>\n";
    return 2;
  }
  try {
    quarvell::test::WriteStandingsFixture(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
