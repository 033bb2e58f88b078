#include "typed_length_limit.h"

namespace orbelin {

TypedLengthLimit::TypedLengthLimit(int maxLength, QObject* parent)
    : QValidator(parent), maxLength_(maxLength) {}

QValidator::State TypedLengthLimit::validate(QString& input, int& /*position*/) const {
  return input.size() <= maxLength_ ? Acceptable : Invalid;
}

}  // namespace orbelin
