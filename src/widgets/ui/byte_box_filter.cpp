#include "widgets/ui/byte_box_filter.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/qt/edit_mark.h"
#include "platform/qt/qt_text.h"
#include "widgets/box_limit.h"

namespace quarvell {
namespace {

// The line edit asks its validator about every new text, typed, pasted, dropped or set by
// the program: a refused text is undone, and a text the validator rewrites is taken with the
// caret it gives.
class ByteBoxValidator : public QValidator {
 public:
  ByteBoxValidator(const ByteBoxRule& rule, QLineEdit* box)
      : QValidator(box), rule_(rule), box_(box), shown_(FromQString(box->text())) {
    connect(box, &QLineEdit::textChanged, this,
            [this](const QString& text) { shown_ = FromQString(text); });
  }

  State validate(QString& input, int& pos) const override {
    std::string text = FromQString(input);
    if (box_->isModified()) {
      // A pasted number's blanks around it are left out before the rule.
      BoxText pasted = LeaveOutBlanksAroundPaste(shown_, std::move(text), pos);
      text = std::move(pasted.Text);
      pos = pasted.Caret;
    }
    std::optional<BoxText> changed = ChangeBoxText(rule_, text, pos);
    if (!changed && box_->isModified()) changed = FirstCharactersThatFit(text, pos);
    if (!changed) {
      // A text the program put there (a stored value the keys could not give) is kept as it
      // is; the user's keys and pastes are refused.
      return box_->isModified() ? Invalid : Intermediate;
    }
    if (changed->Text != FromQString(input)) input = ToQString(changed->Text);
    pos = changed->Caret;
    return Acceptable;
  }

 private:
  // A key or a paste that overfills the box keeps the first characters it put in that fit,
  // when the box takes them and they change its text.
  std::optional<BoxText> FirstCharactersThatFit(std::string text, int pos) const {
    const auto cut = OverflowOfChange(static_cast<int>(text.size()), pos,
                                      static_cast<int>(shown_.size()), rule_.MaxLength);
    if (!cut) return std::nullopt;
    text.erase(static_cast<std::size_t>(cut->Start), static_cast<std::size_t>(cut->Length));
    std::optional<BoxText> changed = ChangeBoxText(rule_, text, cut->Start);
    if (changed && changed->Text == shown_) return std::nullopt;
    return changed;
  }

  ByteBoxRule rule_;
  QLineEdit* box_;
  std::string shown_;  // the text before the change
};

}  // namespace

void UseByteBoxFilter(QLineEdit* box, const ByteBoxRule& rule) {
  box->setValidator(new ByteBoxValidator(rule, box));
  KeepRewrittenEditsMarked(box);
}

}  // namespace quarvell
