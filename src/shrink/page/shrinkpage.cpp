/*
 * Builds the shrink page from the kControls table, lays it out, ties its controls to the condition
 * store and to the condition dialogs, and runs a shrink on a worker thread. createControls makes
 * every control hidden and keeps each one both by name and in table order. place reads an edge
 * from the current geometry of the control it names, so a control is placed only after the ones it
 * refers to; the page row reads the Result grid that init placed. The control handlers write
 * straight into c_.conditions, and LayoutShrinkPage sets the controls from the store so that those
 * same handlers run. busy_ and run_ let only one command run at a time.
 */
#include "shrink/page/shrinkpage.h"

#include "history/history.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "shrink/conditionsets.h"
#include "shrink/conditionstore.h"
#include "shrink/export.h"
#include "shrink/filtrate.h"
#include "shrink/page/ballgrid.h"
#include "shrink/page/resultpages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread>

namespace {

// Decides what createControls makes for a row. RedGrid and RedToolbar take the ball selection
// widgets that already exist, ResultGrid makes the chart grid, and every other kind makes a new
// widget.
enum class Kind { Label, RedGrid, RedToolbar, Option, Text, Button, List, Check, ResultGrid };

// An edge of a control: a fixed pixel value, or the left (top) of another control, plus its width
// (height) when `beyond`, plus an offset; read from that control's place at the moment.
struct Edge {
    // Names the control whose place this edge reads; it is null for a fixed pixel value.
    const char* of;
    int offset;
    bool beyond = false;
};
constexpr Edge at(int pixels) {
    return {nullptr, pixels};
}
// Example: after("DanMa", 10), with DanMa at x 20 and width 73, gives 20 + 73 + 10 = 103.
constexpr Edge after(const char* of, int gap) {
    return {of, gap, true};
}
// with reads only the left or top of the other control, so with("TextNum", 4) puts LabelZhu 4
// pixels below the top of TextNum.
constexpr Edge with(const char* of, int offset = 0) {
    return {of, offset, false};
}
// B: the bottom of OptionRandom, under which the condition controls are set out.
constexpr Edge belowB(int offset) {
    return after("OptionRandom", offset);
}

struct ControlRow {
    const char* name;
    Kind kind;
    const char* caption; // the caption, or the box's text
    // The size given to the widget. It is ignored for the toolbar, which keeps its own size, and
    // for Result, which InitResultGrid sizes.
    int width, height;
    Edge left, top;
    const char* dialog = nullptr; // what a click or a choice opens
};

// The 45 controls in the order LayoutShrinkPage places them. The red grid and toolbar belong to the
// ball selection grids, the Result grid is placed by InitResultGrid.
constexpr ControlRow kControls[] = {
    {"SelRedLab", Kind::Label, "[选择红球]", 73, 17, at(20), at(90)},
    {"SelRedQiuGrid", Kind::RedGrid, "", 244, 100, at(22), at(110)},
    {"ToolbarRed", Kind::RedToolbar, "", 184, 22, at(80), at(85)},
    {"OptionAnge", Kind::Option, "全排组号", 73, 17, at(20), after("SelRedQiuGrid", 20)},
    {"OptionRandom", Kind::Option, "随机组号", 73, 17, at(20), after("OptionAnge", 10)},
    {"TextNum", Kind::Text, "", 81, 18, after("OptionRandom", 0), with("OptionRandom")},
    {"LabelZhu", Kind::Label, "注", 17, 17, after("TextNum", 5), with("TextNum", 4)},
    {"DanMa", Kind::Button, "胆码", 73, 23, at(20), belowB(20), "Dialog_DanMa"},
    {"DaDe", Kind::Button, "大底", 73, 23, after("DanMa", 10), belowB(20), "Dialog_DaDe"},
    {"AnWei", Kind::Button, "按位", 73, 23, after("DaDe", 10), belowB(20), "Dialog_DingWei"},
    {"JiOu", Kind::Button, "奇偶", 73, 23, at(20), belowB(50), "Dialog_JO"},
    {"ZhiHe", Kind::Button, "质合", 73, 23, after("JiOu", 10), belowB(50), "Dialog_ZH"},
    {"DaXiao", Kind::Button, "大小", 73, 23, after("ZhiHe", 10), belowB(50), "Dialog_DaXiao"},
    {"AC", Kind::Button, "AC值", 73, 23, at(20), belowB(80), "Dialog_AC"},
    {"ChongHao", Kind::Button, "重号", 73, 23, after("AC", 10), belowB(80), "Dialog_ChongHao"},
    {"LianHao", Kind::Button, "连号", 73, 23, after("ChongHao", 10), belowB(80), "Dialog_LianHao"},
    {"HongQiuHe", Kind::Button, "红球和值", 73, 23, at(20), belowB(110), "Dialog_RedHe"},
    {"ShouWeiJu", Kind::Button, "首尾边距", 73, 23, after("HongQiuHe", 10), belowB(110), "Dialog_ShouWeiBianJu"},
    {"ShouWeiHe", Kind::Button, "首尾和值", 73, 23, after("ShouWeiJu", 10), belowB(110), "Dialog_ShouWeiHe"},
    {"LinWeiJu", Kind::Button, "邻位间距", 73, 23, at(20), belowB(140), "Dialog_LinWei"},
    {"SanDu", Kind::Button, "散度", 73, 23, after("LinWeiJu", 10), belowB(140), "Dialog_SanDu"},
    {"PianDu", Kind::Button, "偏度", 73, 23, after("SanDu", 10), belowB(140), "Dialog_PianDu"},
    {"FenQu", Kind::List, "", 73, 20, at(20), belowB(170), "Dialog_FenQu"},
    {"YuShu", Kind::List, "", 73, 20, after("FenQu", 10), with("FenQu"), "Dialog_YuShu"},
    {"WeiShuButton", Kind::Button, "尾数", 73, 23, at(20), belowB(200), "Dialog_WeiShu"},
    {"WeiShuHe", Kind::Button, "尾数和值", 73, 23, after("WeiShuButton", 10), belowB(200), "Dialog_WeiShuHe"},
    {"WeiShuKuaDu", Kind::Button, "尾数跨度", 73, 23, after("WeiShuHe", 10), belowB(200), "Dialog_WeiShuKuaDu"},
    {"WeiShuZhenFu", Kind::Button, "尾数振幅", 73, 23, at(20), belowB(230), "Dialog_WeiShuZhenFu"},
    {"Check1", Kind::Check, "除3余数至除12余数组数过滤，准确率90%。", 257, 17, at(20), belowB(260)},
    {"Check2", Kind::Check, "3分区至11分区组数过滤，准确率90%。", 233, 17, at(20), belowB(280)},
    {"RongCuoLab", Kind::Label, "总容错个数：", 81, 17, at(20), belowB(333)},
    {"RongCuo", Kind::List, "", 73, 20, after("RongCuoLab", 0), belowB(329)},
    {"Recommend", Kind::Button, "系统推荐条件", 97, 23, at(20), belowB(370)},
    {"DelAll", Kind::Button, "清除全部条件", 97, 23, after("Recommend", 10), belowB(370)},
    {"StartBigPredic", Kind::Button, "大数据预测", 105, 33, after("WeiShuKuaDu", 105), at(200)},
    {"StartShrink", Kind::Button, "开始缩水", 105, 33, after("WeiShuKuaDu", 105), at(250)},
    {"ExportResult", Kind::Button, "导出结果", 105, 33, with("StartShrink"), after("StartShrink", 15)},
    {"FirstPage", Kind::Button, "首页", 73, 23, with("Result"), after("Result", 10)},
    {"LastPage", Kind::Button, "上一页", 73, 23, after("FirstPage", 10), with("FirstPage")},
    {"NextPage", Kind::Button, "下一页", 73, 23, after("LastPage", 10), with("FirstPage")},
    {"EndPage", Kind::Button, "尾页", 73, 23, after("NextPage", 10), with("FirstPage")},
    {"Zhuan", Kind::Button, "转到", 73, 23, after("EndPage", 10), with("FirstPage")},
    {"Text1", Kind::Text, "", 57, 18, after("Zhuan", 10), with("FirstPage", 3)},
    {"Yenum", Kind::Label, "0/0", 81, 17, after("Text1", 10), with("FirstPage", 5)},
    {"Result", Kind::ResultGrid, "", 0, 0, at(550), at(85)},
};
// place, LayoutShrinkPage and fitPageRow index ordered_ by table position, so ordered_ has to keep
// the table's count and order.
constexpr int kControlCount = int(std::size(kControls));
static_assert(kControlCount == 45);

// Finds a row by name at compile time, so the page row indices below follow the table when rows
// move.
constexpr int tableIndex(std::string_view name) {
    for (int i = 0; i < kControlCount; ++i)
        if (name == kControls[i].name)
            return i;
    return -1;
}
// The page row under the Result grid, from "首页" to the page label, and the room it keeps from the
// edges of the client area and from the controls beside it where its documented place runs past the
// right edge.
constexpr int kPageRowFirst = tableIndex("FirstPage");
constexpr int kPageRowLast = tableIndex("Yenum");
// The seven controls from FirstPage to Yenum must stay next to each other in the table, because
// fitPageRow walks them as one index range.
static_assert(kPageRowLast - kPageRowFirst == 6);
// The gap kept between the row's right end and the window edge, and between its left end and the
// window edge or any control beside it.
constexpr int kPageRowMargin = 10;

// The items of the three drop-down lists.
QStringList listItems(const QString& name) {
    // FenQu and YuShu get a header item and then nine items for 3 to 11, so item k stands for n =
    // k + 2. Any other list, which here is RongCuo, gets 21 items, 0 to 20, and each item's text
    // is its tolerance.
    QStringList items;
    if (name == QLatin1String("FenQu")) {
        items << QStringLiteral("分区设置");
        for (int n = 3; n <= 11; ++n)
            items << QStringLiteral("%1分区").arg(n);
    } else if (name == QLatin1String("YuShu")) {
        items << QStringLiteral("余数设置");
        for (int n = 3; n <= 11; ++n)
            items << QStringLiteral("除%1余数").arg(n);
    } else {
        for (int k = 0; k <= 20; ++k)
            items << QString::number(k);
    }
    return items;
}

// The number boxes take only the digits and backspace from the keyboard; other typed characters,
// those of control-key combinations included, are dropped before they reach the box.
class DigitKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key press; returning false lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Keys that type nothing, such as arrows, Home and shortcuts without text, pass through,
        // and so does Delete, so caret moves and deletion still work.
        if (typed.isEmpty() || key->key() == Qt::Key_Delete)
            return false;
        const QChar ch = typed.front();
        // Only the first typed character is checked: a digit or backspace (character 8) passes,
        // and anything else is swallowed.
        return !((ch >= u'0' && ch <= u'9') || ch == QChar(8));
    }
};

// The pick count holds a whole number of 32 bits at the most, however it is typed or pasted.
class PickCountValidator : public QValidator {
public:
    using QValidator::QValidator;
    // This runs on every edit, pastes included. A non-digit rejects the edit, and so does a number
    // past the int range, because "2147483648" fails toInt. An empty box is accepted, and the text
    // handler then stores a count of 0.
    State validate(QString& input, int&) const override {
        for (const QChar ch : input)
            if (ch < u'0' || ch > u'9')
                return Invalid;
        bool ok = true;
        // The comma expression calls toInt only for its ok flag, then tests that flag.
        return input.isEmpty() || (input.toInt(&ok), ok) ? Acceptable : Invalid;
    }
};

const QString kTitle = QStringLiteral("岑舟双色球");

} // namespace

// Holds one shrink run: copies of the store and history for the worker, the mode and pick count
// for listing the result, and the counters shared with the page. done and stop are the only fields
// both threads touch while the worker runs; kept and failed are read only after finishRun has
// joined it.
struct ShrinkPage::Run {
    ConditionStore store;
    HistoryStore history;
    bool randomMode = false;
    int picks = 0;
    // The number of combinations in the pool; it is the progress maximum and the cap on the value
    // shown.
    int total = 0;
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> stop{false};
    std::vector<std::uint8_t> kept;
    bool failed = false;
    std::thread worker;
};

// The controls come first because ResultPages needs the Result grid, Yenum and Text1 to exist;
// connectHandlers comes after, because its page commands call pages_.
ShrinkPage::ShrinkPage(ShrinkPageContext context) : c_(std::move(context)) {
    createControls();
    pages_ = new ResultPages(Result(), *control<QLabel>(QStringLiteral("Yenum")),
                             *control<QLineEdit>(QStringLiteral("Text1")), c_.shrink.ShrinkResult,
                             c_.screenSize, this);
    connectHandlers();
    // Resize events of the client area refit the page row through eventFilter.
    if (c_.parent)
        c_.parent->installEventFilter(this);
    // Every 16 ms the progress window shows the worker's count, capped at total.
    progressTimer_.setInterval(16);
    connect(&progressTimer_, &QTimer::timeout, this, [this] {
        if (run_ && progress_)
            progress_->setValue(int(std::min<std::int64_t>(run_->done.load(), run_->total)));
    });
}

ShrinkPage::~ShrinkPage() {
    // Asks the worker to stop and waits for it, because the thread uses both the Run and this
    // page.
    if (run_) {
        run_->stop = true;
        run_->worker.join();
    }
}

void ShrinkPage::createControls() {
    // One key filter serves every number box; its parent is the page.
    auto* keys = new DigitKeys(this);
    // Putting both option buttons in one group makes them exclusive.
    auto* modes = new QButtonGroup(this);
    for (const ControlRow& row : kControls) {
        const QString name = QLatin1String(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        QWidget* w = nullptr;
        switch (row.kind) {
        case Kind::Label:
            w = new QLabel(caption, c_.parent);
            break;
        case Kind::RedGrid:
            // The ball grids are not made here; the table only places and shows them.
            w = &c_.balls.SelRedQiuGrid();
            break;
        case Kind::RedToolbar:
            w = &c_.balls.ToolbarRed();
            break;
        case Kind::Option: {
            auto* option = new QRadioButton(caption, c_.parent);
            modes->addButton(option);
            w = option;
            break;
        }
        case Kind::Text: {
            auto* box = new QLineEdit(caption, c_.parent);
            box->installEventFilter(keys);
            w = box;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(caption, c_.parent);
            // Keeps a focused button from becoming the default button.
            button->setAutoDefault(false);
            w = button;
            break;
        }
        case Kind::List: {
            auto* list = new QComboBox(c_.parent);
            list->addItems(listItems(name));
            w = list;
            break;
        }
        case Kind::Check:
            w = new QCheckBox(caption, c_.parent);
            break;
        case Kind::ResultGrid:
            w = new platform::ChartGrid(c_.parent);
            break;
        }
        w->setObjectName(name);
        // The toolbar keeps its own size, and the Result grid gets its size from InitResultGrid.
        if (row.kind != Kind::RedToolbar && row.kind != Kind::ResultGrid && row.width > 0)
            w->resize(row.width, row.height);
        // Every control waits hidden until LayoutShrinkPage shows it.
        w->setVisible(false);
        controls_[name] = w;
        // ordered_[i] is the widget of kControls[i].
        ordered_.push_back(w);
    }
    // TextNum gets both the key filter and this validator; the validator also catches pasted text,
    // which the key filter never sees.
    control<QLineEdit>(QStringLiteral("TextNum"))->setValidator(new PickCountValidator(this));
    for (const char* name : {"Recommend", "DelAll"}) {
        QWidget* button = control(QLatin1String(name));
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, QColor(255, 224, 192));
        button->setPalette(palette);
    }
}

void ShrinkPage::connectHandlers() {
    for (const ControlRow& row : kControls) {
        if (!row.dialog)
            continue;
        const QString dialog = QLatin1String(row.dialog);
        // The button branch runs when the row's control is a QPushButton, and the list branch
        // otherwise. dialogs_ is looked up on each click, so dialogs registered later through
        // setConditionDialog still open, and a name with no dialog does nothing.
        if (auto* button = control<QPushButton>(QLatin1String(row.name))) {
            connect(button, &QPushButton::clicked, this, [this, dialog] {
                if (const auto it = dialogs_.find(dialog); it != dialogs_.end() && it->second)
                    it->second();
            });
        } else if (auto* list = control<QComboBox>(QLatin1String(row.name))) {
            // Choosing an item, even the one already shown, asks for the dialog of n = item + 2.
            auto& selector = dialog == QLatin1String("Dialog_FenQu") ? FenQuSel_ : YuShuSel_;
            // Item 0 is the header and changes nothing. Item k = 4, "6分区", clears entries 1 to 9
            // of the selector, marks entry 4 with -1, and then opens the dialog.
            connect(list, &QComboBox::activated, this, [this, dialog, &selector](int k) {
                if (k < 1 || k > 9)
                    return;
                for (int i = 1; i <= 9; ++i)
                    selector[std::size_t(i)] = 0;
                selector[std::size_t(k)] = -1;
                if (const auto it = dialogs_.find(dialog); it != dialogs_.end() && it->second)
                    it->second();
            });
        }
    }

    ConditionStore& store = c_.conditions;
    // Each box writes -1 into its own store flag when checked and 0 when cleared.
    for (const auto& [name, member] : {std::pair{"Check1", &ConditionStore::YuShuGroupOn},
                                       std::pair{"Check2", &ConditionStore::FenQuGroupOn}})
        connect(control<QCheckBox>(QLatin1String(name)), &QCheckBox::toggled, this,
                [&store, member](bool on) { store.*member = on ? -1 : 0; });
    auto* tolerance = control<QComboBox>(QStringLiteral("RongCuo"));
    // The store takes the item's text as a number, which for the 0 to 20 list equals the index.
    // Index -1, meaning no current item, leaves the store alone.
    connect(tolerance, &QComboBox::currentIndexChanged, this, [&store, tolerance](int k) {
        if (k >= 0)
            store.RongCuoNum = std::uint8_t(tolerance->itemText(k).toInt());
    });
    auto* pickCount = control<QLineEdit>(QStringLiteral("TextNum"));
    // The mode the user chooses is the mode the page comes back with.
    for (const auto& [name, random] : {std::pair{"OptionAnge", false}, std::pair{"OptionRandom", true}})
        connect(control<QRadioButton>(QLatin1String(name)), &QRadioButton::toggled, this,
                [&store, pickCount, random](bool selected) {
                    // Switching mode toggles both buttons, and only the newly selected one acts.
                    if (!selected)
                        return;
                    // The pick count can be typed only in random mode.
                    pickCount->setEnabled(random);
                    store.RandomMode = random ? -1 : 0;
                });
    connect(pickCount, &QLineEdit::textChanged, this, [&store](const QString& text) {
        bool ok = false;
        const int count = text.toInt(&ok);
        // Text that is not a number, such as an empty box, stores 0.
        store.RandomNum = ok ? count : 0;
    });

    // Here only the page moves are wrapped in exclusive; the other five commands guard themselves.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"StartShrink", [this] { RunShrink(); }},
        {"Recommend", [this] { Recommend(); }},
        {"DelAll", [this] { DelAll(); }},
        {"StartBigPredic", [this] { StartBigPredic(); }},
        {"ExportResult", [this] { ExportResult(); }},
        {"FirstPage", [this] { exclusive([this] { pages_->ShowFirstPage(); }); }},
        {"LastPage", [this] { exclusive([this] { pages_->ShowPrevPage(); }); }},
        {"NextPage", [this] { exclusive([this] { pages_->ShowNextPage(); }); }},
        {"EndPage", [this] { exclusive([this] { pages_->ShowEndPage(); }); }},
        {"Zhuan", [this] { exclusive([this] { pages_->GotoPage(); }); }},
    };
    for (const auto& [name, command] : commands)
        connect(control<QPushButton>(QLatin1String(name)), &QPushButton::clicked, this, command);
}

QWidget* ShrinkPage::control(const QString& name) const {
    const auto it = controls_.find(name);
    // An unknown name gives null.
    return it == controls_.end() ? nullptr : it->second;
}

QStringList ShrinkPage::controlNames() {
    QStringList names;
    for (const ControlRow& row : kControls)
        names << QLatin1String(row.name);
    return names;
}

platform::ChartGrid& ShrinkPage::Result() const {
    // Result is in the table, so this lookup finds it once createControls has run.
    return *control<platform::ChartGrid>(QStringLiteral("Result"));
}

void ShrinkPage::setConditionDialog(const QString& dialog, std::function<void()> open) {
    // A second call for the same dialog replaces the first.
    dialogs_[dialog] = std::move(open);
}

void ShrinkPage::init() {
    // Places and sizes the Result grid, whose geometry the page row below it is placed from.
    pages_->InitResultGrid();
}

void ShrinkPage::show() {
    LayoutShrinkPage();
}

void ShrinkPage::hide() {
    c_.balls.HideBallSelectGrids();
    HideShrinkPage();
}

void ShrinkPage::place(int i) {
    const ControlRow& row = kControls[i];
    // A fixed edge is its pixel value. Otherwise the edge is the named control's left or top, plus
    // its width or height for after, plus the offset.
    auto edge = [this](const Edge& e, bool horizontal) {
        if (!e.of)
            return e.offset;
        const QRect r = control(QLatin1String(e.of))->geometry();
        return (horizontal ? r.x() : r.y()) + (e.beyond ? (horizontal ? r.width() : r.height()) : 0) + e.offset;
    };
    QWidget* w = ordered_[std::size_t(i)];
    const QPoint topLeft(edge(row.left, true), edge(row.top, false));
    // The toolbar is only moved, so it keeps its size.
    if (row.kind == Kind::RedToolbar)
        w->move(topLeft);
    else
        w->setGeometry(QRect(topLeft, QSize(row.width, row.height)));
}

void ShrinkPage::LayoutShrinkPage() {
    // Result is skipped because InitResultGrid placed it already; the page row, though listed
    // before it, reads that place.
    for (int i = 0; i < kControlCount; ++i)
        if (kControls[i].kind != Kind::ResultGrid)
            place(i);
    // The label "[选择红球]" reaches under the first quick-select button; the button must take the
    // clicks there, not the label.
    c_.balls.ToolbarRed().raise();

    // The shrink settings of the store, through the controls' own handling.
    c_.balls.InitBallSelectGrids();
    c_.balls.ShowSelectedRedBalls();
    ConditionStore& store = c_.conditions;
    // setChecked fires the mode handler, which writes the same mode back to the store and enables
    // or disables the pick count.
    control<QRadioButton>(store.RandomMode == -1 ? QStringLiteral("OptionRandom") : QStringLiteral("OptionAnge"))
        ->setChecked(true);
    // The boxes are only checked here, and their handlers write -1 back to the store.
    if (store.YuShuGroupOn == -1)
        control<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    if (store.FenQuGroupOn == -1)
        control<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
    // The text handler writes the same count back as RandomNum.
    control<QLineEdit>(QStringLiteral("TextNum"))->setText(QString::number(store.RandomNum));
    // Setting the index from code does not emit activated, so neither the selectors nor the
    // dialogs are touched.
    control<QComboBox>(QStringLiteral("FenQu"))->setCurrentIndex(0);
    control<QComboBox>(QStringLiteral("YuShu"))->setCurrentIndex(0);
    // A damaged "Condition.bin" may hold a tolerance past the list: the page shows, and the store
    // takes, the largest one.
    auto* tolerance = control<QComboBox>(QStringLiteral("RongCuo"));
    // Example: a stored 35 becomes item 20. If 20 is already the current index, setCurrentIndex
    // reports no change, so the store is written here; otherwise the handler writes 20 from the
    // item's text.
    const int item = std::min<int>(store.RongCuoNum, tolerance->count() - 1);
    if (tolerance->currentIndex() == item)
        store.RongCuoNum = std::uint8_t(item);
    tolerance->setCurrentIndex(item);

    for (QWidget* w : ordered_)
        w->setVisible(true);
    // The client area may not have its size yet when the page is laid out (a window maximised a
    // moment ago gets it only when events run): fitted now, the row would be fitted to a wrong width.
    // So it is fitted once events run, and again on every resize of the client area.
    QMetaObject::invokeMethod(this, [this] { fitPageRow(); }, Qt::QueuedConnection);
}

void ShrinkPage::fitPageRow() {
    QWidget* last = ordered_[std::size_t(kPageRowLast)];
    // A hidden Yenum means the page is not shown, so there is nothing to fit.
    if (!c_.parent || last->isHidden())
        return;
    QRect row;
    // The row is first put back at its documented place, so every call starts from the same spot
    // and shifts do not add up.
    for (int i = kPageRowFirst; i <= kPageRowLast; ++i) {
        place(i);
        row |= ordered_[std::size_t(i)]->geometry();
    }
    // On a small screen the documented place cuts "转到" and puts the page count off the window: the
    // whole row moves left, its order and spacing kept, until its last control ends inside. It stops
    // short of the window's left edge and of the controls beside it (in a narrow window it would lie
    // over "系统推荐条件" and take its clicks); what still does not fit is cut on the right.
    const int overflow = row.right() + 1 + kPageRowMargin - c_.parent->width();
    if (overflow <= 0)
        return;
    int leftmost = kPageRowMargin;
    // A visible control outside the row that shares some of its height and ends to its left moves
    // the limit to 10 pixels past that control's right edge.
    for (int i = 0; i < kControlCount; ++i) {
        const QRect beside = ordered_[std::size_t(i)]->geometry();
        if ((i < kPageRowFirst || i > kPageRowLast) && !ordered_[std::size_t(i)]->isHidden()
            && beside.top() <= row.bottom() && beside.bottom() >= row.top() && beside.right() < row.left())
            leftmost = std::max(leftmost, beside.right() + 1 + kPageRowMargin);
    }
    // Example: a row starting at 550 with the limit at 137 has 413 pixels of room, so the whole 60
    // is shifted. With less room, the row stops at the limit and its right end stays cut.
    const int shift = std::min(overflow, row.left() - leftmost);
    if (shift <= 0)
        return;
    for (int i = kPageRowFirst; i <= kPageRowLast; ++i) {
        QWidget* w = ordered_[std::size_t(i)];
        w->move(w->x() - shift, w->y());
    }
}

bool ShrinkPage::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on in every case.
    if (watched == c_.parent && event->type() == QEvent::Resize)
        fitPageRow();
    return QObject::eventFilter(watched, event);
}

void ShrinkPage::HideShrinkPage() {
    for (QWidget* w : ordered_)
        w->setVisible(false);
}

template <typename Command> void ShrinkPage::exclusive(Command&& command) {
    // run_ covers a shrink in progress. busy_ covers a command still inside a message box, whose
    // event loop can deliver other clicks.
    if (busy_ || run_)
        return;
    busy_ = true;
    // Clears busy_ however the command ends, an exception included.
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{busy_};
    command();
}

bool ShrinkPage::ask(const QString& question) const {
    // No is the default button, and only Yes returns true.
    return platform::showMessage({kTitle, question, platform::MessageIcon::Question, platform::MessageButtons::YesNo,
                                  platform::MessageAnswer::No}) == platform::MessageAnswer::Yes;
}

void ShrinkPage::tell(const QString& text) const {
    platform::showMessage(
        {kTitle, text, platform::MessageIcon::Information, platform::MessageButtons::Ok, platform::MessageAnswer::Ok});
}

void ShrinkPage::clearAllCondition() {
    c_.balls.ClearRedBallSelection();
    ClearAllCondition(c_.conditions);
    // ClearAllCondition has already reset the store. Unchecking the boxes and resetting the list
    // run their handlers, so the store flags and the tolerance follow the controls.
    control<QCheckBox>(QStringLiteral("Check1"))->setChecked(false);
    control<QCheckBox>(QStringLiteral("Check2"))->setChecked(false);
    control<QComboBox>(QStringLiteral("RongCuo"))->setCurrentIndex(0);
}

void ShrinkPage::Recommend() {
    exclusive([this] {
        if (!ask(QStringLiteral("系统将自动推荐优秀的条件范围，是否继续？")))
            return;
        // The store is cleared first and then filled. The recommended values load into an empty
        // store, and afterwards the boxes, tolerance, mode and pick count are set through their
        // handlers.
        clearAllCondition();
        c_.balls.SelectAllRedBalls();
        LoadRecommendCondition(c_.conditions);
        control<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
        control<QCheckBox>(QStringLiteral("Check2"))->setChecked(true);
        control<QComboBox>(QStringLiteral("RongCuo"))->setCurrentIndex(0);
        control<QRadioButton>(QStringLiteral("OptionAnge"))->setChecked(true);
        // This sets RandomNum to 100 through the text handler, even though full-permutation mode
        // has disabled the box.
        control<QLineEdit>(QStringLiteral("TextNum"))->setText(QStringLiteral("100"));
        tell(QStringLiteral("全部条件已设置成功！"));
    });
}

void ShrinkPage::DelAll() {
    exclusive([this] {
        if (!ask(QStringLiteral("即将清除当前所有的条件，是否继续？")))
            return;
        clearAllCondition();
        control<QRadioButton>(QStringLiteral("OptionAnge"))->setChecked(true);
        control<QLineEdit>(QStringLiteral("TextNum"))->setText(QStringLiteral("100"));
        tell(QStringLiteral("已清除全部条件！"));
    });
}

void ShrinkPage::StartBigPredic() {
    exclusive([this] {
        // The grid shows the prediction until a page button rebuilds a page.
        ComputeBigPredic(c_.history, prediction_);
        pages_->showPrediction(bigPredicTexts(c_.history, prediction_));
    });
}

void ShrinkPage::ExportResult() {
    exclusive([this] { ExportShrinkResult(c_.shrink.ShrinkResult, c_.history); });
}

void ShrinkPage::RunShrink() {
    // This does not go through exclusive: the run outlives this call, and run_ guards it until
    // finishRun.
    if (busy_ || run_)
        return;
    const bool randomMode = control<QRadioButton>(QStringLiteral("OptionRandom"))->isChecked();
    int picks = 0;
    if (randomMode) {
        const std::optional<int> count = RandomPickCount(control<QLineEdit>(QStringLiteral("TextNum"))->text());
        // If the box gives no count, the click ends without a run.
        if (!count)
            return;
        picks = *count;
    }
    const int n = ShrinkPoolSize(c_.conditions, c_.history);
    // An empty pool starts nothing, and the earlier result lists stay.
    if (n == 0)
        return;

    // The run goes through: from here the lists are the new run's.
    c_.shrink.ShrinkAll = {};
    // pages_ holds a reference to this vector, so emptying it here and storing into it later need
    // no rebinding.
    c_.shrink.ShrinkResult = {};
    auto run = std::make_unique<Run>();
    // The worker reads only these copies, never the page's store or history, which the UI thread
    // may write.
    run->store = c_.conditions;
    run->history = c_.history;
    run->randomMode = randomMode;
    run->picks = picks;
    // CombinationCount(n) is cast to int for the progress range.
    run->total = int(CombinationCount(n));
    // The window stays disabled for the whole run; finishRun enables it again.
    c_.window->setEnabled(false);
    c_.ShrinkProgressMode = true;
    // openProgress may be unset or give null, and the run then goes on without a progress window.
    progress_ = c_.openProgress ? c_.openProgress() : nullptr;
    if (progress_) {
        progress_->setMaximum(run->total);
        progress_->setValue(0);
    }
    // The worker keeps a raw pointer. run_ owns the Run until finishRun, which joins the thread
    // before the Run is freed.
    Run* r = run.get();
    run_ = std::move(run);
    r->worker = std::thread([this, r] {
        try {
            r->kept = FiltrateCombinations(r->store, r->history, {ShrinkThreadCount(), &r->done, &r->stop});
        } catch (...) {
            r->kept.clear();
            r->failed = true;
        }
        // finishRun runs on the page's thread once its events run, not on the worker.
        QMetaObject::invokeMethod(this, [this] { finishRun(); }, Qt::QueuedConnection);
    });
    progressTimer_.start();
}

void ShrinkPage::finishRun() {
    if (!run_)
        return;
    // Taking run_ first lets exclusive and RunShrink accept commands again.
    std::unique_ptr<Run> run = std::move(run_);
    // The worker has already posted this call, so the join waits only for its last steps.
    run->worker.join();
    progressTimer_.stop();
    if (progress_)
        progress_->setValue(run->total);
    // Destroying the progress object closes its window.
    progress_.reset();
    c_.window->setEnabled(true);
    c_.shrink.ShrinkAll = std::move(run->kept);
    if (run->failed)
        platform::showMessage({kTitle, QStringLiteral("缩水没有完成，可能是内存不足，请减少选号后重试。"),
                               platform::MessageIcon::Warning, platform::MessageButtons::Ok,
                               platform::MessageAnswer::Ok});
    showRunResult(run->randomMode, run->picks);
    emit runFinished();
}

void ShrinkPage::showRunResult(bool randomMode, int picks) {
    ListRunResult(c_.shrink, randomMode, picks); // nothing kept, nothing picked: the list stays empty
    // Every run that went through counts its own pages, an empty list as "0/0": the label and the
    // page buttons must never go on with the pages of an earlier run.
    pages_->ShowFirstPage();
}
