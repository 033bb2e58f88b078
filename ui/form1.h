#pragma once

#include <QWidget>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/form/compensation.h"
#include "ui/message_boxes.h"
#include "ui/qt_form_access.h"

QT_BEGIN_NAMESPACE
class QComboBox;
namespace Ui {
class TForm1;
}
QT_END_NAMESPACE

namespace orbelin {

// The calculator's one window. Each private slot handles one control event and is named after
// the control and the event; ConnectHandlers binds them all. A handler that fails shows the
// error report and leaves in place whatever it had already done.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

 protected:
  void changeEvent(QEvent* event) override;

 private slots:
  void FormCreate();
  void BitBtn1Click();
  void ComboBox1Change();
  void ComboBox3Change();
  void Label13Click();
  // Ctrl+Shift+C anywhere in the window, or the entry a result field's context menu adds.
  void CopyReport();
  // Altitude pair and field input rules.
  void ComboBox2Change();
  void Edit4Change();
  void Edit9Change();
  void Edit10Change();
  // Key filters: each receives a character its field's rule has already discarded.
  void Edit4KeyPress(QChar key);
  void Edit9KeyPress(QChar key);
  void Edit10KeyPress(QChar key);

 private:
  void ConfigureWindow();
  void PrepareControls();
  void ConnectHandlers();
  // A selector's change: an entry picked from its list (even the one shown) or its text edited.
  void ConnectSelectorChange(QComboBox* selector, void (TForm1::*handler)());
  void ReadDecimalSeparator();
  void InstallInputRules();
  void ConnectInputHandlers();
  void FocusFirstField();
  // One side of the altitude pair changed: refill it when emptied, then write its value,
  // converted, into the other side.
  using AltitudeConversion = std::string (*)(std::string_view, char);
  void FollowAltitude(std::string_view changedField, const std::string& emptyText,
                      std::string_view otherField, AltitudeConversion convert);
  // Writes one altitude field's value, converted, into the other.
  void WriteConvertedAltitude(std::string_view fromField, std::string_view toField,
                              AltitudeConversion convert);

  template <typename Action>
  void RunHandler(Action action) {
    try {
      action();
    } catch (const std::exception& failure) {
      ShowErrorReport(this, QString::fromUtf8(failure.what()));
    }
  }

  std::unique_ptr<Ui::TForm1> ui_;
  QtFormAccess form_;
  orbelin::core::Compensation compensation_;
};

}  // namespace orbelin
