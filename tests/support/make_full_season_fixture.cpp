// Writes the statpak scenarios' whole-season program folder again:
//   make_full_season_fixture <schedule season file> <folder>
// e.g. make_full_season_fixture data/1997.NFL tests/scenarios/fixtures/full_season

#include <exception>
#include <iostream>

#include "support/full_season_fixture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_full_season_fixture <schedule season file> <folder>\n";
    return 2;
  }
  try {
    quarvell::test::WriteFullSeasonFixture(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
