#pragma once
// Reads the recording printer's log back: its text lines with place, font and text.

#include <optional>
#include <string>
#include <vector>

#include "support/recording_printer.h"

namespace quarvell::test {

struct LoggedText {
  int Page = 1;
  long X = 0;
  long Y = 0;
  std::string Font;
  double Size = 0;
  double LineSize = 0;  // the line's size, larger for a text drawn smaller to fit
  int Weight = 0;
  std::string Flags;
  std::string Text;
};

// Every "text" line of the log, with the page it stands on.
std::vector<LoggedText> LoggedTexts(const RecordingPrinterDevice& device);
// The first text line whose text is `text`, on `page` when given.
std::optional<LoggedText> FindText(const RecordingPrinterDevice& device, const std::string& text,
                                   int page = 0);
// How many log lines start with `prefix`.
int CountLines(const RecordingPrinterDevice& device, const std::string& prefix);

}  // namespace quarvell::test
