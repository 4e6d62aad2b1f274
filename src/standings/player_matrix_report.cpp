/*
 * Turns a built PlayerMatrix into the outputs of one week's grid. MakeMatrixReport copies the
 * header lines and each listed player's rows out of the matrix, so the text file, clipboard text,
 * printout and web page all read only that copy. Every output writes the same three header lines
 * with "  TB" after the third, then walks the players in pool order and skips those not listed.
 */
#include "standings/player_matrix_report.h"

#include "output/report_printing.h"

namespace quarvell {
namespace {

const PrinterFont kTitleFont{"Sans Serif", 15, 400, false, true};
const PrinterFont kBodyFont{"Courier New", 8, 400, false, false};
const PrinterFont kRepeatedHeaderFont{"Courier New", 8, 500, false, false};

// The stored header line keeps no "  TB"; it is added here each time the block is written.
std::string ThirdHeaderLine(const MatrixReport& report) {
  return report.Headers.HeaderLine3 + kMatrixTBHeading;
}

// The three header lines as every output writes them.
std::vector<std::string> HeaderBlock(const MatrixReport& report) {
  return {report.Headers.HeaderLine1, report.Headers.HeaderLine2, ThirdHeaderLine(report)};
}

// A listed player's lines in the text file, the printout and the web page.
void AddPlayerLines(std::vector<std::string>& lines, const MatrixReport& report,
                    const MatrixReportPlayer& player) {
  // Each listed player starts with the separator, and the confidence row precedes the picks row
  // only when the report has confidence points.
  lines.push_back(kMatrixSeparator);
  if (report.Confidence) lines.push_back(player.Confidence);
  lines.push_back(player.Picks);
}

void PrintLines(Printer& printer, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) printer.Print(line);
}

}  // namespace

MatrixReport MakeMatrixReport(const PlayerMatrix& matrix, int week, const std::string& weekLabel) {
  MatrixReport report;
  report.Headers = matrix.Headers();
  report.Week = week;
  report.WeekLabel = weekLabel;
  report.Confidence = matrix.Confidence();
  const int players = matrix.PlayerCount();
  report.Players.reserve(static_cast<std::size_t>(players));
  // Every pool member gets an entry, so Players lines up with pool indexes; an unlisted member
  // keeps empty rows and Included false.
  for (int p = 0; p < players; ++p) {
    MatrixReportPlayer& player = report.Players.emplace_back();
    player.Included = matrix.IsListed(p);
    if (!player.Included) continue;
    if (report.Confidence) player.Confidence = matrix.ConfidenceRow(p);
    player.Picks = matrix.PicksRow(p);
  }
  return report;
}

std::string MatrixTitle(int week) {
  return "                        Player Selections For Week " + std::to_string(week);
}

std::string MatrixPrinterTitle(int week) {
  return "Player Selections:  Week " + std::to_string(week);
}

std::string MatrixTextFileName(const MatrixReport& report) {
  // The label is used as shown, so "5" gives "Picks5.txt" and " 5" gives "Picks 5.txt".
  return "Picks" + report.WeekLabel + ".txt";
}

std::vector<std::string> MatrixTextFileLines(const MatrixReport& report) {
  std::vector<std::string> lines{MatrixTitle(report.Week), ""};
  for (std::string& line : HeaderBlock(report)) lines.push_back(std::move(line));
  for (const MatrixReportPlayer& player : report.Players)
    if (player.Included) AddPlayerLines(lines, report, player);
  return lines;
}

std::string MatrixClipboardText(const MatrixReport& report) {
  std::string text = MatrixTitle(report.Week) + "\r\n";
  for (const std::string& line : HeaderBlock(report)) text += line + "\r\n";
  for (const MatrixReportPlayer& player : report.Players) {
    if (!player.Included) continue;
    // With confidence points each player ends with an empty line; no separator is written.
    if (report.Confidence)
      text += player.Confidence + "\r\n" + player.Picks + "\r\n\r\n";
    else
      text += player.Picks + "\r\n";
  }
  return text;
}

void PrintMatrixCopy(Printer& printer, const MatrixReport& report) {
  printer.Print();
  printer.Font = kTitleFont;
  printer.Print();
  // Resetting the position to 0 puts the centred title at the top of the page.
  printer.CurrentY = 0;
  PrintCentred(printer, MatrixPrinterTitle(report.Week));
  printer.Print();
  printer.Font = kBodyFont;
  printer.Print();
  printer.CurrentX = 0;
  printer.Print();
  PrintLines(printer, HeaderBlock(report));

  // For example, a printable height of 15840 gives a limit of 15120, and a new page starts once
  // CurrentY passes it.
  const double limit = printer.ScaleHeight() - kMatrixBottomMargin;
  for (const MatrixReportPlayer& player : report.Players) {
    // The limit is tested before every player, listed or not; the weight-500 font holds only for
    // the repeated header lines.
    if (printer.CurrentY > limit) {
      printer.NewPage();
      printer.Print();
      if (report.Confidence) {
        printer.Font = kRepeatedHeaderFont;
        PrintLines(printer, HeaderBlock(report));
      } else {
        printer.CurrentX = 0;
        printer.CurrentY = 0;
        printer.Font = kBodyFont;
        printer.Print("Page");
      }
    }
    if (!player.Included) continue;
    printer.Font = kBodyFont;
    std::vector<std::string> lines;
    AddPlayerLines(lines, report, player);
    PrintLines(printer, lines);
  }
  printer.NewPage();
}

WebPage MatrixWebPage(const MatrixReport& report) {
  WebPage page(WebPageKind::PlayerMatrix);
  page.AddHeading(MatrixTitle(report.Week));
  page.Add("");
  page.AddLines(HeaderBlock(report));
  std::vector<std::string> lines;
  // All players' rows go in with one AddLines call after the header block.
  for (const MatrixReportPlayer& player : report.Players)
    if (player.Included) AddPlayerLines(lines, report, player);
  page.AddLines(lines);
  return page;
}

}  // namespace quarvell
