#pragma once
// Where the controls of each pick-sheet window stand (twips within their frame or the window)
// and the colours that tell the five windows apart. The windows arrange the same controls the
// same way; those without the destination frame move the copies and the week up into its
// place, and the no-excuse window, without the team-name frame, its comment frame into that.

#include <QColor>
#include <QString>
#include <optional>

#include "sheets/pick_sheet_design.h"
#include "widgets/ui/form_builder.h"

namespace quarvell {

struct SheetBanner {
  QString Text;
  TwipsRect Place;
  bool InsideFrame;  // in the outer frame, else on the window below it
  QColor Color;
  QColor Background;
};

struct PickSheetLayout {
  int Width;  // the window
  int Height;
  TwipsRect OuterFrame;    // SSFrame1(0)
  TwipsRect NameFrame;     // SSFrame1(1), " Show Player Name On Sheet "
  TwipsRect GroupFrame;    // SSFrame2, " GROUP  BY "
  TwipsRect OutputFrame;   // SSFrame3, " Send Output To: " (where there is one)
  TwipsRect TeamFrame;     // SSFrame4, " USE  NFL" (where there is one)
  TwipsRect CommentFrame;  // SSFrame5, "PickSheet Comment"
  TwipsRect Copies;        // CkNum, lblNumCopies, hsbNumCopies and lblNum
  int WeekTop;             // txtWeek; the spinner and "Week" beside it
  int ButtonsTop;          // cmdCancel, cmdHelp, cmdOK
  QColor WeekColor;        // Label1
  std::optional<SheetBanner> Banner;
};

const PickSheetLayout& LayoutOf(PickSheetKind kind);

}  // namespace quarvell
