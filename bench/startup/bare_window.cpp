// The baseline for the start-up benchmark: the least a Qt Widgets program of the calculator's
// window size does to show a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Bare window");
  window.setFixedSize(277, 310);
  window.move(32, 162);
  window.show();
  return QApplication::exec();
}
