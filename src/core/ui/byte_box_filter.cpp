#include "core/ui/byte_box_filter.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/qt/qt_text.h"

namespace quarvell {
namespace {

// The line edit asks its validator about every new text, typed, pasted, dropped or set by
// the program: a refused text is undone, and a text the validator rewrites is taken with the
// caret it gives.
class ByteBoxValidator : public QValidator {
 public:
  ByteBoxValidator(const ByteBoxRule& rule, QLineEdit* box)
      : QValidator(box), rule_(rule), box_(box) {}

  State validate(QString& input, int& pos) const override {
    const std::string text = FromQString(input);
    const std::optional<BoxText> changed = ChangeBoxText(rule_, text, pos);
    if (!changed) {
      // A text the program put there (a stored value the keys could not give) is kept as it
      // is; the user's keys and pastes are refused.
      return box_->isModified() ? Invalid : Intermediate;
    }
    if (changed->Text != text) input = ToQString(changed->Text);
    pos = changed->Caret;
    return Acceptable;
  }

 private:
  ByteBoxRule rule_;
  QLineEdit* box_;
};

}  // namespace

void UseByteBoxFilter(QLineEdit* box, const ByteBoxRule& rule) {
  box->setValidator(new ByteBoxValidator(rule, box));
}

}  // namespace quarvell
