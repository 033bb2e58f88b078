#pragma once

class QApplication;

namespace orbelin {

// What the application needs before its window is created: the program's title, icon, the
// window's font and the hint timing.
void PrepareApplication(QApplication& application);

// Starts the calculator and runs it until its window is closed; the process's exit code.
int RunCalculator(int argc, char** argv);

}  // namespace orbelin
