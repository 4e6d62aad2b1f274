#pragma once
// The pick-sheet comment: how a typed comment is stored, and how a long one is split into the
// two lines printed at the foot of a sheet.

#include <optional>
#include <string>

namespace quarvell {

// The most characters the comment box takes (the settings file keeps as many).
constexpr int kCommentLimit = 148;

// The comment as it is stored, split and printed: every line break (CR LF, CR or LF) becomes
// one blank, any other control character (a tab) is left out, and the text is cut to
// kCommentLimit characters.
std::string CommentForStorage(const std::string& typed);

struct CommentSplit {
  std::string Line1;
  std::string Line2;
};

// A comment longer than `threshold` is split in two: counting from 1, the split looks from
// position n / 2 - `startBack` (n the comment's length) for the first blank at or after it,
// and the first line ends with that blank; without one there, the last blank before it ends
// the first line; without any blank the comment is cut at that position. No character is
// lost. A comment of at most `threshold` characters is not split.
std::optional<CommentSplit> SplitComment(const std::string& comment, int threshold, int startBack);

}  // namespace quarvell
