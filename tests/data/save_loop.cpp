// save_loop: a program that saves the data files over and over, for the tests that run two
// copies of it at once or kill it in the middle of a save.
//
//   save_loop FOLDER pool TAG COUNT      saves pool version TAG COUNT times, by turns keeping
//                                        the file's tail and rewriting it through "Temp.dat"
//   save_loop FOLDER setting KEY COUNT   writes KEY=1 .. KEY=COUNT into the settings file
//   save_loop FOLDER cycle               saves the pool, the season and the settings in
//                                        versions A and B by turns, until it is killed
//
// Exits 0 when every save succeeded, 1 at the first failure (its reason on stderr).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/player_record.h"
#include "data/save_versions.h"
#include "data/season_file.h"
#include "data/settings.h"

using namespace quarvell;

namespace {

bool Check(const FileResult& result) {
  if (!result) std::fprintf(stderr, "save_loop: %s\n", result.Error.c_str());
  return result.Ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::filesystem::path folder = argv[1];
  const std::string mode = argv[2];
  const auto ini = MakeIniFile(folder);
  if (mode == "pool" && argc == 5) {
    const auto players = test::PoolVersion(argv[3][0]);
    for (int i = 0, n = std::atoi(argv[4]); i < n; ++i) {
      if (!Check(i % 2 ? RewritePoolFile(folder, players) : SavePoolFile(folder, players)))
        return 1;
    }
    return 0;
  }
  if (mode == "setting" && argc == 5) {
    for (int i = 1, n = std::atoi(argv[4]); i <= n; ++i) {
      if (!Check(WriteSetting(ini, "Quarvell", argv[3], i))) return 1;
    }
    return 0;
  }
  if (mode == "cycle") {
    for (;;) {
      for (char tag : {'A', 'B'}) {
        if (!Check(SavePoolFile(folder, test::PoolVersion(tag)))) return 1;
        if (!Check(SaveSeasonFile(folder, test::SeasonVersion(tag)))) return 1;
        if (!Check(WriteSetting(ini, "Quarvell", "CurrentWeek", test::WeekVersion(tag)))) return 1;
      }
    }
  }
  return 2;
}
