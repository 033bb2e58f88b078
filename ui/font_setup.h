#pragma once

class QWidget;

namespace orbelin {

// Makes the window's face available: the Tahoma-compatible faces that come with Wine's fonts
// when installed, otherwise the system's sans serif face stands in for it.
void RegisterWindowFont();

// Gives every widget of the window that carries a "fontPixelSize" property its character height
// in pixels (the form file can only give point sizes).
void ApplyFontPixelSizes(QWidget& window);

// Sizes every label marked with the "autoSize" property to its text, keeping its top-left
// corner, as the window was designed with labels that grow with their font.
void FitAutoSizeLabels(QWidget& window);

}  // namespace orbelin
