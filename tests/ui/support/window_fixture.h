#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/support/modal_box_watcher.h"
#include "tests/ui/support/window_driver.h"
#include "ui/form1.h"

namespace orbelin::test {

// A freshly started window, shown and active, with a watcher that closes and records every
// message box it opens.
struct WindowFixture {
  WindowFixture() {
    window.show();
    ready = QTest::qWaitForWindowActive(&window);
  }

  QLineEdit* Field(const char* name) { return window.findChild<QLineEdit*>(name); }
  QComboBox* Selector(const char* name) { return window.findChild<QComboBox*>(name); }
  QPushButton* CalculateButton() { return window.findChild<QPushButton*>("BitBtn1"); }
  QStringList Results() { return FieldTexts(window, {"Edit5", "Edit6", "Edit7"}); }

  // The texts of the message boxes shown since the last look, oldest first.
  QStringList TakeBoxTexts() {
    QStringList texts;
    for (const auto& box : boxes.TakeBoxes()) texts.append(box.text);
    return texts;
  }

  ModalBoxWatcher boxes;
  TForm1 window;
  bool ready = false;
};

}  // namespace orbelin::test

// A test program whose system locale is the given one, set before Qt reads it.
#define ORBELIN_TEST_MAIN_IN_LOCALE(TestClass, localeName) \
  int main(int argc, char** argv) {                        \
    orbelin::test::UseSystemLocale(localeName);            \
    QApplication application(argc, argv);                  \
    TestClass test;                                        \
    return QTest::qExec(&test, argc, argv);                \
  }
