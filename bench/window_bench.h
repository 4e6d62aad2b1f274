#pragma once
// What the window benchmarks share: the process time of an action with the window's layout
// and painting after it, the medians reported as counters, the season of a pool size, and the
// main of a window benchmark with its --screenshot option.

#include <benchmark/benchmark.h>

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "bench/full_season.h"
#include "data/program_state.h"

namespace quarvell {

// Runs `action` and lets the windows lay themselves out and paint, measured in process time
// (milliseconds).
double Measure(const std::function<void()>& action);

// The median of the times (0 for none).
double Median(std::vector<double> times);

// The median and the largest of the times as the counters "median_ms" and "max_ms".
void Report(benchmark::State& bench, const std::vector<double>& times);

// Opens a window (made by `open`, shown and painted) once per iteration, measured, and closes
// it again unmeasured; reports the medians.
void MeasureOpenings(benchmark::State& bench,
                     const std::function<std::unique_ptr<QWidget>()>& open);

// Runs `there` and `back` by turns, one per iteration, each measured; reports the medians
// over both.
void MeasureBackAndForth(benchmark::State& bench, const std::function<void()>& there,
                         const std::function<void()>& back);

// The main of a window benchmark on the offscreen platform (unless QT_QPA_PLATFORM says
// otherwise): with --screenshot=FILE.png it only runs `screenshot` on that file, otherwise
// the benchmarks.
int RunWindowBenchmarks(int argc, char** argv,
                        const std::function<bool(const QString& file)>& screenshot);

}  // namespace quarvell
