#pragma once
// Applies a byte box's rule (core/byte_box.h) to a text box: a key or a paste that would
// leave text outside the rule is refused and the box stays as it was. Text set by the
// program is shown as it is.

#include "core/byte_box.h"

class QLineEdit;

namespace quarvell {

void UseByteBoxFilter(QLineEdit* box, const ByteBoxRule& rule);

}  // namespace quarvell
