/*
 * Puts a LineModel behind a combo box, so setting many lines formats none of them; SetLines
 * replaces the lines, then chooses the current row.
 */
#include "widgets/ui/fast_line_combo.h"

#include <QListView>

#include "widgets/ui/line_model.h"

namespace quarvell {

FastLineCombo::FastLineCombo(QWidget* parent) : QComboBox(parent), lines_(new LineModel(this)) {
  setModel(lines_);
  // Sized by its place, never by measuring every line.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Lines of one height let the drop-down measure one line only.
  if (auto* list = qobject_cast<QListView*>(view())) list->setUniformItemSizes(true);
  setMaxVisibleItems(12);
}

void FastLineCombo::SetLines(int count, LineSource source, int current) {
  lines_->Set(count, std::move(source));
  setCurrentIndex(current);
}

}  // namespace quarvell
