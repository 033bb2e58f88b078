#include "ui/selector_setup.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/unfocused_wheel_guard.h"

namespace orbelin {
namespace {

constexpr int kVisibleEntries = 8;

// Qt's editable combo box selects the entry whose text matches the edit text as soon as the
// text part loses the focus or takes Return, and reports that as picked from the list. Our
// selectors change their selection only when the operator picks an entry or types into them.
void StopSelectionOnEditingFinished(QComboBox& selector) {
  QObject::disconnect(selector.lineEdit(), &QLineEdit::editingFinished, &selector, nullptr);
  QObject::disconnect(selector.lineEdit(), &QLineEdit::returnPressed, &selector, nullptr);
}

}  // namespace

void PrepareSelector(QComboBox& selector, const QStringList& entries) {
  selector.setEditable(true);
  selector.setInsertPolicy(QComboBox::NoInsert);
  selector.setMaxVisibleItems(kVisibleEntries);
  selector.setCompleter(nullptr);
  StopSelectionOnEditingFinished(selector);
  new UnfocusedWheelGuard(&selector);
  if (!entries.isEmpty()) {
    selector.clear();
    selector.addItems(entries);
  }
  const QString firstEntry = selector.itemText(0);
  selector.setCurrentIndex(-1);
  selector.setEditText(firstEntry);
}

}  // namespace orbelin
