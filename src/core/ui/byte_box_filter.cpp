#include "core/ui/byte_box_filter.h"

#include <QLineEdit>
#include <QValidator>

#include "core/byte_box.h"
#include "platform/qt/qt_text.h"

namespace quarvell {
namespace {

// The line edit asks its validator about every new text, typed, pasted, dropped or set by
// the program: a refused text is undone, and a text the validator rewrites is taken with the
// caret it gives.
class ByteBoxValidator : public QValidator {
 public:
  ByteBoxValidator(const NumericBoxRules& rules, QLineEdit* box)
      : QValidator(box), rules_(rules), box_(box) {}

  State validate(QString& input, int& pos) const override {
    const std::string text = FromQString(input);
    if (!AcceptsText(rules_, text)) {
      // A text the program put there (a stored value the keys could not give) is kept as it
      // is; the user's keys and pastes are refused.
      return box_->isModified() ? Invalid : Intermediate;
    }
    const BoxText settled = SettleBoxText(rules_, text, pos);
    if (settled.Text != text) input = ToQString(settled.Text);
    pos = settled.Caret;
    return Acceptable;
  }

 private:
  const NumericBoxRules& rules_;
  QLineEdit* box_;
};

}  // namespace

void AttachByteBox(QLineEdit* box, const NumericBoxRules& rules) {
  box->setValidator(new ByteBoxValidator(rules, box));
}

}  // namespace quarvell
