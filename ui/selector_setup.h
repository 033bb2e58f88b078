#pragma once

#include <QStringList>

class QComboBox;

namespace orbelin {

// Turns an editable combo box into the window's selector: the given entries (none to keep the
// form's), at most 8 shown at once, no entries ever added by typing, no completion of its own,
// the mouse wheel ignored unless it has the keyboard focus, and the first entry shown as text
// while no entry is selected.
void PrepareSelector(QComboBox& selector, const QStringList& entries);

}  // namespace orbelin
