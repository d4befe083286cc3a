// A developer's tool: runs the program's start-up offscreen in a folder of its own with the given
// history and "Condition.bin", presses toolbar button 14, opens one condition dialog from its
// control on the shrink page and works it through its controls as a user would.
//
//   dialogdump --history FILE --condition FILE --open CONTROL [--do STEP]... [--save FILE]
//
// CONTROL is a condition button's name ("JiOu", "DanMa", ...) or "FenQu=K" / "YuShu=K" for item K
// of that list. The steps run in order in the modal dialog:
//   dump                 prints the dialog (below)
//   click:NAME           clicks a button or check box
//   select:NAME=TEXT     chooses the item TEXT of a list
//   pick:NAME=N          clicks the ball of number N of a ball grid
//   cell:NAME=R,C        clicks cell R, C of a ball grid
//   item:NAME=K          clicks item K (from 1) of a list view
//   itemcheck:NAME=K     clicks the check box of item K of a list view
//   answer:Yes|No        answers the next message box
//   ok                   clicks "确定"
//   close                uses the close box
//   esc                  presses Esc
// dump prints "title TITLE W H" (the client size in pixels), then one line per named control in the
// order the dialog builds them: name, kind (button, check, label, frame, list, grid, listview),
// text (caption, or a list's selected item), checked (1/0 for check boxes), enabled, visible, x, y
// (in the client area), width, height and extra (a list's items as first..last, a ball grid's
// picked numbers ascending); after a list view one line per item: "NAME#K", its columns joined by
// "|", checked and selected. Every message box prints "message ICON TEXT" (warning, question,
// information). When the dialog is still open after the steps the tool prints "open" and uses the
// close box. --save then writes the condition store to FILE as the program does when it ends.
// Fields are separated by tabs.

#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "devtools/devtools.h"
#include "devtools/toolfolder.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "shrink/conditionstore.h"
#include "shrink/page/ballgrid.h"
#include "shrink/page/shrinkpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <deque>

namespace {

QTextStream& out() {
    return toolOutput();
}

int fail(const QString& message) {
    return toolFailure("dialogdump", message);
}

// One step of the script: its verb, the control it names and its argument.
struct Step {
    QString verb;
    QString name;
    QString argument;
};

// What follows a step's verb.
enum class StepForm {
    Bare,       // nothing: "verb"
    Answer,     // "verb:Yes" or "verb:No"
    Name,       // "verb:NAME"
    NameValue,  // "verb:NAME=ARG"
};
struct StepVerb {
    const char16_t* verb;
    StepForm form;
};
constexpr StepVerb kVerbs[] = {
    {u"dump", StepForm::Bare},          {u"ok", StepForm::Bare},
    {u"close", StepForm::Bare},         {u"esc", StepForm::Bare},
    {u"answer", StepForm::Answer},      {u"click", StepForm::Name},
    {u"select", StepForm::NameValue},   {u"pick", StepForm::NameValue},
    {u"cell", StepForm::NameValue},     {u"item", StepForm::NameValue},
    {u"itemcheck", StepForm::NameValue},
};

// A step in one of the forms of its verb; nothing for a step the tool does not know.
std::optional<Step> parseStep(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    const QString verb = colon < 0 ? text : text.left(colon);
    const auto known = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                    [&](const StepVerb& v) { return verb == QStringView(v.verb); });
    if (known == std::end(kVerbs))
        return std::nullopt;
    const QString rest = colon < 0 ? QString() : text.mid(colon + 1);
    switch (known->form) {
    case StepForm::Bare:
        if (colon < 0)
            return Step{verb, {}, {}};
        break;
    case StepForm::Answer:
        if (rest == u"Yes" || rest == u"No")
            return Step{verb, {}, rest};
        break;
    case StepForm::Name:
        if (!rest.isEmpty())
            return Step{verb, rest, {}};
        break;
    case StepForm::NameValue:
        if (const qsizetype equals = rest.indexOf(u'='); equals > 0)
            return Step{verb, rest.left(equals), rest.mid(equals + 1)};
        break;
    }
    return std::nullopt;
}

QString kindOf(const QWidget* w) {
    if (qobject_cast<const QCheckBox*>(w))
        return QStringLiteral("check");
    if (qobject_cast<const QPushButton*>(w))
        return QStringLiteral("button");
    if (qobject_cast<const QLabel*>(w))
        return QStringLiteral("label");
    if (qobject_cast<const QGroupBox*>(w))
        return QStringLiteral("frame");
    if (qobject_cast<const QComboBox*>(w))
        return QStringLiteral("list");
    if (qobject_cast<const platform::ChartGrid*>(w))
        return QStringLiteral("grid");
    if (qobject_cast<const QTreeWidget*>(w))
        return QStringLiteral("listview");
    return {};
}

const BallGrid* ballsOf(const QWidget* w) {
    return w->findChild<BallGrid*>(QString(), Qt::FindDirectChildrenOnly);
}

QString extraOf(const QWidget* w) {
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->count() == 0
                   ? QString()
                   : list->itemText(0) + QStringLiteral("..") + list->itemText(list->count() - 1);
    if (const BallGrid* balls = ballsOf(w))
        return picksText(*balls);
    return {};
}

void printItems(const QTreeWidget& list) {
    for (int k = 0; k < list.topLevelItemCount(); ++k) {
        const QTreeWidgetItem* item = list.topLevelItem(k);
        QStringList columns;
        for (int c = 0; c < list.columnCount(); ++c)
            columns << item->text(c);
        out() << list.objectName() << '#' << k + 1 << '\t' << columns.join(u'|') << '\t'
              << (item->checkState(0) == Qt::Checked ? 1 : 0) << '\t' << (item->isSelected() ? 1 : 0) << '\n';
    }
}

// The named controls under `parent` in the order they were built; a frame's boxes follow it.
void printControls(const QWidget& dialog, const QObject& parent) {
    for (const QObject* child : parent.children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w)
            continue;
        const QString kind = kindOf(w);
        if (kind.isEmpty() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) {
            if (kind.isEmpty())
                printControls(dialog, *w);
            continue;
        }
        const QPoint at = w->mapTo(&dialog, QPoint(0, 0));
        out() << w->objectName() << '\t' << kind << '\t' << controlText(w) << '\t' << checkedText(w) << '\t'
              << (w->isEnabled() ? 1 : 0) << '\t' << (w->isVisibleTo(&dialog) ? 1 : 0) << '\t'
              << at.x() << '\t' << at.y() << '\t' << w->width() << '\t' << w->height() << '\t' << extraOf(w)
              << '\n';
        if (auto* list = qobject_cast<const QTreeWidget*>(w))
            printItems(*list);
        if (kind == u"frame")
            printControls(dialog, *w);
    }
}

void dump(const QDialog& dialog) {
    out() << "title\t" << dialog.windowTitle() << '\t' << dialog.width() << '\t' << dialog.height() << '\n';
    printControls(dialog, dialog);
    out().flush();
}

QString iconName(platform::MessageIcon icon) {
    switch (icon) {
    case platform::MessageIcon::Information:
        return QStringLiteral("information");
    case platform::MessageIcon::Warning:
        return QStringLiteral("warning");
    case platform::MessageIcon::Question:
        return QStringLiteral("question");
    case platform::MessageIcon::Critical:
        return QStringLiteral("critical");
    case platform::MessageIcon::None:
        break;
    }
    return QStringLiteral("none");
}

// Clicks the check box of a list-view item where the view's style draws it.
void clickItemCheck(QTreeWidget& list, QTreeWidgetItem& item) {
    list.scrollToItem(&item);
    const QModelIndex index = list.indexFromItem(&item, 0);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item.text(0);
    option.checkState = item.checkState(0);
    const QRect box = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box.center());
}

// Runs the steps in the open dialog; an empty text when all ran, else what went wrong.
class StepRunner {
public:
    StepRunner(QDialog& dialog, std::deque<platform::MessageAnswer>& answers)
        : dialog_(&dialog), answers_(answers) {}

    QString run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (!dialog_ || !dialog_->isVisible())
                return QStringLiteral("the dialog is closed before %1").arg(step.verb);
            if (const QString failure = runOne(step); !failure.isEmpty())
                return failure;
        }
        return {};
    }

private:
    template <typename W> W* control(const Step& step, QString& failure) {
        W* w = dialog_->findChild<W*>(step.name);
        if (!w || !w->isVisibleTo(dialog_.data()))
            failure = QStringLiteral("no %1 shown for %2").arg(step.name, step.verb);
        return failure.isEmpty() ? w : nullptr;
    }

    QString runOne(const Step& step) {
        QString failure;
        if (step.verb == u"dump") {
            dump(*dialog_);
        } else if (step.verb == u"ok") {
            QTest::mouseClick(dialog_->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
        } else if (step.verb == u"close") {
            dialog_->close();
        } else if (step.verb == u"esc") {
            QWidget* focus = dialog_->focusWidget();
            QTest::keyClick(focus ? focus : dialog_.data(), Qt::Key_Escape);
        } else if (step.verb == u"answer") {
            answers_.push_back(step.argument == u"Yes" ? platform::MessageAnswer::Yes
                                                       : platform::MessageAnswer::No);
        } else if (step.verb == u"click") {
            if (auto* button = control<QAbstractButton>(step, failure)) {
                // A check box takes the click on its box, at the left of its caption.
                const QPoint at = qobject_cast<QCheckBox*>(button) ? QPoint(5, button->height() / 2)
                                                                   : button->rect().center();
                QTest::mouseClick(button, Qt::LeftButton, {}, at);
            }
        } else if (step.verb == u"select") {
            if (auto* list = control<QComboBox>(step, failure)) {
                const int i = list->findText(step.argument);
                if (i < 0)
                    return QStringLiteral("no item %1 in %2").arg(step.argument, step.name);
                // A disabled list takes no choice.
                if (list->isEnabled())
                    chooseItem(*list, i);
            }
        } else if (step.verb == u"pick" || step.verb == u"cell") {
            if (auto* grid = control<platform::ChartGrid>(step, failure)) {
                if (step.verb == u"pick") {
                    bool ok = false;
                    const int n = step.argument.toInt(&ok);
                    const BallGrid* balls = ballsOf(grid);
                    if (!ok || !balls || n < 1 || n > balls->desc().balls)
                        return QStringLiteral("no cell %1 in %2").arg(step.argument, step.name);
                    clickBall(*grid, n);
                } else {
                    const QStringList parts = step.argument.split(u',');
                    bool okRow = false, okColumn = false;
                    const int row = parts.size() == 2 ? parts[0].toInt(&okRow) : -1;
                    const int column = parts.size() == 2 ? parts[1].toInt(&okColumn) : -1;
                    if (!okRow || !okColumn || row < 0 || row >= grid->RowCount() || column < 0 ||
                        column >= grid->ColumnCount())
                        return QStringLiteral("no cell %1 in %2").arg(step.argument, step.name);
                    clickCell(*grid, row, column);
                }
            }
        } else if (auto* list = control<QTreeWidget>(step, failure)) { // item, itemcheck
            bool ok = false;
            const int k = step.argument.toInt(&ok);
            QTreeWidgetItem* item = ok && k >= 1 ? list->topLevelItem(k - 1) : nullptr;
            if (!item)
                return QStringLiteral("no item %1 in %2").arg(step.argument, step.name);
            if (step.verb == u"itemcheck") {
                clickItemCheck(*list, *item);
            } else {
                list->scrollToItem(item);
                // The middle of the first column, clear of its check box.
                const QRect r = list->visualItemRect(item);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  QPoint(list->columnWidth(0) / 2 + r.left(), r.center().y()));
            }
        }
        return failure;
    }

    QPointer<QDialog> dialog_;
    std::deque<platform::MessageAnswer>& answers_;
};

// Opens the dialog behind CONTROL: a button's click, or item K of the FenQu or YuShu list.
bool openControl(ShrinkPage& page, const QString& control) {
    const QStringList parts = control.split(u'=');
    if (parts.size() == 2 && (parts[0] == u"FenQu" || parts[0] == u"YuShu")) {
        auto* list = page.control<QComboBox>(parts[0]);
        bool ok = false;
        const int k = parts[1].toInt(&ok);
        if (!ok || k < 0 || k >= list->count())
            return false;
        chooseItem(*list, k);
        return true;
    }
    auto* button = page.control<QPushButton>(control);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Prints every message box of the dialog and answers it from the scripted answers, else with its
// default answer.
struct MessagePrinter {
    std::deque<platform::MessageAnswer>& answers;

    platform::MessageAnswer operator()(const platform::MessageRequest& request) const {
        out() << "message\t" << iconName(request.icon) << '\t' << request.text << Qt::endl;
        if (answers.empty())
            return request.defaultAnswer;
        const platform::MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace

int main(int argc, char** argv) {
    offscreenByDefault();
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions(shrinkToolOptions());
    parser.addOptions({
        {QStringLiteral("open"), QStringLiteral("The page control that opens the dialog."), QStringLiteral("control")},
        {QStringLiteral("do"), QStringLiteral("A step in the dialog."), QStringLiteral("step")},
        {QStringLiteral("save"), QStringLiteral("Write the condition store here at the end."), QStringLiteral("file")},
    });
    parser.process(app);
    std::vector<Step> steps;
    for (const QString& text : parser.values(QStringLiteral("do"))) {
        const auto step = parseStep(text);
        if (!step)
            return fail(QStringLiteral("no step %1").arg(text));
        steps.push_back(*step);
    }
    if (!parser.isSet(QStringLiteral("history")) || !parser.isSet(QStringLiteral("condition")) ||
        !parser.isSet(QStringLiteral("open")))
        return fail(QStringLiteral("usage: dialogdump --history FILE --condition FILE --open CONTROL "
                                   "[--do STEP]... [--save FILE]"));

    ToolFolder folder;
    std::unique_ptr<MainWindow> started;
    if (const QString failure = folder.startShrinkTool(parser, started); !failure.isEmpty())
        return fail(failure);
    MainWindow& window = *started;
    std::deque<platform::MessageAnswer> answers;
    platform::setMessageHandler(MessagePrinter{answers});

    window.chartArea().button(14)->click();
    bool opened = false;
    QString failure;
    // Runs inside the modal dialog's own event loop, once it is shown.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        failure = StepRunner(*dialog, answers).run(steps);
        if (dialog->isVisible()) {
            if (failure.isEmpty())
                out() << "open" << Qt::endl;
            dialog->close();
        }
    });
    if (!openControl(window.shrinkPage(), parser.value(QStringLiteral("open"))))
        return fail(QStringLiteral("no control %1 on the page").arg(parser.value(QStringLiteral("open"))));
    QCoreApplication::processEvents();
    platform::setMessageHandler({});
    if (!opened)
        return fail(QStringLiteral("%1 opened no dialog").arg(parser.value(QStringLiteral("open"))));
    if (!failure.isEmpty())
        return fail(failure);
    if (parser.isSet(QStringLiteral("save"))) {
        ConditionStore& store = window.state().conditions;
        if (!SaveCondition(store, parser.value(QStringLiteral("save")), store.RandomMode == -1))
            return fail(QStringLiteral("cannot write %1").arg(parser.value(QStringLiteral("save"))));
    }
    out().flush();
    return 0;
}
