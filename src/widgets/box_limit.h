#pragma once
// Text boxes with a length limit: what a key or a paste that would overfill a box leaves in it.

#include <optional>

namespace quarvell {

// A run of characters of a box's text.
struct TextSpan {
  int Start = 0;
  int Length = 0;

  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The characters to drop from a box's new text (`newLength` characters, the caret after what
// the change put in) so that a change into a box of at most `limit` characters keeps the
// first characters it put in that fit: the end of what was put in. A box that held more than
// its limit (`oldLength`, a stored text shown whole) may keep that length, never grow.
// Nothing when the new text fits.
std::optional<TextSpan> OverflowOfChange(int newLength, int caret, int oldLength, int limit);

}  // namespace quarvell
