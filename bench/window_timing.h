#pragma once
// Timing of the window benchmarks: the process's CPU time around an action and the painting
// it causes, and the median of a run's times.

#include <QApplication>
#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace quarvell {

inline double ProcessMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Runs `action` and lets the window lay itself out and paint, measured in process time.
inline double Measure(const std::function<void()>& action) {
  const double start = ProcessMs();
  action();
  QApplication::processEvents();
  return ProcessMs() - start;
}

}  // namespace quarvell
