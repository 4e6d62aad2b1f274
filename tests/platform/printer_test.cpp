/*
 * Tests drive a Printer that draws onto a RecordingPrinterDevice, which logs each device call as
 * one text line, so every expectation compares that log. A job begins only with the first drawing,
 * and a page change is logged only once something is drawn after it. Positions, line heights and
 * text widths are in twips, taken from the font's size. An orientation set by a layout lasts for
 * its own job, while one chosen in Printer Setup applies from the next job. Device failures reach
 * the caller as PrinterError, and the paper size follows the locale name.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "support/recording_printer.h"

namespace quarvell {
namespace {

// Each test gets a fresh device and a printer bound to it, so the logs of different tests never
// mix.
class PrinterTest : public ::testing::Test {
 protected:
  std::shared_ptr<RecordingPrinterDevice> device = std::make_shared<RecordingPrinterDevice>();
  Printer printer{device};
};

// With nothing drawn, Print, NewPage and EndDoc log nothing at all, not even a begin or end,
// because the job is opened by the first drawing.
TEST_F(PrinterTest, NothingDrawnOpensNoJob) {
  printer.Print();
  printer.NewPage();
  printer.EndDoc();
  EXPECT_TRUE(device->Lines().empty());
}

// Two page ends in a row still make only one page break, and the NewPage just before EndDoc adds
// no empty third page.
TEST_F(PrinterTest, NewPagesWithoutDrawingLeaveNoBlankPage) {
  printer.Font = {"Courier New", 12};
  printer.Print("one");
  printer.NewPage();
  printer.NewPage();  // a display's own page end, then the frame's
  printer.Print("two");
  printer.NewPage();
  printer.EndDoc();
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "text 0,0 \"Courier New\" 12 w400 - \"one\"\n"
            "page 2 portrait 11520x15120\n"
            "text 0,0 \"Courier New\" 12 w400 - \"two\"\n"
            "end\n");
}

TEST_F(PrinterTest, PrintMovesDownOneLineAndNoBreakStaysOnTheLine) {
  // The fields are name, size, weight, italic and underline; the log shows them as w700 and "iu".
  printer.Font = {"Courier New", 10, 700, true, true};
  printer.CurrentX = 100;
  printer.PrintNoBreak("ab");  // 2 x 0.6 em of 10 pt = 240 twips
  EXPECT_DOUBLE_EQ(printer.CurrentX, 340);
  EXPECT_DOUBLE_EQ(printer.CurrentY, 0);
  printer.Print("c");
  EXPECT_DOUBLE_EQ(printer.CurrentX, 0);
  // At 10 pt, 1.15 em is 200 x 1.15 = 230 twips, and Print also returns CurrentX to 0.
  EXPECT_DOUBLE_EQ(printer.CurrentY, 230);  // 1.15 em
  printer.DrawWidth = 2;
  printer.Line(0, 300, printer.ScaleWidth(), 300);
  printer.Box(10, 20, 30, 40, true);
  printer.EndDoc();
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "text 100,0 \"Courier New\" 10 w700 iu \"ab\"\n"
            "text 340,0 \"Courier New\" 10 w700 iu \"c\"\n"
            "line 0,300 11520,300 w2\n"
            "box 10,20 30,40 w2 filled\n"
            "end\n");
}

// A text drawn smaller to fit its room stands on its line: the device is told the line's size,
// and the position moves on by the text's width in its own size.
TEST_F(PrinterTest, AFittedTextKeepsItsLine) {
  printer.Font = {"Courier New", 10};
  printer.CurrentX = 100;
  // The device gets "8/10" (drawn size over line size), and CurrentX moves 100 + 192 = 292.
  printer.PrintNoBreakFitted("ab", 8);  // 2 x 0.6 em of 8 pt = 192 twips
  EXPECT_DOUBLE_EQ(printer.CurrentX, 292);
  // The 12 is capped at the line's 10 pt, so "c" is 0.6 x 200 = 120 twips wide and "d" starts at
  // 292 + 120 = 412.
  printer.PrintNoBreakFitted("c", 12);  // never larger than the line
  printer.Print("d");
  printer.EndDoc();
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "text 100,0 \"Courier New\" 8/10 w400 - \"ab\"\n"
            "text 292,0 \"Courier New\" 10 w400 - \"c\"\n"
            "text 412,0 \"Courier New\" 10 w400 - \"d\"\n"
            "end\n");
  // Fitting changes only the drawn size; the font the printer holds keeps its 10 pt.
  EXPECT_EQ(printer.Font.Size, 10);
}

TEST_F(PrinterTest, APictureStartsTheJobAndLeavesThePositionAsItWas) {
  PrinterPicture picture{3, 2, std::vector<std::uint32_t>(6, 0xFF0000FFu)};
  printer.CurrentX = 50;
  printer.CurrentY = 60;
  // The log rounds the height of 5860.4 to 5860.
  printer.Picture(0, 100, 11520, 5860.4, picture);
  EXPECT_DOUBLE_EQ(printer.CurrentX, 50);
  EXPECT_DOUBLE_EQ(printer.CurrentY, 60);
  printer.NewPage();
  printer.EndDoc();
  EXPECT_EQ(device->Text(),
            "begin portrait 11520x15120\n"
            "picture 0,100 11520,5860 3x2\n"
            "end\n");
}

TEST_F(PrinterTest, ALineThatWouldCrossTheBottomStartsANewPage) {
  printer.Font = {"Courier New", 12};  // 276 twips a line: 54 lines fit in 15,120
  for (int i = 1; i <= 56; ++i) printer.Print("line " + std::to_string(i));
  printer.EndDoc();
  const auto& log = device->Lines();
  ASSERT_EQ(log.size(), 1u + 56u + 1u + 1u);
  EXPECT_EQ(log[54], "text 0,14628 \"Courier New\" 12 w400 - \"line 54\"");
  EXPECT_EQ(log[55], "page 2 portrait 11520x15120");
  EXPECT_EQ(log[56], "text 0,0 \"Courier New\" 12 w400 - \"line 55\"");
  EXPECT_EQ(log[57], "text 0,276 \"Courier New\" 12 w400 - \"line 56\"");
}

// A layout's orientation holds for its own job; the next job starts in the one chosen in
// Printer Setup, however the job before ended.
TEST_F(PrinterTest, OrientationBelongsToOneJob) {
  EXPECT_DOUBLE_EQ(printer.ScaleWidth(), 11520);
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"printed", [&] { printer.EndDoc(); }},
      {"abandoned", [&] { printer.KillDoc(); }},
      {"nothing drawn", [&] { printer.EndDoc(); }},
  };
  // For each Setup choice, the job is ended in each way after the layout switches to the other
  // orientation. The next job must then begin in the chosen orientation.
  for (PrinterOrientation chosen : {PrinterOrientation::Portrait, PrinterOrientation::Landscape}) {
    printer.ChooseOrientation(chosen);
    for (const auto& [how, end] : endings) {
      device->Clear();
      const PrinterOrientation other = chosen == PrinterOrientation::Portrait
                                           ? PrinterOrientation::Landscape
                                           : PrinterOrientation::Portrait;
      printer.SetOrientation(other);
      if (std::string(how) != "nothing drawn") printer.Print("sheet");
      end();
      EXPECT_EQ(printer.Orientation(), chosen) << how;
      printer.Print("later");  // a printout that sets no orientation of its own
      printer.EndDoc();
      EXPECT_EQ(device->Lines().back(), "end");
      const std::string begin = chosen == PrinterOrientation::Landscape
                                    ? "begin landscape 15120x11520"
                                    : "begin portrait 11520x15120";
      // Searching from the back finds the last begin, which belongs to the "later" job rather than
      // the one just ended.
      EXPECT_EQ(*std::find_if(device->Lines().rbegin(), device->Lines().rend(),
                              [](const std::string& l) { return l.rfind("begin", 0) == 0; }),
                begin)
          << how;
    }
  }
}

// Printer Setup chooses while a job runs: the job keeps its own orientation.
TEST_F(PrinterTest, AChoiceDuringAJobHoldsFromTheNextJob) {
  printer.Print("one");
  // The running job keeps portrait, and the landscape choice takes effect only once EndDoc closes
  // it.
  printer.ChooseOrientation(PrinterOrientation::Landscape);
  EXPECT_EQ(printer.Orientation(), PrinterOrientation::Portrait);
  printer.EndDoc();
  EXPECT_EQ(printer.Orientation(), PrinterOrientation::Landscape);
}

TEST_F(PrinterTest, DeviceFailuresAreThrownWithTheirDescription) {
  // The failure is set for page 2. NewPage alone does not reach the device, so the error only
  // surfaces when "two" is drawn.
  device->FailOnPage(2, "out of paper");
  printer.Print("one");
  printer.NewPage();
  EXPECT_THROW(
      {
        try {
          printer.Print("two");
        } catch (const PrinterError& e) {
          EXPECT_STREQ(e.what(), "out of paper");
          throw;
        }
      },
      PrinterError);
  // KillDoc on the failed job logs "abort" and leaves no job open.
  printer.KillDoc();
  EXPECT_EQ(device->Lines().back(), "abort");
  EXPECT_FALSE(printer.JobStarted());
}

TEST(PrinterWithoutDevice, FailsWithTheNoPrinterText) {
  // A printer built with no device fails on its first drawing, with kNoPrinterText as the message.
  Printer printer;
  try {
    printer.Print("x");
    FAIL() << "no failure";
  } catch (const PrinterError& e) {
    EXPECT_STREQ(e.what(), kNoPrinterText);
  }
}

}  // namespace
}  // namespace quarvell

namespace quarvell {
namespace {

TEST_F(PrinterTest, AnA4PageIsNarrowerAndTallerAndTheJobCarriesItsName) {
  // On A4 the portrait page is 11186 twips wide and 16118 tall; landscape swaps the two.
  device->SetPaper(Paper::A4);
  printer.JobName = "Quarvell - Pool Standings";
  printer.Print("one");
  printer.SetOrientation(PrinterOrientation::Landscape);
  printer.NewPage();
  printer.Print("two");
  printer.EndDoc();
  EXPECT_EQ(device->Lines().front(), "begin portrait 11186x16118");
  // The log is begin, text "one", then the page line, so index 2 shows page 2 already in
  // landscape.
  EXPECT_EQ(device->Lines()[2], "page 2 landscape 16118x11186");
  EXPECT_EQ(device->JobName(), "Quarvell - Pool Standings");
}

TEST(PaperOfLocale, LetterInTheUnitedStatesAndCanadaA4Elsewhere) {
  // Only US and Canadian names give Letter, whatever encoding or modifier follows; other
  // countries, "C" and "POSIX" give A4.
  const std::pair<const char*, Paper> cases[] = {
      {"en_US.UTF-8", Paper::Letter},
      {"fr_CA", Paper::Letter},
      {"en_CA.UTF-8@euro", Paper::Letter},
      {"de_DE.UTF-8", Paper::A4},
      {"en_GB.UTF-8", Paper::A4},
      {"C.UTF-8", Paper::A4},
      {"POSIX", Paper::A4},
      {"", Paper::A4},
  };
  for (const auto& [name, paper] : cases) EXPECT_EQ(PaperOfLocaleName(name), paper) << name;
}

}  // namespace
}  // namespace quarvell
