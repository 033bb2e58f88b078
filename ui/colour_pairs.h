#pragma once

class QWidget;

namespace orbelin {

// Where the window fixes one colour of a control, it fixes the other one too, so the control
// stays readable whatever the desktop's theme: a field with its own background (yellow, aqua,
// money green) draws dark text, and the blue link gets a light face behind it where the
// theme's own window colour is too dark for blue. Everything else follows the theme.
void PairFixedColours(QWidget& window);

}  // namespace orbelin
