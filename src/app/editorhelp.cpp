/*
 * Connects the draw editor and the help window to the main window's menu commands. The editor
 * works on the window's history, number file, style and pictures, and it gets a callback that
 * redraws the charts. The help window is built from the chart area's pressed buttons and current
 * tabs when it is first made. A QPointer held by the help command tracks that window between
 * calls.
 */
#include "app/editorhelp.h"

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "help/openhelp.h"

#include <QPointer>
#include <QTabWidget>

DrawEditorContext drawEditorContext(MainWindow& window) {
    AppState& state = window.state();
    return {state.history, state.NumberIni, state.style, state.pictures,
            [&window] { window.chartArea().RefreshCharts(); }};
}

help::HelpSelection helpSelection(const ChartArea& area) {
    help::HelpSelection selection;
    // Buttons count from 1, so this loop never writes index 0 of pressed.
    for (int k = 1; k <= ChartArea::kButtons; ++k)
        selection.pressed[std::size_t(k)] = area.ButtonValue(k) == 1;
    for (int k = 1; k <= 13; ++k)
        selection.tabs[std::size_t(k)] = area.tabControl(k)->currentIndex();
    if (const auto* shengKe = area.tabControl(13)->findChild<QTabWidget*>(QStringLiteral("ShengKe")))
        selection.shengKeTab = shengKe->currentIndex();
    return selection;
}

void plugEditorAndHelp(MainWindow& window) {
    window.drawEditorCommand = [&window] {
        Updata editor(drawEditorContext(window), &window);
        editor.exec();
    };
    // Showing the help window while it is open only brings it forward: its text stays the one of
    // its opening.
    auto open = std::make_shared<QPointer<OpenHelp>>();
    window.helpCommand = [&window, open] {
        // QPointer becomes null once the help window object is destroyed, so the next F1 builds a
        // new one from the current selection.
        if (!*open) {
            *open = new OpenHelp(helpSelection(window.chartArea()), window.frameGeometry());
            window.setHelpWindow(*open);
        }
        (*open)->show();
        (*open)->raise();
        (*open)->activateWindow();
    };
    // The help window is made without a parent argument, so it is deleted here when the main
    // window goes; if it is already gone, the pointer is null and nothing is deleted.
    QObject::connect(&window, &QObject::destroyed, [open] { delete open->data(); });
}
