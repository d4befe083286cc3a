/*
 * Exercises OpenHelp, the help window, both built directly from a selection and screen rectangle
 * and opened from a started MainWindow through its menu actions. The direct tests pin the fixed
 * size, text-box layout, position relative to the main window's rectangle, and the empty box when
 * no text applies. StartedWindow builds a main window over a temporary program folder with three
 * draws. Its tests show that the text is taken once when the window opens, that activating the
 * main window destroys the help window, and that the draw-editor action runs Updata modally before
 * rebuilding the chart.
 */
#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "editor/updata.h"
#include "help/openhelp.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "support/fixtures.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Presses exactly one button and sets its tab, leaving every other button unpressed.
help::HelpSelection shown(int button, int tab) {
    help::HelpSelection selection;
    selection.pressed[std::size_t(button)] = true;
    selection.tabs[std::size_t(button)] = tab;
    return selection;
}

// A started main window on a three-draw history.
struct StartedWindow {
    // The temporary folder serves as the program folder, so the three-draw Number.ini and a copy
    // of the shipped ParaSet.ini are what startUp reads.
    fixtures::TempFolder dir;
    platform::ScriptedMessages quiet;
    std::unique_ptr<MainWindow> window;
    StartedWindow() {
        dir.write(QStringLiteral("Resources/Number.ini"),
                  "[History]\r\n2003001=10111213262811\r\n2003002=04091920212612\r\n2003003=01071023283216\r\n");
        QFile paraSet(fixtures::shippedPath(QStringLiteral("Resources/ParaSet.ini")));
        paraSet.open(QIODevice::ReadOnly);
        dir.write(QStringLiteral("Resources/ParaSet.ini"), paraSet.readAll());
        MainWindowOptions options;
        options.programFolder = dir.root();
        options.saveOnClose = false;
        window = std::make_unique<MainWindow>(std::move(options));
        window->startUp();
        window->show();
    }
    ChartArea& area() { return window->chartArea(); }
    void pressF1() { window->menuAction(QStringLiteral("HelpF"))->trigger(); }
    // The main window becomes the active window again.
    void activateMain() {
        // The activation event goes straight to the window. Posted deferred deletes are then
        // flushed so that a help window closed with deleteLater is destroyed before the test
        // checks its QPointer.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window.get(), &activate);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Finds the first visible top-level OpenHelp, or nullptr if none is shown.
OpenHelp* openHelpWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<OpenHelp*>(top); help && help->isVisible())
            return help;
    return nullptr;
}

} // namespace

TEST(HelpWindow, IsAFixedWindowWithALockedWrappingTextBox) {
    // This rectangle stands for the main window's frame, from which the help window positions
    // itself.
    OpenHelp help(shown(7, 10), QRect(0, 0, 1024, 768));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("帮助"));
    EXPECT_EQ(help.size(), QSize(640, 135));
    EXPECT_EQ(help.minimumSize(), help.maximumSize());
    EXPECT_EQ(help.parentWidget(), nullptr);
    EXPECT_FALSE(help.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(help.windowFlags() & Qt::WindowMaximizeButtonHint);
    QPlainTextEdit* box = help.textBox();
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The box sits one pixel inside the 640 by 135 window on the left, right and top, and ends 5
    // pixels short of the bottom.
    EXPECT_EQ(box->geometry(), QRect(1, 1, 638, 129));
    help.show();
    // The dispersion text is longer than the box: it scrolls.
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(help.text(), *help::helpText(7, 10));
    // text() keeps CRLF breaks, while the box shows them as single newlines.
    EXPECT_EQ(box->toPlainText(), QString(help.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST(HelpWindow, SitsAtTheLeftEdgeJustAboveTheMainWindowsLowerEdge) {
    const QRect mains[] = {
        QRect(0, 0, 1024, 768),
        QRect(300, 50, 700, 500),  // moved right: still at the left edge
        QRect(400, 200, 500, 100), // lower than the help: its top lies above the main's
    };
    // With a main window shorter than the help window, the help window is still anchored to the
    // main window's lower edge, so its top rises above the main window's top.
    for (const QRect& main : mains) {
        OpenHelp help(shown(1, 0), main);
        help.show();
        const QRect frame = help.frameGeometry();
        EXPECT_EQ(frame.left(), 0);
        // The outer frame's lower edge lies 3 pixels above the main window's.
        EXPECT_EQ(frame.top() + frame.height(), main.top() + main.height() - 3);
        EXPECT_GE(frame.height(), 135);
    }
    OpenHelp low(shown(1, 0), QRect(400, 200, 500, 100));
    low.show();
    EXPECT_LT(low.frameGeometry().top(), 200);
}

// Button 1 with tab -1 lies outside the table, so the box stays empty just as it does with no
// pressed button.
TEST(HelpWindow, WithoutAPressedButtonOrOutsideTheTableTheBoxIsEmpty) {
    OpenHelp none(help::HelpSelection{}, QRect(0, 0, 800, 600));
    EXPECT_TRUE(none.text().isEmpty());
    EXPECT_TRUE(none.textBox()->toPlainText().isEmpty());
    OpenHelp outside(shown(1, -1), QRect(0, 0, 800, 600));
    EXPECT_TRUE(outside.textBox()->toPlainText().isEmpty());
}

// Button 4 on its sixth tab opens the seven-zone text. Switching tabs and pressing F1 again reuses
// the open window without rereading the text.
TEST(HelpWindow, F1ShowsTheTextOfTheTabOnScreenAndReturningToTheMainWindowClosesIt) {
    StartedWindow main;
    main.area().ButtonClick(4);
    main.area().tabControl(4)->setCurrentIndex(5);
    main.pressF1();
    QPointer<OpenHelp> first = openHelpWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), *help::helpText(4, 5));
    EXPECT_EQ(first->frameGeometry().bottom(), main.window->frameGeometry().bottom() - 3);

    // F1 while it is open brings the same window forward; its text stays that of its opening.
    main.area().tabControl(4)->setCurrentIndex(2);
    main.pressF1();
    EXPECT_EQ(openHelpWindow(), first.data());
    EXPECT_EQ(first->text(), *help::helpText(4, 5));

    main.activateMain();
    // Activation closes the help window and the flushed deferred delete destroys it, so the
    // guarded pointer is null.
    EXPECT_FALSE(first);
    EXPECT_EQ(openHelpWindow(), nullptr);

    main.area().ButtonClick(13);
    main.area().tabControl(13)->setCurrentIndex(2);
    // The ShengKe sub-tabs are a nested QTabWidget found by object name. Its second tab selects
    // the red-blue text.
    main.area().tabControl(13)->findChild<QTabWidget*>(QStringLiteral("ShengKe"))->setCurrentIndex(1);
    main.pressF1();
    OpenHelp* second = openHelpWindow();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text(), *help::helpText(13, 2, 1));

    main.area().ButtonClick(14);
    main.activateMain();
    main.pressF1();
    ASSERT_TRUE(openHelpWindow());
    EXPECT_EQ(openHelpWindow()->text(), *help::helpText(14, 0));
    // Closing the main window also takes the open help window away once deferred deletes run.
    main.window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openHelpWindow(), nullptr);
}

TEST(DrawEditorMenu, CtrlHOpensTheEditorModallyAndItsClosingRebuildsTheChart) {
    StartedWindow main;
    platform::ChartGrid& grid = main.area().SSGrid(1);
    ASSERT_GT(grid.RowCount(), 3);
    grid.setCellText(1, 1, QStringLiteral("marker"));
    bool seen = false;
    // A zero-delay timer fires inside the modal dialog's event loop. If the action returned
    // without a modal dialog, the lambda finds none and seen stays false.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<Updata*>(QApplication::activeModalWidget());
        if (!editor)
            return;
        seen = editor->isModal() && editor->parentWidget() == main.window.get() &&
               editor->Text1()->text() == QStringLiteral("2003004");
        editor->close();
    });
    main.window->menuAction(QStringLiteral("HandData"))->trigger();
    EXPECT_TRUE(seen);
    // The marker was written into the grid before the editor opened. Its loss shows the chart was
    // refilled after the editor closed.
    EXPECT_NE(grid.CellText(1, 1), QStringLiteral("marker"));
    EXPECT_GT(grid.RowCount(), 3);
}
