#pragma once

#include "editor/updata.h"
#include "help/helptexts.h"

class ChartArea;
class MainWindow;

// Hooks the draw editor (Ctrl+H) and the help window (F1) into the main window's menu.
void plugEditorAndHelp(MainWindow& window);

// What the draw editor of this main window works on; closing it refreshes the window's charts.
DrawEditorContext drawEditorContext(MainWindow& window);

// The pressed toolbar buttons and the current tabs, as the help window reads them when it opens.
help::HelpSelection helpSelection(const ChartArea& area);
