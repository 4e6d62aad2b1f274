#pragma once
// The parts the NFL standings windows share: the division frames and their lists, the
// conference emblems, the lists filled from a standings view, and a double-click on a team
// opening its season results.

#include <QColor>
#include <QString>
#include <array>

#include "nfl/standings_outputs.h"
#include "nfl/standings_rows.h"
#include "platform/qt/qt_text.h"
#include "widgets/ui/fast_line_list.h"
#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_openers.h"

class QGroupBox;
class QLabel;

namespace quarvell {

// The caption colours: pure blue over the NFC, pure red over the AFC.
inline const QColor kNfcColour{0, 0, 255};
inline const QColor kAfcColour{255, 0, 0};

// The three frames of one conference, stacked over the window's width (East, Central,
// West), each with its list in "Courier New" 9.75: frames at 90, 90 / 1770 / 3450, 8625 by
// 1635 twips; lists at 120, 300 within (the first at `firstListLeft`), 8385 by 1230.
void CreateConferenceFrames(const FormBuilder& form, std::array<QGroupBox*, 3>& frames,
                            std::array<FastLineList*, 3>& lists, int firstListLeft = 120);

// The frame captions of `conference` (kNFC or kAFC): its three division header lines in its
// colour.
void ShowConferenceHeaders(const std::array<QGroupBox*, 3>& frames, int conference);

// The two emblem pictures in one place, bordered: 0 the AFC's, 1 the NFC's.
void CreateConferenceEmblems(const FormBuilder& form, std::array<QLabel*, 2>& images,
                             const TwipsRect& where);
// Shows the emblem of `conference` and hides the other.
void ShowConferenceEmblem(const std::array<QLabel*, 2>& images, int conference);

// A list for a caption or a row of fixed pitch: "Courier New" in black on white, so that the
// colour of its frame's caption stays on the caption.
inline const Look kStandingsListLook{
    .Family = "Courier New", .Points = 9.75, .Color = Qt::black, .Background = Qt::white};

// Shows the lines of the view's lists in `lists` (lists[i] shows list i).
template <class Record, std::size_t N>
void ShowStandingsLists(const std::array<FastLineList*, N>& lists,
                        const TeamStandingsView<Record>& view) {
  for (std::size_t i = 0; i < N; ++i) {
    const int list = static_cast<int>(i);
    lists[i]->SetLines(view.LineCount(list),
                       [&view, list](int line) { return ToQString(view.Line(list, line)); });
  }
}

// The Print button of a standings display: the destination dialog, then the text file
// `textFileName`, the clipboard text, the printed copies or the display's page, each
// confirmed in the display's boxes.
void OutputStandingsReport(ProgramState& state, QWidget* parent, const NflStandingsReport& report,
                           const std::string& textFileName, const StandingsBoxes& boxes);

// A double-click on a team's line: SelectedTeam = the line's item data (team number - 1) and
// the team results open over `owner`. No line (item data -1) opens nothing.
void OpenTeamResults(const WindowContext& context, QWidget* owner, int itemData);

}  // namespace quarvell
