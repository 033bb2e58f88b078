// Starts a Qt program with the first-frame probe loaded, waits for it to report its first frame
// and end, and returns how long that took from the moment of starting it and its peak memory.
#pragma once

#include <string>

struct FirstFrameRun {
  double secondsToFirstFrame;
  long peakResidentKiB;
};

struct FirstFrameSetup {
  std::string platform;     // Qt platform plugin: "xcb" or "offscreen"
  std::string probeFolder;  // a folder with generic/<probe plugin>, put on QT_PLUGIN_PATH
};

// Throws std::runtime_error when the program cannot start, reports no frame or fails.
FirstFrameRun runToFirstFrame(const std::string& program, const FirstFrameSetup& setup);
