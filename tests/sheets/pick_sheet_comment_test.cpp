// The comment as stored, its split into two printed lines, and how the lines are fitted to
// their room.
#include "sheets/pick_sheet_comment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sheets/printer_log.h"
#include "sheets/sheet_printing.h"
#include "support/recording_printer.h"

namespace quarvell {
namespace {

// A comment of `n` characters: words of four letters and a blank.
std::string Words(std::size_t n) {
  std::string text;
  while (text.size() < n) text += text.size() % 5 == 4 ? ' ' : 'x';
  return text;
}

TEST(CommentSplit, OnlyAboveTheThreshold) {
  struct Case {
    std::size_t length;
    int threshold;
    int back;
    bool split;
  };
  for (const Case c : {Case{65, 65, 0, false}, Case{66, 65, 0, true}, Case{60, 60, 3, false},
                       Case{61, 60, 3, true}}) {
    const auto split = SplitComment(Words(c.length), c.threshold, c.back);
    EXPECT_EQ(split.has_value(), c.split) << c.length;
    if (split) {
      EXPECT_EQ(split->Line1 + split->Line2, Words(c.length));
    }
  }
}

TEST(CommentSplit, TheWorkedExampleOf68Characters) {
  // The first blank at or after position 34 is at 37; a blank also stands at 32.
  std::string comment(68, 'a');
  comment[31] = ' ';  // position 32
  comment[36] = ' ';  // position 37
  const auto standard = SplitComment(comment, 65, 0);
  ASSERT_TRUE(standard);
  EXPECT_EQ(standard->Line1.size(), 37u);
  EXPECT_EQ(standard->Line1.back(), ' ');
  EXPECT_EQ(standard->Line2.size(), 31u);
  // The compact sheet looks from position 31: the blank at 32 ends its first line.
  const auto compact = SplitComment(comment, 60, 3);
  ASSERT_TRUE(compact);
  EXPECT_EQ(compact->Line1.size(), 32u);
  EXPECT_EQ(compact->Line2.size(), 36u);
}

TEST(CommentSplit, WithoutABlankAfterTheStartOrAtAll) {
  std::string early(70, 'b');
  early[9] = ' ';  // the only blank, before the start at 35
  const auto back = SplitComment(early, 65, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Line1, early.substr(0, 10));
  EXPECT_EQ(back->Line2, early.substr(10));
  const std::string none(70, 'c');
  const auto hard = SplitComment(none, 65, 0);
  ASSERT_TRUE(hard);
  EXPECT_EQ(hard->Line1.size(), 35u);
  EXPECT_EQ(hard->Line2.size(), 35u);
}

TEST(CommentForStorage, LineBreaksBecomeBlanksAndTheLimitHolds) {
  EXPECT_EQ(CommentForStorage("Due Friday\r\nat noon\nsharp\rplease"),
            "Due Friday at noon sharp please");
  EXPECT_EQ(CommentForStorage(std::string(150, 'x')), std::string(148, 'x'));
  EXPECT_EQ(CommentForStorage(""), "");
  // Other control characters are never stored.
  EXPECT_EQ(CommentForStorage("\tDue\tFriday\x01\r\nsharp"), "DueFriday sharp");
}

// Two lines of one comment, one of them too wide for the room: both are drawn in the size the
// wider needs, centred, each on the baseline of its line in the sheet's size.
TEST(FittedComment, TheLinesTakeOneSizeOnTheirLinesBaselines) {
  auto device = std::make_shared<RecordingPrinterDevice>();
  Printer printer(device);
  printer.Font = {"Sans Serif", 14};
  const std::vector<std::string> lines{"Picks are due by noon on Friday", "Thank you"};
  const double room = printer.TextWidth(lines[0]) - 100;
  PrintFittedComment(printer, lines, 5000, room, 3);
  printer.EndDoc();
  const auto texts = test::LoggedTexts(*device);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Size, 13.5);
  EXPECT_EQ(texts[1].Size, 13.5);
  for (const auto& t : texts) {
    EXPECT_EQ(t.LineSize, 14);
    PrinterFont fitted = printer.Font;
    fitted.Size = t.Size;
    EXPECT_NEAR(t.X + device->TextWidth(fitted, t.Text) / 2, 5000, 1) << t.Text;
  }
  EXPECT_EQ(texts[1].Y - texts[0].Y, 14 * 20 * 1.15);
  EXPECT_EQ(printer.Font.Size, 14);
}

}  // namespace
}  // namespace quarvell
