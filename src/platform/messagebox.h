#pragma once

class QWidget;

namespace platform {

// Routes every message box of the program to a real modal QMessageBox over `parent`, and every
// file dialog to a real modal QFileDialog over the active window.
void installWidgetMessageBoxes(QWidget* parent = nullptr);

} // namespace platform
