#include "support/page_checker.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "support/font_faces.h"

namespace quarvell::test {
namespace {

constexpr double kTolerance = 1;           // twips: the log's rounding
constexpr double kClearGap = 0.2 * 20;     // twips a point: a fifth of an em
constexpr double kLineHeight = 1.15 * 20;  // twips a point: the recording printer's line

struct TextBox {
  std::string Line;  // the log line
  std::string Text;  // what it prints
  long X = 0;
  long Y = 0;
  double Size = 0;
  double LineSize = 0;  // the size of its line, whose baseline it stands on
  double Baseline = 0;
  const FaceMeasures* Face = nullptr;  // the family, in its upright regular face
  double Left = 0;
  double Right = 0;
  double Top = 0;
  double Bottom = 0;
  double End = 0;  // where the printer's position stands after it
};

struct PageOfTexts {
  int Job = 0;
  int Page = 0;
  double Width = 0;
  double Height = 0;
  std::vector<TextBox> Texts;
};

std::string Where(const PageOfTexts& page) {
  return "job " + std::to_string(page.Job) + " page " + std::to_string(page.Page) + ": ";
}

// "begin portrait 11520x15120" or "page 2 portrait 11520x15120".
void ReadExtent(const std::string& line, PageOfTexts& page) {
  const std::size_t x = line.rfind('x');
  const std::size_t space = line.rfind(' ', x);
  page.Width = std::stod(line.substr(space + 1, x - space - 1));
  page.Height = std::stod(line.substr(x + 1));
}

// The box of a "text" line, or a finding when its face is not one a printer draws.
bool ReadText(const std::string& line, TextBox& box, std::string& finding) {
  const std::size_t comma = line.find(',');
  const std::size_t space = line.find(' ', comma);
  box.Line = line;
  box.X = std::stol(line.substr(5, comma - 5));
  box.Y = std::stol(line.substr(comma + 1, space - comma - 1));
  const std::size_t fontEnd = line.find('"', space + 2);
  const std::string font = line.substr(space + 2, fontEnd - space - 2);
  std::istringstream rest(line.substr(fontEnd + 2));
  std::string size;
  std::string weight;
  std::string flags;
  rest >> size >> weight >> flags;
  box.Size = std::stod(size);
  const std::size_t slash = size.find('/');
  box.LineSize = slash == std::string::npos ? box.Size : std::stod(size.substr(slash + 1));
  const bool bold = std::stoi(weight.substr(1)) >= 600;
  const bool italic = flags.find('i') != std::string::npos;
  const std::size_t open = line.find('"', fontEnd + 1);
  const std::string text = line.substr(open + 1, line.size() - open - 2);
  box.Text = text;
  const FaceMeasures* face = PrintedFace(font, bold, italic);
  box.Face = PrintedFace(font, false, false);
  if (!face) {
    finding = "no printer face for \"" + font + "\": " + line;
    return false;
  }
  const double em = box.Size * 20;
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;  // blanks leave no ink
  const std::size_t last = text.find_last_not_of(' ');
  box.Left = box.X + face->Width(std::string_view(text).substr(0, first)) * em;
  box.Right = box.X + face->Width(std::string_view(text).substr(0, last + 1)) * em;
  box.End = box.X + face->Width(text) * em;
  const double baseline = box.Y + face->Ascent() * box.LineSize * 20;
  box.Baseline = baseline;
  box.Top = baseline - face->InkAscent() * em;
  box.Bottom = baseline + face->InkDescent() * em;
  return true;
}

void CheckPage(const PageOfTexts& page, std::vector<std::string>& faults) {
  for (const TextBox& t : page.Texts)
    if (t.Left < -kTolerance || t.Top < -kTolerance || t.Right > page.Width + kTolerance ||
        t.Bottom > page.Height + kTolerance)
      faults.push_back(Where(page) + "outside the printable area " +
                       std::to_string(std::lround(page.Width)) + "x" +
                       std::to_string(std::lround(page.Height)) + " (right " +
                       std::to_string(std::lround(t.Right)) + ", bottom " +
                       std::to_string(std::lround(t.Bottom)) + "): " + t.Line);
  std::vector<const TextBox*> byTop;
  for (const TextBox& t : page.Texts) byTop.push_back(&t);
  std::stable_sort(byTop.begin(), byTop.end(),
                   [](const TextBox* a, const TextBox* b) { return a->Top < b->Top; });
  for (std::size_t i = 0; i < byTop.size(); ++i) {
    const TextBox& a = *byTop[i];
    for (std::size_t j = i + 1; j < byTop.size() && byTop[j]->Top < a.Bottom - kTolerance; ++j) {
      const TextBox& b = *byTop[j];
      if (b.Bottom <= a.Top + kTolerance) continue;
      const TextBox& left = a.Left <= b.Left ? a : b;
      const TextBox& right = a.Left <= b.Left ? b : a;
      // A text printed where the other ended continues it (a record a little lower, in its own
      // size, after a team's name).
      const bool continues = std::abs(right.X - left.End) <= kTolerance;
      const double gap = right.Left - left.Right;
      const double needed = continues ? 0 : kClearGap * std::max(a.Size, b.Size);
      if (gap < needed - kTolerance)
        faults.push_back(Where(page) + (gap < 0 ? "overlap" : "no clear gap") + " (" +
                         std::to_string(std::lround(gap)) + " twips): " + left.Line + " | " +
                         right.Line);
    }
  }
}

// The pages of the log with their inked texts; a text in a face no printer draws is a finding.
std::vector<PageOfTexts> ReadPages(const std::vector<std::string>& log,
                                   std::vector<std::string>& faults) {
  std::vector<PageOfTexts> pages;
  int job = 0;
  for (const std::string& line : log) {
    if (line.rfind("begin ", 0) == 0) {
      pages.push_back(PageOfTexts{++job, 1, 0, 0, {}});
      ReadExtent(line, pages.back());
    } else if (line.rfind("page ", 0) == 0) {
      pages.push_back(PageOfTexts{job, std::stoi(line.substr(5)), 0, 0, {}});
      ReadExtent(line, pages.back());
    } else if (line.rfind("text ", 0) == 0 && !pages.empty()) {
      TextBox box;
      std::string finding;
      if (ReadText(line, box, finding))
        pages.back().Texts.push_back(box);
      else if (!finding.empty())
        faults.push_back(Where(pages.back()) + finding);
    }
  }
  return pages;
}

// A run of texts on one page: its height from the top of its first line to the foot of its
// last.
double HeightOf(const std::vector<const TextBox*>& texts) {
  if (texts.empty()) return 0;
  double top = texts.front()->Y;
  double foot = 0;
  for (const TextBox* t : texts) {
    top = std::min<double>(top, t->Y);
    foot = std::max(foot, t->Y + kLineHeight * t->Size);
  }
  return foot - top;
}

// The blocks of one job's pages: each block's texts, page by page. A block is its headings and
// the lines under them; a heading after its lines is none of the block's.
void CheckBlocks(const std::vector<const PageOfTexts*>& job, const TextRoles& roleOf,
                 std::vector<std::string>& faults) {
  struct Part {
    const PageOfTexts* Page;
    std::vector<const TextBox*> Texts;
  };
  std::vector<std::vector<Part>> blocks;
  bool lineSeen = false;  // the last block has a line: a heading after it belongs elsewhere
  for (const PageOfTexts* page : job)
    for (const TextBox& t : page->Texts) {
      const TextRole role = roleOf(t.Text);
      if (role == TextRole::BlockStart) {
        blocks.emplace_back();
        lineSeen = false;
      } else if (role == TextRole::Heading && lineSeen) {
        continue;  // a page's repeated column heads: the block goes on under them
      }
      if (blocks.empty()) continue;
      lineSeen = lineSeen || role == TextRole::Line;
      std::vector<Part>& parts = blocks.back();
      if (parts.empty() || parts.back().Page != page) parts.push_back({page, {}});
      parts.back().Texts.push_back(&t);
    }
  for (const std::vector<Part>& parts : blocks) {
    if (parts.size() < 2) continue;
    double height = 0;
    for (const Part& part : parts) height += HeightOf(part.Texts);
    const Part& rest = parts[1];
    double restTop = rest.Texts.front()->Y;
    for (const TextBox* t : rest.Texts) restTop = std::min<double>(restTop, t->Y);
    if (height <= rest.Page->Height - restTop + kTolerance)
      faults.push_back(
          Where(*parts.front().Page) + "a block that fits on one page goes on to page " +
          std::to_string(rest.Page->Page) + " (" + std::to_string(std::lround(height)) +
          " twips): " + parts.front().Texts.front()->Line);
  }
}

}  // namespace

std::vector<std::string> BaselineFaults(const std::vector<std::string>& log) {
  std::vector<std::string> faults;
  for (const PageOfTexts& page : ReadPages(log, faults))
    for (std::size_t i = 0; i < page.Texts.size(); ++i)
      for (std::size_t j = i + 1; j < page.Texts.size(); ++j) {
        const TextBox& a = page.Texts[i];
        const TextBox& b = page.Texts[j];
        if (a.Y != b.Y || a.Face != b.Face) continue;
        if (std::abs(a.Baseline - b.Baseline) > kTolerance)
          faults.push_back(Where(page) + "two baselines on one line (" +
                           std::to_string(std::lround(b.Baseline - a.Baseline)) +
                           " twips apart): " + a.Line + " | " + b.Line);
      }
  return faults;
}

std::vector<std::string> PageFaults(const std::vector<std::string>& log) {
  std::vector<std::string> faults;
  for (const PageOfTexts& page : ReadPages(log, faults)) CheckPage(page, faults);
  return faults;
}

std::vector<std::string> BreakFaults(const std::vector<std::string>& log, const TextRoles& roleOf) {
  std::vector<std::string> faults;
  const std::vector<PageOfTexts> pages = ReadPages(log, faults);
  std::vector<const PageOfTexts*> job;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const PageOfTexts& page = pages[i];
    job.push_back(&page);
    const bool lastOfJob = i + 1 == pages.size() || pages[i + 1].Job != page.Job;
    if (!lastOfJob && !page.Texts.empty()) {
      // The page's last text: the lowest, the last printed of those.
      const TextBox* last = &page.Texts.front();
      for (const TextBox& t : page.Texts)
        if (t.Y >= last->Y) last = &t;
      if (roleOf(last->Text) != TextRole::Line)
        faults.push_back(Where(page) + "ends with a heading, its first line on page " +
                         std::to_string(pages[i + 1].Page) + ": " + last->Line);
    }
    if (lastOfJob) {
      CheckBlocks(job, roleOf, faults);
      job.clear();
    }
  }
  return faults;
}

}  // namespace quarvell::test
