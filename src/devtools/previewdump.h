#pragma once

class MainWindow;
class QString;
class QTextStream;

// griddump's look at the two previews of 界面自定义.

// Whether `which` names a preview: "trend" or "distribution".
bool isStylePreview(const QString& which);

// Opens 界面自定义 on the started window without entering its event loop and prints its trend
// preview ZSTGrid ("trend") or its distribution preview FBTGrid ("distribution") as the dialog's
// load built it, in griddump's grid form. With `segments` (trend only) it prints instead one line
// per segment the preview painter draws in one paint of the grid, each segment once, by row: row,
// the mark columns c1 and c2, the start point minus the centre of cell (row - 1, c1) as dx and dy,
// the end point minus the centre of cell (row, c2) as dx and dy, the pen width and the colour.
void printStylePreview(QTextStream& out, MainWindow& window, const QString& which, bool segments);
