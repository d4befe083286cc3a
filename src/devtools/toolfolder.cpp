/*
 * Gives the developer's tools a throwaway program folder and a few shared helpers. The ToolFolder
 * constructor seeds a temporary folder with the settings files and element pictures found beside
 * the running executable. put then adds more files under Resources, and window builds a main
 * window on that folder that saves nothing on close. startShrinkTool chains these steps, while
 * controlText, checkedText and picksText turn widget state into printable text.
 */
#include "devtools/toolfolder.h"

#include "history/history.h"
#include "platform/messages.h"
#include "shrink/page/ballgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextStream>

namespace {
// QFile::copy will not overwrite an existing file, so the target is removed first. The parent
// folders are made so that a nested path can land. The result is false when the source cannot be
// read or the target cannot be written.
bool copyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    return QFile::copy(from, to);
}
} // namespace

void offscreenByDefault() {
    // An unset variable and an empty one are treated alike, so any platform named in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int toolFailure(const char* tool, const QString& message) {
    QTextStream(stderr) << tool << ": " << message << Qt::endl;
    return 2;
}

QTextStream& toolOutput() {
    // Built once on first use and shared by every caller, so all tool output goes through one
    // stream.
    static QTextStream stream(stdout);
    return stream;
}

QString controlText(const QWidget* w) {
    // Check boxes and option buttons are buttons too, so they report their caption here, not their
    // checked state.
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    if (auto* box = qobject_cast<const QLineEdit*>(w))
        return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->currentText();
    return {};
}

QString checkedText(const QWidget* w) {
    // Tests the two concrete classes, so a push button yields empty even though it is a
    // QAbstractButton; after this test the static_cast holds.
    if (!qobject_cast<const QCheckBox*>(w) && !qobject_cast<const QRadioButton*>(w))
        return {};
    return static_cast<const QAbstractButton*>(w)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QString picksText(const BallGrid& balls) {
    QStringList picks;
    for (const int n : balls.picks())
        picks << ballText(n);
    return picks.join(u' ');
}

ToolFolder::ToolFolder() {
    const QString shipped = QCoreApplication::applicationDirPath();
    for (const char* file : {"Resources/Setting.ini", "Resources/ParaSet.ini"})
        copyInto(shipped + u'/' + QLatin1String(file), dir_.filePath(QLatin1String(file)));
    // Only plain files of Pic/Element are copied; subfolders are not walked.
    for (const QString& picture : QDir(shipped + QStringLiteral("/Pic/Element")).entryList(QDir::Files))
        copyInto(shipped + QStringLiteral("/Pic/Element/") + picture,
                 dir_.filePath(QStringLiteral("Pic/Element/") + picture));
}

bool ToolFolder::put(const QString& from, const QString& name) const {
    return copyInto(from, dir_.filePath(QStringLiteral("Resources/") + name));
}

std::unique_ptr<MainWindow> ToolFolder::window(int year) const {
    MainWindowOptions options;
    options.programFolder = path();
    options.saveOnClose = false;
    if (year != 0)
        options.currentYear = [year] { return year; };
    return std::make_unique<MainWindow>(std::move(options));
}

QList<QCommandLineOption> shrinkToolOptions() {
    return {
        {QStringLiteral("history"), QStringLiteral("The Number.ini to load."), QStringLiteral("file")},
        {QStringLiteral("condition"), QStringLiteral("The Condition.bin to load."), QStringLiteral("file")},
    };
}

QString ToolFolder::startShrinkTool(const QCommandLineParser& parser,
                                    std::unique_ptr<MainWindow>& started) const {
    // The history is required: an empty or unreadable --history path makes the copy fail.
    if (!put(parser.value(QStringLiteral("history")), QStringLiteral("Number.ini")))
        return QStringLiteral("cannot read the history");
    const QString condition = parser.value(QStringLiteral("condition"));
    // A condition file that does not exist is skipped silently; one that exists but cannot be
    // copied is a failure.
    if (QFileInfo::exists(condition) && !put(condition, QStringLiteral("Condition.bin")))
        return QStringLiteral("cannot read the condition file");
    // The start-up's own messages (no network here) are not the tool's.
    const platform::ScriptedMessages quiet;
    started = window();
    // Runs while quiet is still in scope; quiet lasts until the function returns.
    started->startUp();
    started->show();
    // An empty string means success, and started then holds the shown window.
    return {};
}
