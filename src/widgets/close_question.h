#pragma once
// The question an editor asks when it is closed with changes not saved.

#include <string>
#include <utility>

namespace quarvell {

struct CloseQuestion {
  std::string Title;
  std::string Text;  // the editor's sentence, CR LF, "Would you like to save these changes?"
};

// The question of an editor from its own sentence.
inline CloseQuestion MakeCloseQuestion(std::string title, const std::string& sentence) {
  return {std::move(title), sentence + "\r\nWould you like to save these changes?"};
}

}  // namespace quarvell
