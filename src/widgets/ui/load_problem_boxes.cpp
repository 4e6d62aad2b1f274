/*
 * Shows one exclamation box with an OK button for each unreadable load, in the order given; loads
 * that were read show nothing.
 */
#include "widgets/ui/load_problem_boxes.h"

#include "platform/qt/message_box.h"
#include "platform/qt/qt_text.h"

namespace quarvell {

void ShowLoadProblems(const std::vector<LoadResult>& loads) {
  for (const LoadResult& load : loads) {
    if (!load.Unreadable()) continue;
    ShowMessage(ToQString(LoadProblemText(load)), QString::fromLatin1(kLoadProblemTitle),
                MsgIcon::Exclamation, MsgButtons::OK);
  }
}

}  // namespace quarvell
