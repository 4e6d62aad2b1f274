// One table of every display and editor that reads the pool, on the offscreen platform, at
// 1,000 and 30,000 players over a whole season: each row opens its window (made, shown and
// painted), makes one change in it (a week step, a choice, a GET, or the editor's OK, which
// saves the pool file) and closes it. The table gives the medians of the process's CPU time
// in milliseconds, the growth of each column from the small pool to the large one, and at the
// end the process's peak memory. After the table, the two saves of the pool file at the larger
// size beside a plain write and sync of the same bytes (and a read of them), in CPU and
// wall-clock time.
//
//   every_display_bench [--runs=N] [--sizes=1000,30000] [--only=TEXT]
//
// --runs: openings and changes measured per row and size (default 5); --only: the rows whose
// display name holds TEXT.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "analysts/ui/player_analyst_window.h"
#include "analysts/ui/pool_analyst_window.h"
#include "bench/full_season.h"
#include "bench/window_bench.h"
#include "data/player_record.h"
#include "data/settings.h"
#include "data/team_tables.h"
#include "editors/ui/picks_entry_window.h"
#include "editors/ui/player_editor_window.h"
#include "poolstats/ui/player_graphs_window.h"
#include "poolstats/ui/player_statpak_window.h"
#include "poolstats/ui/pool_experts_window.h"
#include "poolstats/ui/pool_marquee_window.h"
#include "poolstats/ui/pool_statpak_window.h"
#include "sheets/ui/all_picks_window.h"
#include "sheets/ui/compact_sheet_window.h"
#include "sheets/ui/ez_entry_window.h"
#include "sheets/ui/no_excuse_window.h"
#include "sheets/ui/standard_sheet_window.h"
#include "sheets/ui/tearoff_sheet_window.h"
#include "sheets/ui/top_ten_window.h"
#include "standings/ui/player_matrix_window.h"
#include "standings/ui/pool_room_window.h"
#include "standings/ui/pool_standings_window.h"
#include "widgets/ui/fast_line_combo.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/spin_button.h"
#include "widgets/ui/window_openers.h"

namespace quarvell {
namespace {

namespace fs = std::filesystem;

// The shared whole season of a pool size with its pool file saved in a folder of its own,
// the shipped team tables, the Monday tiebreaker and the wins tiebreak in use, the current
// week 21.
ProgramState& Season(int players) {
  ProgramState& s = SharedFullSeason(players);
  if (s.ProgramFolder.empty()) {
    s.ProgramFolder = RunFolder("every-display") / std::to_string(players);
    fs::create_directories(s.ProgramFolder);
    s.IniFile = MakeIniFile(s.ProgramFolder);
    if (!RewritePoolFile(s.ProgramFolder, s.PoolPlayers)) std::abort();
    static_cast<TeamTables&>(s) = DefaultTeamTables();
    s.TBMethod = "Wins";
    s.SecondaryTB = "Monday";
  }
  s.SelectedPlayer = 0;
  return s;
}

void StepDown(SpinButton* spin) { spin->DownButton()->click(); }

// The last entry of a drop-down list chosen as with the mouse.
void ChooseLast(QComboBox* combo) {
  const int last = combo->count() - 1;
  combo->setCurrentIndex(last);
  emit combo->activated(last);
}

struct Row {
  std::string Display;
  std::string Change;
  std::function<std::unique_ptr<QWidget>(ProgramState&)> Open;
  std::function<void(QWidget&)> Act;
};

// The windows opened from others (the standings' statpak) are made with the menu's
// openers, which none of the rows uses.
template <class Window>
std::function<std::unique_ptr<QWidget>(ProgramState&)> Opener() {
  return [](ProgramState& s) -> std::unique_ptr<QWidget> {
    if constexpr (std::is_constructible_v<Window, ProgramState&>) {
      return std::make_unique<Window>(s);
    } else {
      static const WindowOpeners openers;
      return std::make_unique<Window>(WindowContext{s, openers});
    }
  };
}

template <class Window>
std::function<void(QWidget&)> Acting(void (*act)(Window&)) {
  return [act](QWidget& w) { act(static_cast<Window&>(w)); };
}

template <class Window>
Row WeekStepRow(const std::string& display) {
  return {display, "week step", Opener<Window>(),
          Acting<Window>([](Window& w) { StepDown(w.SpinButton1); })};
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  rows.push_back({"Player editor", "OK (rebuild, save)", Opener<frmPlayer>(),
                  Acting<frmPlayer>([](frmPlayer& w) { w.cmdOK->click(); })});
  rows.push_back(WeekStepRow<frmPicks>("Picks entry"));
  rows.push_back(
      {"Picks entry", "pick, OK (save)", Opener<frmPicks>(), Acting<frmPicks>([](frmPicks& w) {
         (w.OpHome[0]->isChecked() ? w.OpAway[0] : w.OpHome[0])->click();
         w.cmdOK->click();
       })});
  rows.push_back(WeekStepRow<frmPoolStn>("Pool standings"));
  rows.push_back({"Pool standings", "season view", Opener<frmPoolStn>(),
                  Acting<frmPoolStn>([](frmPoolStn& w) { w.OpSeason->click(); })});
  rows.push_back(WeekStepRow<frmPMatrix>("Player matrix"));
  rows.push_back({"Pool room", "GET Best & Worst", Opener<frmPoolRoom>(),
                  Acting<frmPoolRoom>([](frmPoolRoom& w) { w.cmdFirstLast->click(); })});
  rows.push_back({"Pool room", "GET Hottest", Opener<frmPoolRoom>(),
                  Acting<frmPoolRoom>([](frmPoolRoom& w) { w.cmdHottest->click(); })});
  rows.push_back({"Pool room", "GET Monday record", Opener<frmPoolRoom>(),
                  Acting<frmPoolRoom>([](frmPoolRoom& w) { w.cmdBestMN->click(); })});
  rows.push_back({"Pool room", "GET tiebreaker", Opener<frmPoolRoom>(),
                  Acting<frmPoolRoom>([](frmPoolRoom& w) { w.cmdBestTB->click(); })});
  rows.push_back(WeekStepRow<frmStandard>("Standard pick sheet"));
  rows.push_back(WeekStepRow<frmCompact>("Compact pick sheet"));
  rows.push_back(WeekStepRow<frmTearoff>("Tear-off pick sheet"));
  rows.push_back(WeekStepRow<frmTopTen>("Top-ten sheet"));
  rows.push_back(WeekStepRow<frmNoExcuse>("No-excuse sheet"));
  rows.push_back(WeekStepRow<frmMatrix>("All-picks report"));
  rows.push_back(WeekStepRow<frmEzEntry>("EZ entry sheet"));
  rows.push_back(WeekStepRow<frmStats>("Player StatPak"));
  rows.push_back({"Player StatPak", "last player", Opener<frmStats>(),
                  Acting<frmStats>([](frmStats& w) { ChooseLast(w.Combo1); })});
  rows.push_back(WeekStepRow<frmPoolStat>("Pool StatPak"));
  rows.push_back({"Player graphs", "last player", Opener<frmPGraph>(),
                  Acting<frmPGraph>([](frmPGraph& w) { ChooseLast(w.Combo1); })});
  rows.push_back(WeekStepRow<frmPTape>("Pool marquee"));
  rows.push_back(WeekStepRow<frmExpert>("Pool experts"));
  rows.push_back({"Player analyst", "last player", Opener<frmPAnalyze>(),
                  Acting<frmPAnalyze>([](frmPAnalyze& w) { ChooseLast(w.CboPlayer); })});
  rows.push_back(WeekStepRow<frmOddEnd>("Pool analyst"));
  return rows;
}

struct Times {
  double Open = 0;
  double Change = 0;
};

// Opens, changes and closes the row's window `runs` times on a fresh current week 21.
Times MeasureRow(const Row& row, int players, int runs) {
  std::vector<double> opens, changes;
  for (int i = 0; i < runs; ++i) {
    ProgramState& s = Season(players);
    std::unique_ptr<QWidget> window;
    opens.push_back(Measure([&] {
      window = row.Open(s);
      window->show();
    }));
    changes.push_back(Measure([&] { row.Act(*window); }));
    window.reset();
    QApplication::processEvents();
  }
  return {Median(opens), Median(changes)};
}

// A time in both process CPU and wall-clock milliseconds.
struct CpuAndWall {
  double Cpu = 0;
  double Wall = 0;
};

CpuAndWall MeasureBoth(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  const double cpu = Measure(action);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  return {cpu, wall.count()};
}

CpuAndWall MedianOf(const std::vector<CpuAndWall>& times) {
  std::vector<double> cpu, wall;
  for (const CpuAndWall& t : times) {
    cpu.push_back(t.Cpu);
    wall.push_back(t.Wall);
  }
  return {Median(cpu), Median(wall)};
}

// The bytes written to a new file and synchronised, then, with `readBack`, read whole again:
// what a save of those bytes cannot do without.
void PlainWrite(const fs::path& file, const std::string& bytes, bool readBack) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  if (!readBack) return;
  std::string back(bytes.size(), '\0');
  const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return;
  for (std::size_t done = 0; done < back.size();) {
    const ssize_t n = ::read(in, back.data() + done, back.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(in);
}

// The two saves of the pool file beside their yardsticks, in CPU and wall-clock time.
void CompareSaves(int players, int runs) {
  const std::vector<Row> rows = Rows();
  const Row& editorOk = rows[0];
  const Row& picksOk = rows[2];
  std::vector<CpuAndWall> editor, picks, write, writeRead;
  std::string bytes;
  for (int i = 0; i < runs; ++i) {
    for (auto [row, times] : {std::pair{&editorOk, &editor}, std::pair{&picksOk, &picks}}) {
      ProgramState& s = Season(players);
      std::unique_ptr<QWidget> window = row->Open(s);
      window->show();
      QApplication::processEvents();
      times->push_back(MeasureBoth([&] { row->Act(*window); }));
      window.reset();
      QApplication::processEvents();
    }
    ProgramState& s = Season(players);
    if (bytes.empty()) {
      std::ifstream in(s.ProgramFolder / kPoolFile, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const fs::path plain = s.ProgramFolder / "Plain.dat";
    write.push_back(MeasureBoth([&] { PlainWrite(plain, bytes, false); }));
    writeRead.push_back(MeasureBoth([&] { PlainWrite(plain, bytes, true); }));
  }
  const CpuAndWall e = MedianOf(editor), p = MedianOf(picks), w = MedianOf(write),
                   wr = MedianOf(writeRead);
  std::printf("\nThe pool file's saves at %d players (%.1f MB), medians of %d runs, ms:\n", players,
              static_cast<double>(bytes.size()) / 1e6, runs);
  std::printf("%-44s %8s %8s\n", "", "cpu", "wall");
  std::printf("%-44s %8.1f %8.1f\n", "Picks entry OK (pick changed)", p.Cpu, p.Wall);
  std::printf("%-44s %8.1f %8.1f\n", "plain write and sync of the same bytes", w.Cpu, w.Wall);
  std::printf("%-44s %8.1f %8.1f\n", "Player editor OK", e.Cpu, e.Wall);
  std::printf("%-44s %8.1f %8.1f\n", "plain write, sync and read of the same bytes", wr.Cpu,
              wr.Wall);
  std::printf("picks entry OK / plain write and sync (wall): %.2f\n", p.Wall / w.Wall);
  std::printf("player editor OK / plain write, sync and read (wall): %.2f\n", e.Wall / wr.Wall);
}

// The growth of a time from the small pool to the large one, as a multiple.
std::string Growth(double small, double large) {
  if (small <= 0.05) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1fx", large / small);
  return text;
}

std::string Option(int argc, char** argv, const std::string& name, const std::string& fallback) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind(prefix, 0) == 0) return arg.substr(prefix.size());
  }
  return fallback;
}

std::vector<int> Sizes(const std::string& text) {
  std::vector<int> sizes;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t comma = text.find(',', at);
    sizes.push_back(std::stoi(text.substr(at, comma == std::string::npos ? comma : comma - at)));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return sizes;
}

int Run(int argc, char** argv) {
  const int runs = std::max(1, std::stoi(Option(argc, argv, "runs", "5")));
  const std::vector<int> sizes = Sizes(Option(argc, argv, "sizes", "1000,30000"));
  const std::string only = Option(argc, argv, "only", "");
  std::vector<Row> rows = Rows();
  std::erase_if(rows, [&](const Row& r) { return r.Display.find(only) == std::string::npos; });

  std::printf("%-20s %-20s", "display", "change");
  for (const int n : sizes)
    std::printf(" %9s %9s", ("open " + std::to_string(n)).c_str(), "change");
  if (sizes.size() == 2) std::printf(" %7s %7s", "open x", "chg x");
  std::printf("\n");
  for (const Row& row : rows) {
    std::printf("%-20s %-20s", row.Display.c_str(), row.Change.c_str());
    std::fflush(stdout);
    std::vector<Times> times;
    for (const int n : sizes) {
      times.push_back(MeasureRow(row, n, runs));
      std::printf(" %9.1f %9.1f", times.back().Open, times.back().Change);
      std::fflush(stdout);
    }
    if (sizes.size() == 2)
      std::printf(" %7s %7s", Growth(times[0].Open, times[1].Open).c_str(),
                  Growth(times[0].Change, times[1].Change).c_str());
    std::printf("\n");
  }
  if (only.empty() || std::string("Player editor Picks entry").find(only) != std::string::npos)
    CompareSaves(sizes.back(), runs);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("Medians of %d runs, process CPU milliseconds; peak memory %.0f MB\n", runs,
              static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}

}  // namespace
}  // namespace quarvell

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return quarvell::Run(argc, argv);
}
