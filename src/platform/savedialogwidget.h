#pragma once

class QWidget;

namespace platform {

// Routes every save dialog of the program to a real modal file dialog over `parent`; the dialog
// does not ask about an existing file, its caller does.
void installWidgetSaveDialogs(QWidget* parent = nullptr);

} // namespace platform
