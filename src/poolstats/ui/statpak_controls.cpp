/*
 * Builds the groups of controls the statpak dialogs share. Each factory places its widgets at
 * fixed rects through the FormBuilder and returns the pointers, so every caller gets the same
 * layout and stores the widgets itself.
 */
#include "poolstats/ui/statpak_controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace quarvell {

void SetUpStatPakDialog(QDialog* dialog, std::string_view name) {
  SetUpFixedDialog(dialog, name, QString(), 9465, 6585);
  // Replaces the flags SetUpFixedDialog left: CustomizeWindowHint with no title or close-button
  // hints removes the default title-bar decorations.
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint);
}

StatPakFrame MakeStatPakFrame(const FormBuilder& form, int left, int top) {
  QGroupBox* frame = form.Frame("frStandings", {}, {left, top, 8235, 5835},
                                {.Family = "Courier New", .Points = 10});
  // form.In(frame) places the list inside the frame, so its rect is relative to the frame.
  FastLineList* list = form.In(frame).LineList("lstPlayer", {120, 300, 7995, 5340},
                                               {.Family = "Courier New", .Points = 9.75});
  return {frame, list};
}

StatPakButtons MakeStatPakButtons(const FormBuilder& form) {
  return {form.Button("cmdPrint", "&Print", {120, 6060, 750, 375}),
          form.Button("cmdHelp", "&Help", {1080, 6060, 750, 375})};
}

StatPakWeekRow MakeStatPakWeekRow(const FormBuilder& form, int okLeft, bool transparent) {
  StatPakWeekRow row;
  row.Caption = form.Label("Label7", "WEEK ENDING", {6240, 6150, 0, 0},
                           {.Bold = true, .Transparent = transparent});
  row.Week = form.Label(
      "lblWeek", {}, {7560, 6150, 375, 255},
      {.Bold = true, .Align = Qt::AlignRight | Qt::AlignVCenter, .Transparent = transparent});
  row.Spin = form.Spin("SpinButton1", {7980, 6060, 285, 375});
  // Only the OK button's left edge differs between callers; the rest of the row has fixed places.
  row.OK = form.Button("cmdOK", "&OK", {okLeft, 6060, 750, 375});
  return row;
}

}  // namespace quarvell
