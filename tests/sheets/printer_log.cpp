/*
 * Parses the recording printer's log back into LoggedText records so the sheet tests can check
 * where, in what font and with what text something was drawn. LoggedTexts walks the log once in
 * order. It tracks the current page from "page N" lines, puts it back to 1 at each "begin" line,
 * and parses every "text" line. FindText and CountLines answer questions over that same log.
 */
#include "sheets/printer_log.h"

#include <sstream>

namespace quarvell::test {

std::vector<LoggedText> LoggedTexts(const RecordingPrinterDevice& device) {
  std::vector<LoggedText> texts;
  int page = 1;
  for (const std::string& line : device.Lines()) {
    // The page number follows the "page " prefix: "page 2" makes every later text line page 2
    // until the next page or begin line.
    if (line.rfind("page ", 0) == 0) page = std::stoi(line.substr(5));
    if (line.rfind("begin ", 0) == 0) page = 1;
    if (line.rfind("text ", 0) != 0) continue;
    LoggedText t;
    t.Page = page;
    const std::size_t comma = line.find(',');
    const std::size_t space = line.find(' ', comma);
    // A text line holds, in order: X and Y split by a comma, the quoted font, then size, weight
    // and flags as space-separated tokens, then the quoted text.
    t.X = std::stol(line.substr(5, comma - 5));
    t.Y = std::stol(line.substr(comma + 1, space - comma - 1));
    const std::size_t fontEnd = line.find('"', space + 2);
    t.Font = line.substr(space + 2, fontEnd - space - 2);
    std::istringstream rest(line.substr(fontEnd + 2));
    std::string size;
    std::string weight;
    rest >> size >> weight >> t.Flags;
    // std::stod stops at the slash, so "14/18" gives Size 14 here and LineSize 18 below; without a
    // slash the two are equal.
    t.Size = std::stod(size);
    const std::size_t slash = size.find('/');
    t.LineSize = slash == std::string::npos ? t.Size : std::stod(size.substr(slash + 1));
    // The first character of the weight token is skipped and the digits after it become the
    // weight.
    t.Weight = std::stoi(weight.substr(1));
    const std::size_t open = line.find('"', fontEnd + 1);  // the text's opening quote
    // Everything after the opening quote except the line's last character, the closing quote, so
    // quotes inside the text are kept.
    t.Text = line.substr(open + 1, line.size() - open - 2);
    texts.push_back(t);
  }
  return texts;
}

std::optional<LoggedText> FindText(const RecordingPrinterDevice& device, const std::string& text,
                                   int page) {
  // A page of 0 matches any page; the first match in log order wins.
  for (const LoggedText& t : LoggedTexts(device))
    if (t.Text == text && (page == 0 || t.Page == page)) return t;
  return std::nullopt;
}

int CountLines(const RecordingPrinterDevice& device, const std::string& prefix) {
  int n = 0;
  for (const std::string& line : device.Lines())
    if (line.rfind(prefix, 0) == 0) ++n;
  return n;
}

}  // namespace quarvell::test
