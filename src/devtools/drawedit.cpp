// A developer's tool: loads the history of a program folder as the start-up does (without network),
// opens the draw editor offscreen and runs one command through the editor's own controls.
//
//   drawedit --folder DIR [--answer yes|no] add QIHAO "R R R R R R + B"
//   drawedit --folder DIR [--answer yes|no] modify QIHAO "R R R R R R + B"
//   drawedit --folder DIR [--answer yes|no] delete
//   drawedit --folder DIR [--answer yes|no] import FILE
//   drawedit --folder DIR [--answer yes|no] export FILE
//
// add and modify click the balls (reds before "+", blues after it) in the pick grids, type QIHAO into
// the draw-number field and press the button; import and export answer the file dialog with FILE.
// Every question is answered with --answer (yes unless told). It prints one line
// "message<TAB>title<TAB>text" per message box the command showed (line breaks as \n), then the draw
// list as griddump prints a grid. The command changes DIR/Resources/Number.ini as the editor would.

#include "app/editorhelp.h"
#include "app/mainwindow.h"
#include "devtools/devtools.h"
#include "devtools/toolfolder.h"
#include "platform/ballpickgrid.h"
#include "platform/messages.h"
#include "platform/savedialog.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

namespace {

int fail(const QString& message) {
    return toolFailure("drawedit", message);
}

// Clicks the balls of "R R R R R R + B": reds before the "+", blues after it; false at a number its
// grid does not hold.
bool pickBalls(Updata& editor, const QString& balls) {
    bool blue = false;
    for (const QString& token : balls.split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"+") {
            blue = true;
            continue;
        }
        platform::BallPickGrid& grid = blue ? editor.SelBlueQiuGrid() : editor.SelRedQiuGrid();
        bool ok = false;
        const int n = token.toInt(&ok);
        if (!ok || n < 1 || n > grid.ballCount())
            return false;
        clickBall(grid, n);
    }
    return true;
}

QString oneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    return text;
}

} // namespace

int main(int argc, char** argv) {
    offscreenByDefault();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("folder"), QStringLiteral("The program folder."), QStringLiteral("dir")},
        {QStringLiteral("answer"), QStringLiteral("The answer to every question."), QStringLiteral("yes|no")},
    });
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("add, modify, delete, import or export"));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    const QString answer = parser.value(QStringLiteral("answer"));
    const int needed = command == u"add" || command == u"modify" ? 3
                       : command == u"import" || command == u"export" ? 2
                       : command == u"delete"                         ? 1
                                                                      : -1;
    if (!parser.isSet(QStringLiteral("folder")) || needed < 0 || args.size() != needed ||
        (!answer.isEmpty() && answer != u"yes" && answer != u"no"))
        return fail(QStringLiteral("usage: drawedit --folder DIR [--answer yes|no] "
                                   "add|modify QIHAO \"R R R R R R + B\" | delete | import FILE | export FILE"));

    MainWindowOptions options;
    options.programFolder = QFileInfo(parser.value(QStringLiteral("folder"))).absoluteFilePath();
    options.saveOnClose = false;
    MainWindow window(std::move(options));
    {
        platform::ScriptedMessages startUpQuiet;
        window.startUp();
    }

    QStringList shown;
    const platform::MessageAnswer yes = answer == u"no" ? platform::MessageAnswer::No : platform::MessageAnswer::Yes;
    platform::setMessageHandler([&](const platform::MessageRequest& request) {
        shown << QStringLiteral("message\t%1\t%2").arg(request.title, oneLine(request.text));
        return request.buttons == platform::MessageButtons::YesNo ? yes : platform::MessageAnswer::Ok;
    });
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedSaveDialogs saveDialogs;
    if (command == u"import")
        dialogs.answerNext(QFileInfo(args[1]).absoluteFilePath());
    else if (command == u"export")
        saveDialogs.answerNext(QFileInfo(args[1]).absoluteFilePath());

    Updata editor(drawEditorContext(window), &window);
    editor.show();
    const auto press = [&](const char* name) {
        QTest::mouseClick(editor.commandButton(QLatin1String(name)), Qt::LeftButton);
    };
    if (command == u"add" || command == u"modify") {
        if (!pickBalls(editor, args[2]))
            return fail(QStringLiteral("balls are numbers, reds 1..33 before \"+\" and blues 1..16 after it"));
        editor.Text1()->clear();
        QTest::keyClicks(editor.Text1(), args[1]);
        press(command == u"add" ? "DataAdd" : "DataModify");
    } else if (command == u"delete") {
        press("DataDel");
    } else {
        press(command == u"import" ? "DataIn" : "DataOut");
    }

    QTextStream out(stdout);
    for (const QString& line : shown)
        out << line << '\n';
    printGrid(out, editor.SSGrid1());
    out.flush();
    editor.reject();
    platform::setMessageHandler(nullptr);
    return 0;
}
