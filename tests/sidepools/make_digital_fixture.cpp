// Writes the digital pool's "Digital.dat" files of the scenarios: a short pool of nine players
// and a long one of sixty, long enough for a printout of two pages.
//   make_digital_fixture <scenario fixtures folder>
// e.g. make_digital_fixture tests/scenarios/fixtures
// The season and settings beside them are those of the full-season fixture.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "digital_records.h"
#include "sidepools/digital_file.h"

namespace quarvell::test {
namespace {

void Write(const std::filesystem::path& file, const std::vector<DigitalPlayerRecord>& players) {
  const std::string bytes = EncodeDigitalPlayers(players);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// File order on purpose not name order: a small letter, two players on one team, a name of
// 17 characters.
std::vector<DigitalPlayerRecord> ShortPool() {
  return {DigitalPlayer("Walt Kessler", 8),      DigitalPlayer("ann Boyd", 21),
          DigitalPlayer("Carla Mendez", 4),      DigitalPlayer("Bill Ortega", 8),
          DigitalPlayer("Dana Price", 13),       DigitalPlayer("Eli Fontaine", 27),
          DigitalPlayer("Abernathy-Sloane", 15), DigitalPlayer("Gus Tran", 2),
          DigitalPlayer("Hal Lindqvist", 30)};
}

std::vector<DigitalPlayerRecord> LongPool() {
  const char* first[] = {"Ada", "Ben", "Cal", "Dot", "Ed", "Flo"};
  const char* last[] = {"Avery", "Brooks", "Chen", "Diaz", "Ellis",
                        "Ford",  "Grant",  "Hale", "Ives", "Jude"};
  std::vector<DigitalPlayerRecord> players;
  for (int i = 0; i < 60; ++i)
    players.push_back(
        DigitalPlayer(std::string(first[i % 6]) + " " + last[i / 6], 1 + (i * 7) % 30));
  return players;
}

}  // namespace
}  // namespace quarvell::test

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_digital_fixture <scenario fixtures folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path fixtures = argv[1];
    quarvell::test::Write(fixtures / "digital_season" / "Digital.dat", quarvell::test::ShortPool());
    quarvell::test::Write(fixtures / "digital_long" / "Digital.dat", quarvell::test::LongPool());
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
