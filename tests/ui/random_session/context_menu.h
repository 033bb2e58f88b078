#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace orbelin::test {

// The context menu that is open now, if any.
inline QMenu* OpenContextMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// An entry's name as the operator reads it: "&Paste\tCtrl+V" is "Paste".
inline QString EntryName(const QAction& action) {
  return action.text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Triggers the menu's entry of the given name ("Paste", "Select All", ...) when it is there
// and enabled, then closes the menu. Whether it acted.
inline bool ChooseFromMenu(QMenu* menu, const QString& entry) {
  QAction* chosen = nullptr;
  for (QAction* action : menu->actions()) {
    if (EntryName(*action) == entry && action->isEnabled()) chosen = action;
  }
  menu->close();
  if (chosen != nullptr) chosen->trigger();
  return chosen != nullptr;
}

// Opens the field's context menu as a right click does and chooses one of its entries.
// The menu may open without blocking (Qt's line edit pops it up) or run its own loop; a
// timer armed before the request covers the second case.
inline bool ChooseFromContextMenu(QLineEdit* field, const QString& entry) {
  bool acted = false;
  QTimer chooser;
  chooser.setInterval(0);
  QObject::connect(&chooser, &QTimer::timeout, [&] {
    if (QMenu* menu = OpenContextMenu()) {
      chooser.stop();
      acted = ChooseFromMenu(menu, entry);
    }
  });
  chooser.start();
  const QPoint inside = field->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, inside, field->mapToGlobal(inside));
  QApplication::sendEvent(field, &request);
  if (QMenu* menu = OpenContextMenu()) acted = ChooseFromMenu(menu, entry);
  return acted;
}

}  // namespace orbelin::test
