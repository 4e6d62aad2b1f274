#pragma once
// What the fuzz targets share: a check that ends the run with a report, and a folder for the
// targets that save and load through real files.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// Ends the run (a crash for the fuzzer, which keeps the input) when `cond` does not hold.
#define FUZZ_CHECK(cond)                                            \
  do {                                                              \
    if (!(cond)) ::quarvell::fuzz::Fail(#cond, __FILE__, __LINE__); \
  } while (false)

namespace quarvell::fuzz {

[[noreturn]] void Fail(const char* what, const char* file, int line);

// An empty folder of this process for file round trips: in memory (/dev/shm) where there is
// one, so that the saves' syncs cost nothing; removed when the process ends, however it ends
// (libFuzzer ends a run that found a crash or a hang, or reached its time, with _Exit).
const std::filesystem::path& Folder();

std::string Bytes(const std::uint8_t* data, std::size_t size);

// The parts of one input: texts and bytes from its front, small numbers from its back (so
// that seeds made of a data file followed by a few choice bytes work as they look).
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // A number in low..high from the last byte not yet taken (two when the range needs them);
  // `low` when none is left.
  int Number(int low, int high);
  // Eight bytes from the back, as one word.
  std::uint64_t Word();
  // A text from the front: a length byte, then that many bytes (fewer at the end).
  std::string Text();
  // `count` bytes from the front (fewer at the end), and all that is left.
  std::string Front(std::size_t count);
  std::string Rest();

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};
// One of `choices`, by a number from the input.
template <std::size_t N>
std::string Pick(Input& input, const char* const (&choices)[N]) {
  return choices[input.Number(0, static_cast<int>(N) - 1)];
}

// The pool orders a display is asked for: the settings' spellings and some wrong ones.
inline constexpr const char* kPoolSorts[] = {"Confidence", "Wins", "WinPct", "wins", ""};

// The pool options that the displays read, each from its spellings and some wrong ones, into
// the members of the same names of `target`, taken in this order: PointSpreads, PoolSort,
// MondayPts, TBMethod, SecondaryTB.
template <class Options>
void PickPoolOptions(Input& input, Options& target) {
  static const char* const kYesNo[] = {"Yes", "No", "yes", ""};
  static const char* const kMonday[] = {"TotalPoints", "WinningMargin", "", "x"};
  static const char* const kTiebreak[] = {"MonGame", "Wins", "WinPct", "NotUsed", ""};
  static const char* const kSecondary[] = {"Monday", "None", ""};
  target.PointSpreads = Pick(input, kYesNo);
  target.PoolSort = Pick(input, kPoolSorts);
  target.MondayPts = Pick(input, kMonday);
  target.TBMethod = Pick(input, kTiebreak);
  target.SecondaryTB = Pick(input, kSecondary);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace quarvell::fuzz
