#include "platform/qt/control_characters.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/qt/edit_mark.h"

namespace quarvell {
namespace {

bool IsControl(QChar c, bool keepLineBreaks) {
  if (keepLineBreaks && (c == u'\r' || c == u'\n')) return false;
  return c.unicode() < 32;
}

// The line edit asks its validator about every new text, typed, pasted, dropped or set by the
// program; a text the validator rewrites is taken with the caret it gives.
class ControlCharacterFilter : public QValidator {
 public:
  ControlCharacterFilter(QLineEdit* box, const QValidator* inner)
      : QValidator(box), box_(box), inner_(inner) {}

  State validate(QString& input, int& pos) const override {
    // Only the user's keys and pastes mark the box modified while it validates.
    if (box_->isModified()) {
      QString kept;
      kept.reserve(input.size());
      int caret = pos;
      for (qsizetype i = 0; i < input.size(); ++i) {
        if (!IsControl(input[i], false)) {
          kept += input[i];
        } else if (i < pos) {
          --caret;
        }
      }
      input = kept;
      pos = caret;
    }
    return inner_ ? inner_->validate(input, pos) : Acceptable;
  }

  void fixup(QString& input) const override {
    if (inner_) inner_->fixup(input);
  }

 private:
  QLineEdit* box_;
  const QValidator* inner_;  // the box's own validator, a child of the box as this one
};

}  // namespace

QString WithoutControlCharacters(QString text, bool keepLineBreaks) {
  text.removeIf([keepLineBreaks](QChar c) { return IsControl(c, keepLineBreaks); });
  return text;
}

void KeepOutControlCharacters(QLineEdit* box) {
  box->setValidator(new ControlCharacterFilter(box, box->validator()));
  KeepRewrittenEditsMarked(box);
}

}  // namespace quarvell
