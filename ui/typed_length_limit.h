#pragma once

#include <QValidator>

namespace orbelin {

// Limits how many characters the operator can type or paste into a field, while the program
// may still set a longer text (a line edit's maxLength would cut that too).
class TypedLengthLimit : public QValidator {
  Q_OBJECT

 public:
  TypedLengthLimit(int maxLength, QObject* parent);
  State validate(QString& input, int& position) const override;

 private:
  int maxLength_;
};

}  // namespace orbelin
