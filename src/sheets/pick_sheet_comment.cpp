/*
 * Turns a typed comment into its stored form and splits a long one into two printed lines.
 * CommentForStorage replaces line breaks with blanks, drops other control characters and cuts the
 * text to kCommentLimit. SplitComment then works on 1-based positions around the middle.
 */
#include "sheets/pick_sheet_comment.h"

#include <algorithm>

namespace quarvell {

std::string CommentForStorage(const std::string& typed) {
  std::string stored;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (c == '\r') {
      // A CR LF pair counts once, so "a\r\nb" becomes "a b".
      if (i + 1 < typed.size() && typed[i + 1] == '\n') ++i;
      stored += ' ';
    } else if (c == '\n') {
      stored += ' ';
    } else if (static_cast<unsigned char>(c) < 32) {
      continue;  // a tab or another control character is never stored
    } else {
      stored += c;
    }
  }
  if (stored.size() > static_cast<std::size_t>(kCommentLimit)) stored.resize(kCommentLimit);
  return stored;
}

std::optional<CommentSplit> SplitComment(const std::string& comment, int threshold, int startBack) {
  const int n = static_cast<int>(comment.size());
  if (n <= threshold) return std::nullopt;
  // For example, with n = 70 and startBack = 3, start is 32. If character 32 is a blank, the first
  // line is characters 1..32, blank included. The clamp keeps start at least 1.
  const int start = std::clamp(n / 2 - startBack, 1, n);  // 1-based
  int split = 0;                                          // the first line's length
  for (int p = start; p <= n && split == 0; ++p)
    if (comment[static_cast<std::size_t>(p - 1)] == ' ') split = p;
  // The backward search runs only when no blank was found from start onward.
  for (int p = start - 1; p >= 1 && split == 0; --p)
    if (comment[static_cast<std::size_t>(p - 1)] == ' ') split = p;
  // With no blank at all, the first line is the first `start` characters.
  if (split == 0) split = start;
  return CommentSplit{comment.substr(0, static_cast<std::size_t>(split)),
                      comment.substr(static_cast<std::size_t>(split))};
}

}  // namespace quarvell
