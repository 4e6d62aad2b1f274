/*
 * Helpers shared by the standings windows. They create three captioned list frames, give the
 * frames one conference's headers and colour, and make the AFC and NFC shields and toggle which
 * one shows. They also route a standings report to the output choices and open a team's season
 * results. Frames and emblems are created once; the Show functions then switch them between
 * conferences.
 */
#include "nfl/ui/standings_lists.h"

#include <QGroupBox>
#include <QLabel>

#include "data/division_headers.h"
#include "data/game_rules.h"
#include "data/program_state.h"
#include "nfl/standings_page.h"
#include "nfl/standings_printout.h"
#include "nfl/ui/nfl_badge.h"
#include "output/ui/report_writers.h"
#include "widgets/window_names.h"

namespace quarvell {

void CreateConferenceFrames(const FormBuilder& form, std::array<QGroupBox*, 3>& frames,
                            std::array<FastLineList*, 3>& lists, int firstListLeft) {
  // The frames stack 1680 units apart, each 1635 tall, leaving a 45-unit gap between them.
  constexpr std::array<int, 3> kFrameTops = {90, 1770, 3450};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The caption is the column heading, so it takes the list's fixed pitch.
    frames[k] = form.Frame(IndexedName("frTeam", i), {}, {90, kFrameTops[k], 8625, 1635},
                           {.Family = "Courier New", .Points = 10});
    lists[k] = form.In(frames[k]).LineList(IndexedName("lstTeam", i),
                                           {i == 0 ? firstListLeft : 120, 300, 8385, 1230},
                                           kStandingsListLook);
    AlignCaptionOverList(frames[k], lists[k]);
  }
}

void ShowConferenceHeaders(const std::array<QGroupBox*, 3>& frames, int conference) {
  // Any conference other than kNFC gets the AFC headers and colour.
  const bool nfc = conference == kNFC;
  const std::array<const char*, 3> headers =
      nfc ? std::array<const char*, 3>{NFCEastHeader, NFCCentralHeader, NFCWestHeader}
          : std::array<const char*, 3>{AFCEastHeader, AFCCentralHeader, AFCWestHeader};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i]->setTitle(ToQString(headers[i]));
    ApplyLook(frames[i], {.Color = nfc ? kNfcColour : kAfcColour});
  }
}

void CreateConferenceEmblems(const FormBuilder& form, std::array<QLabel*, 2>& images,
                             const TwipsRect& where) {
  // Index 0 is the AFC shield and 1 the NFC, the order ShowConferenceEmblem relies on.
  const std::array<QString, 2> texts = {QStringLiteral("AFC"), QStringLiteral("NFC")};
  const std::array<QColor, 2> fills = {kAfcColour.darker(130), kNfcColour.darker(130)};
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Both labels take the same rect; ShowConferenceEmblem decides which is visible. Each shield
    // is 4 pixels smaller than its label.
    images[k] = form.Label(IndexedName("Image1", i), {}, where,
                           {.Background = Qt::white, .Border = Outline::Box});
    images[k]->setAlignment(Qt::AlignCenter);
    images[k]->setPixmap(
        ShieldBadge(texts[k], fills[k], images[k]->width() - 4, images[k]->height() - 4));
  }
}

void ShowConferenceEmblem(const std::array<QLabel*, 2>& images, int conference) {
  // A value that is neither kAFC nor kNFC hides both shields.
  images[0]->setVisible(conference == kAFC);
  images[1]->setVisible(conference == kNFC);
}

void OutputStandingsReport(ProgramState& state, QWidget* parent, const NflStandingsReport& report,
                           const std::string& textFileName, const StandingsBoxes& boxes) {
  ReportOutputs outputs;
  // The lambdas capture the arguments by reference and are only used inside OutputReport, within
  // this call.
  outputs.TextFile = [&] {
    return TextFileOutput{textFileName, NflStandingsTextLines(report), boxes.TextFileTitle};
  };
  outputs.Clipboard = [&] {
    return ClipboardOutput{NflStandingsClipboardText(report), boxes.ClipboardText,
                           boxes.ClipboardTitle};
  };
  outputs.Printer = [&] { return PrinterOutput{PrintCopyOf(NflStandingsPrinterReport(report))}; };
  outputs.JobName = StandingsJobName(report.Display);
  outputs.WebPage = [&] {
    return WebPageOutput{NflStandingsWebPage(report), {}, boxes.WebPageTitle};
  };
  OutputReport(state, parent, outputs);
}

void OpenTeamResults(const WindowContext& context, QWidget* owner, int itemData) {
  // Negative item data opens nothing. Other values are stored in SelectedTeam as they are, with no
  // minus one as in the points window.
  if (itemData < 0) return;
  context.State.SelectedTeam = itemData;
  context.Open(windows::frmTResults, owner);
}

}  // namespace quarvell
