#pragma once

class QWidget;

namespace platform {

// Routes every message box of the program to a real modal QMessageBox over `parent`.
void installWidgetMessageBoxes(QWidget* parent = nullptr);

} // namespace platform
