/*
 * Times window actions in the process's CPU milliseconds and reports the medians. Measure times an
 * action together with the event processing after it, and MeasureOpenings and MeasureBackAndForth
 * call it once per iteration, feeding both the manual timer and Report. RunWindowBenchmarks builds
 * the QApplication that every window needs, so it must run before any of them.
 */
#include "bench/window_bench.h"

#include <QApplication>
#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include "bench/full_season.h"
#include "platform/qt/window_faces.h"

namespace quarvell {
namespace {

// Seconds and nanoseconds summed as milliseconds: 2 s and 500,000,000 ns give 2500.0.
double ProcessMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

// Taken by value, so sorting leaves the caller's times as they were; an even count gives the upper
// middle, so 1, 2, 3, 4 give 3.
double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

double Measure(const std::function<void()>& action) {
  const double start = ProcessMs();
  action();
  // Counts the layout and painting the action posted, which would otherwise fall into the next
  // measurement.
  QApplication::processEvents();
  return ProcessMs() - start;
}

void Report(benchmark::State& bench, const std::vector<double>& times) {
  bench.counters["median_ms"] = Median(times);
  bench.counters["max_ms"] = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
}

void MeasureOpenings(benchmark::State& bench,
                     const std::function<std::unique_ptr<QWidget>()>& open) {
  std::vector<double> times;
  for (auto _ : bench) {
    std::unique_ptr<QWidget> window;
    const double ms = Measure([&] {
      window = open();
      window->show();
    });
    times.push_back(ms);
    bench.SetIterationTime(ms / 1000);
    // Closing happens outside Measure and leaves no events behind for the next opening.
    window.reset();
    QApplication::processEvents();
  }
  Report(bench, times);
}

void MeasureBackAndForth(benchmark::State& bench, const std::function<void()>& there,
                         const std::function<void()>& back) {
  std::vector<double> times;
  for (auto _ : bench) {
    // An even count runs there and an odd count runs back, so the first iteration goes there.
    const double ms = Measure(times.size() % 2 ? back : there);
    times.push_back(ms);
    bench.SetIterationTime(ms / 1000);
  }
  Report(bench, times);
}

int RunWindowBenchmarks(int argc, char** argv,
                        const std::function<bool(const QString& file)>& screenshot) {
  // The platform is chosen when QApplication is built, so it must be set first.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quarvell::UseWindowFaces();
  QApplication::setQuitOnLastWindowClosed(false);
  std::vector<char*> args;
  QString file;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    // 13 is the length of "--screenshot="; the option stays out of args.
    if (arg.rfind("--screenshot=", 0) == 0)
      file = QString::fromStdString(arg.substr(13));
    else
      args.push_back(argv[i]);
  }
  // A bare --screenshot= leaves file empty and runs the benchmarks.
  if (!file.isEmpty()) return screenshot(file) ? 0 : 1;
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace quarvell
