#include "ui/message_boxes.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

#include "core/text/failures.h"
#include "ui/application_title.h"

namespace orbelin {
namespace {

// What a window manager's title bar puts beside the caption: the window menu, the buttons and
// their margins (about 130 px under xfwm4's default theme, with room to spare).
constexpr int kTitleBarControlsWidth = 160;
// What a box needs beside its text at most: its margins, an icon and a window frame.
constexpr int kBoxBesideTextWidth = 120;
// The icon's column beside the text: the icon and the spacing after it.
constexpr int kIconColumnWidth = 50;
// The widest a message box grows: beyond it Qt cuts its text to fit.
constexpr int kWidestBox = 1000;

const QScreen* ScreenOf(const QWidget* widget) {
  const QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// The caption is drawn by the window manager, in a bolder and usually larger face than the
// box's own text: the box leaves room for it at half as wide again.
int CaptionWidth(const QMessageBox& box) {
  QFont titleFont = box.font();
  titleFont.setBold(true);
  return QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 3 / 2 +
         kTitleBarControlsWidth;
}

int WidestLine(const QMessageBox& box) {
  const QFontMetrics metrics(box.font());
  int widest = 0;
  for (const QString& line : box.text().split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

// A box sized to its text alone is narrower than its caption needs, and one whose text is wider
// than half the screen is narrowed and its lines broken again by Qt: the box keeps the width of
// the wider of the two.
void KeepWidth(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const int width = std::max(CaptionWidth(box), WidestLine(box) + kIconColumnWidth);
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

void RemoveButtonIcons(QMessageBox& box) {
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
}

// The width goes in last: setting the icon lays the box out anew.
void PrepareBox(QMessageBox& box, const QString& text, QMessageBox::Icon icon) {
  box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.setIcon(icon);
  RemoveButtonIcons(box);
  KeepWidth(box);
}

// Breaks the text into lines no wider than the width: after a word where it can, inside a word
// longer than a line where it must. Every character stays, in order.
QString BreakIntoLines(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.append(text.mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines.join(QLatin1Char('\n'));
}

// A message box that places itself in the middle of its screen once it knows its final size.
class ScreenCentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    const QScreen* screen = ScreenOf(this);
    if (screen == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
};

}  // namespace

QString ErrorReportText(const QString& message) {
  return QString::fromStdString(orbelin::core::ErrorReportText(message.toStdString()));
}

// A failure can quote a whole pasted text: the box keeps it within the screen's width by
// breaking its lines, so that every character can be read.
void ShowErrorReport(QWidget* owner, const QString& message) {
  QMessageBox box(owner);
  QString text = ErrorReportText(message);
  if (const QScreen* screen = ScreenOf(owner)) {
    text =
        BreakIntoLines(text, box.font(), screen->availableGeometry().width() - kBoxBesideTextWidth);
  }
  PrepareBox(box, text, QMessageBox::Critical);
  box.exec();
}

void ShowInformationBox(QWidget* owner, const QString& message) {
  ScreenCentredMessageBox box(owner);
  PrepareBox(box, message, QMessageBox::NoIcon);
  box.exec();
}

}  // namespace orbelin
