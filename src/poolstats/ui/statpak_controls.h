#pragma once
// What the two statpak windows share: their frame without a caption or control box, the
// white value labels beside the table and the week spinner.

#include <QDialog>
#include <string_view>

#include "core/ui/form_builder.h"
#include "core/ui/window_helpers.h"

namespace quarvell {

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

}  // namespace quarvell
