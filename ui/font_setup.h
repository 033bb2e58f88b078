#pragma once

class QWidget;

namespace orbelin {

// Makes the window's face available: on Windows the system's Tahoma, elsewhere the face the
// program carries (Tahoma's shapes and Windows line metrics under a family name of its own).
void RegisterWindowFont();

// Gives the window its face at the given character height; called before its controls are
// created. Line edits lay out their text as soon as they exist, in the font they inherit: created
// in a size the window shows anyway, they open no face at a size it never shows.
void SetWindowFont(QWidget& window, int pixelSize);

// Gives every widget of the window that carries a "fontPixelSize" property the window's face at
// its character height in pixels (the form file can only give point sizes). The controls get theirs
// before the window does, so that none of them lays out its text in the window's own size first.
void ApplyFontPixelSizes(QWidget& window);

// Fits the window's labels to their texts, keeping their top-left corners: a label marked with
// the "autoSize" property takes the size of its text, as the window was designed with labels that
// grow with their font; any other keeps its width but grows down to a full line of its font, so
// that descenders are not cut off.
void FitLabelsToText(QWidget& window);

}  // namespace orbelin
