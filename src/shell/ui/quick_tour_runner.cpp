#include "shell/ui/quick_tour_runner.h"

#include "data/menu_rules.h"
#include "data/program_state.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"
#include "shell/quick_tour.h"
#include "widgets/ui/window_openers.h"
#include "widgets/window_names.h"

namespace quarvell {

void RunQuickTour(const WindowContext& context, QWidget* owner) {
  ProgramState& state = context.State;
  for (int number = 1; number <= kTourStepCount; ++number) {
    const TourStep& step = QuickTourStep(number);
    const MsgResult answer =
        ShowMessage(QString::fromLatin1(step.Text), QString::fromLatin1(kTourTitle),
                    MsgIcon::Information, MsgButtons::OKCancel);
    // Cancel ends the tour at once, and the last box ends it on either button.
    if (answer != MsgResult::OK || number == kTourStepCount) return;
    if (step.Window.empty()) continue;

    if (step.Window == windows::frmPlayer) {
      // The player editor behaves as the tour needs while the tour has it open.
      state.TourActive = true;
      context.Open(step.Window, owner, false);
      state.TourActive = false;
      if (state.PoolSize() == 0) {
        ShowMessage(QString::fromLatin1(kEndOfTourText), QString::fromLatin1(kEndOfTourTitle),
                    MsgIcon::Critical, MsgButtons::OK);
        return;
      }
      continue;
    }
    if (step.Window == windows::frmPicks && !state.CurrentSeasonOpen) {
      // Picks entry on a past season is refused with the menu's box; the tour goes on.
      if (const auto refusal = MenuRefusal(GuardedItem::PicksEntry, state)) {
        ShowMessage(ToQString(refusal->Text), ToQString(refusal->Title), MsgIcon::Exclamation,
                    MsgButtons::OK);
        continue;
      }
    }
    context.Open(step.Window, owner, false);
  }
}

}  // namespace quarvell
