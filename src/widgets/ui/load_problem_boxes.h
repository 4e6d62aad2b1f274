#pragma once
// The boxes that tell of data files that exist but could not be read: one for each, naming
// the file and the reason. The program goes on with that data empty.

#include <vector>

#include "data/load_result.h"

namespace quarvell {

// Shows a box for each unreadable load among `loads`, in their order; other loads show none.
void ShowLoadProblems(const std::vector<LoadResult>& loads);

}  // namespace quarvell
