/*
 * Tests how a save request becomes a file name. savedFileName adds the chosen filter's extension
 * to a typed name that has none. ScriptedSaveDialogs queues answers and cancellations, which
 * askSaveFileName consumes in order. The widget handler runs a real QFileDialog through the same
 * rule. That test answers the modal dialog from a zero-delay timer, which fires once the dialog's
 * event loop is running.
 */
#include "platform/savedialog.h"
#include "platform/savedialogwidget.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The shrink export's filters: a text document first, then any file.
const SaveFileRequest kExport{QStringLiteral("导出结果"),
                              {{QStringLiteral("文本文档(*.txt)"), QStringLiteral("*.txt")},
                               {QStringLiteral("所有文件"), QStringLiteral("*.*")},
                               {QStringLiteral("所有文件"), QStringLiteral("*")}},
                              QStringLiteral("2012043期预测结果")};

} // namespace

// Only filter 0 adds ".txt", and only when the last path part has no extension. A leading dot
// counts as part of the name, and a dot in a folder does not count. The "*.*" and "*" filters and
// no filter (-1) add nothing, and an empty name stays empty.
TEST(SaveDialogs, ANameWithoutExtensionGetsTheChosenFiltersOne) {
    const struct {
        const char* name;
        const char* typed;
        int filter;
        const char* saved;
    } cases[] = {
        {"text filter", "/d/2012043期预测结果", 0, "/d/2012043期预测结果.txt"},
        {"an extension typed", "/d/name.txt", 0, "/d/name.txt"},
        {"another extension typed", "/d/name.csv", 0, "/d/name.csv"},
        {"a name that begins with a dot", "/d/.hidden", 0, "/d/.hidden"},
        {"a dot in the folder only", "/d.old/name", 0, "/d.old/name.txt"},
        {"all files as *.*", "/d/name", 1, "/d/name"},
        {"all files as *", "/d/name", 2, "/d/name"},
        {"no filter chosen", "/d/name", -1, "/d/name"},
        {"an empty name", "", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(savedFileName(kExport, {QString::fromUtf8(c.typed), c.filter}), QString::fromUtf8(c.saved)) << c.name;
}

// Answers are consumed first in, first out. Without a filter an answer is typed under filter 0, so
// /d/name gains .txt; under filter 1 it stays. Once the queue is empty a request still counts in
// shown() and yields nullopt, hence four shown.
TEST(SaveDialogs, AScriptedAnswerIsTypedUnderTheFirstFilterUnlessToldOtherwise) {
    ScriptedSaveDialogs dialogs;
    dialogs.answerNext(QStringLiteral("/d/name"));
    dialogs.answerNext(QStringLiteral("/d/name"), 1);
    dialogs.cancelNext();
    EXPECT_EQ(askSaveFileName(kExport), QStringLiteral("/d/name.txt"));
    EXPECT_EQ(askSaveFileName(kExport), QStringLiteral("/d/name"));
    EXPECT_EQ(askSaveFileName(kExport), std::nullopt);
    EXPECT_EQ(askSaveFileName(kExport), std::nullopt);
    EXPECT_EQ(dialogs.shown().size(), 4u);
}

TEST(WidgetSaveDialogs, TheRealDialogGoesThroughTheSameRule) {
    // The previous handler is taken out here and put back at the end, so the widget handler does
    // not outlive this test.
    SaveFileHandler before = setSaveFileHandler(nullptr);
    installWidgetSaveDialogs();
    QTemporaryDir dir;
    const struct {
        int filter;
        const char* typed;
        const char* saved;
    } cases[] = {{0, "name", "name.txt"}, {1, "name", "name"}, {0, "name.txt", "name.txt"}};
    for (const auto& c : cases) {
        QStringList shownFilters;
        bool confirms = true;
        // Runs inside the modal dialog's own loop. It records the filters and whether overwrite is
        // confirmed, chooses the filter and file, and accepts as a user would.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shownFilters = dialog->nameFilters();
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->selectNameFilter(shownFilters.value(c.filter));
            dialog->selectFile(dir.filePath(QString::fromUtf8(c.typed)));
            static_cast<QDialog*>(dialog)->accept(); // the dialog's own accept, as its button calls it
        });
        EXPECT_EQ(askSaveFileName(kExport), dir.filePath(QString::fromUtf8(c.saved))) << c.typed;
        // A label without its pattern gets " (pattern)" appended; the first label already ends in
        // (*.txt) and is shown as given.
        EXPECT_EQ(shownFilters, (QStringList{QStringLiteral("文本文档(*.txt)"), QStringLiteral("所有文件 (*.*)"),
                                             QStringLiteral("所有文件 (*)")}));
        // The dialog is opened with DontConfirmOverwrite, so it never asks before replacing an
        // existing file.
        EXPECT_FALSE(confirms);
    }
    setSaveFileHandler(std::move(before));
}
