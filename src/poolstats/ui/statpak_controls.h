#pragma once
// What the two statpak windows share: their frame without a caption or control box, the
// table of lines, the white value labels beside it, Print and Help at the bottom left and the
// week with its spinner and OK at the bottom right.

#include <QDialog>
#include <string_view>

#include "widgets/ui/form_builder.h"
#include "widgets/ui/window_helpers.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace quarvell {

class FastLineList;
class SpinButton;

// A fixed dialog of 9465 by 6585 twips, named as the window, without title text or close box.
void SetUpStatPakDialog(QDialog* dialog, std::string_view name);

// The value labels: white, bordered, centred bold 8.25-point MS Sans Serif.
inline const Look kStatPakValueLook{.Family = "MS Sans Serif",
                                    .Points = 8.25,
                                    .Bold = true,
                                    .Align = Qt::AlignCenter,
                                    .Color = Qt::black,
                                    .Background = Qt::white,
                                    .Border = Outline::Box};
// The captions above them: transparent 8.25-point MS Sans Serif, sized to their text.
inline const Look kStatPakCaptionLook{
    .Family = "MS Sans Serif", .Points = 8.25, .Transparent = true};
inline TwipsRect StatPakValueRect(int left, int top) { return {left, top, 780, 285}; }

// The week shown as a plain number; at week 1 the down arrow does nothing, without a beep;
// at week 21 the up arrow beeps.
inline const WeekStepOptions kStatPakWeekStep{.Form = WeekTextForm::Plain, .BeepAtLow = false};

// The table: the frame (captioned later with the column header) at `left`, `top`, holding
// the list of lines.
struct StatPakFrame {
  QGroupBox* Frame;
  FastLineList* List;
};
StatPakFrame MakeStatPakFrame(const FormBuilder& form, int left, int top);

// "&Print" and "&Help" at the bottom left.
struct StatPakButtons {
  QPushButton* Print;
  QPushButton* Help;
};
StatPakButtons MakeStatPakButtons(const FormBuilder& form);

// "WEEK ENDING", the week and its spinner at the bottom right, then "&OK" at `okLeft`; the
// two labels transparent when asked.
struct StatPakWeekRow {
  QLabel* Caption;
  QLabel* Week;
  SpinButton* Spin;
  QPushButton* OK;
};
StatPakWeekRow MakeStatPakWeekRow(const FormBuilder& form, int okLeft, bool transparent);

}  // namespace quarvell
