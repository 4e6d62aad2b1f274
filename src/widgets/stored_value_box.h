#pragma once
// Text boxes that show a stored value (a score, a spread, a Monday guess, a team's entry, a
// player's name) show what they can of it: a score of 120 as "12", a spread of 3.25 as "3.", a
// name without the blanks it starts with. One rule says what such a box holds: an unedited box
// keeps the stored value, byte for byte; an edited one is the user's entry, also when its text
// is the very text the box showed. The window tells an edit by its line edit's isModified(): a
// key, a paste, a cut or a drop sets it, even one that leaves the text as it was; the program's
// setText() clears it, and so does an undo back to the program's text.

#include <string_view>

namespace quarvell {

// Whether a box holds the user's entry: the user edited it (`edited`), or its text is no longer
// `shown`, the text the program put in it for the stored value.
inline bool HoldsEntry(std::string_view text, std::string_view shown, bool edited) {
  return edited || text != shown;
}

// The value a box holds: the entry `read` from its text, or else the stored value as it is.
template <class Value, class Read>
Value HeldValue(std::string_view text, std::string_view shown, bool edited, Value stored,
                Read read) {
  return HoldsEntry(text, shown, edited) ? static_cast<Value>(read(text)) : stored;
}

// Whether a box changes its stored value: it holds an entry of another value. A box that keeps
// the stored value changes nothing, also a value equal to none (a NaN spread).
template <class Value, class Read>
bool ChangesStoredValue(std::string_view text, std::string_view shown, bool edited, Value stored,
                        Read read) {
  return HoldsEntry(text, shown, edited) && static_cast<Value>(read(text)) != stored;
}

}  // namespace quarvell
