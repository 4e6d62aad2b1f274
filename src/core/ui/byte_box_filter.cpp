#include "core/ui/byte_box_filter.h"

#include <QLineEdit>
#include <QValidator>

#include "platform/qt/qt_text.h"

namespace quarvell {
namespace {

class ByteBoxValidator : public QValidator {
 public:
  ByteBoxValidator(const ByteBoxRule& rule, QObject* parent) : QValidator(parent), rule_(rule) {}

  State validate(QString& input, int&) const override {
    return ByteBoxAccepts(FromQString(input), rule_) ? Acceptable : Invalid;
  }

 private:
  ByteBoxRule rule_;
};

}  // namespace

void UseByteBoxFilter(QLineEdit* box, const ByteBoxRule& rule) {
  box->setValidator(new ByteBoxValidator(rule, box));
}

}  // namespace quarvell
