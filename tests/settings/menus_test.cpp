#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "settings/buttons.h"
#include "settings/graphcustom.h"
#include "settings/stylecustom.h"
#include "platform/colourdialog.h"
#include "settings/digitedit.h"
#include "support/fixtures.h"
#include "support/startedwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QByteArray shipped(const char* relative) {
    QFile file(fixtures::shippedPath(QLatin1String(relative)));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The program on the shipped files, started without network.
struct Program {
    fixtures::TempFolder dir;
    platform::ScriptedMessages messages;
    std::unique_ptr<MainWindow> window;
    Program() {
        dir.write("app/Resources/Number.ini", shipped("Resources/Number.ini"));
        dir.write("app/Resources/Setting.ini", shipped("Resources/Setting.ini"));
        dir.write("app/Resources/ParaSet.ini", shipped("Resources/ParaSet.ini"));
        QFile::link(fixtures::shippedPath("Pic"), dir.path("app/Pic"));
        start();
    }
    // Starts the program (again) on the folder as it is now.
    void start() {
        window.reset();
        window = fixtures::startedWindow(dir.path("app"));
    }
    // Runs the menu command; `inside` acts on the dialog it opens, which must close.
    template <typename Dialog> void run(const char* command, const std::function<void(Dialog&)>& inside) {
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            reached = true;
            inside(*dialog);
        });
        window->menuAction(QLatin1String(command))->trigger();
        EXPECT_TRUE(reached);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

int cellsWith(const platform::ChartGrid& grid, platform::PictureId picture) {
    int n = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c)
            n += grid.CellPicture(r, c) == picture ? 1 : 0;
    return n;
}

} // namespace

TEST(SettingsMenus, StyleCustomRebuildsTheChartOnScreenWithTheNewMark) {
    Program p;
    ChartArea& area = p.window->chartArea();
    area.ButtonClick(2); // a trend-type chart: its marks are PicGreen
    platform::ChartGrid& grid = area.SSGrid(1);
    ASSERT_GT(cellsWith(grid, platform::PictureId::PicGreen), 0);
    grid.setCellText(0, 0, QStringLiteral("未重建"));
    p.run<StyleCustom>("FaceCust", [](StyleCustom& d) {
        d.PicToolbar->button(7)->click();
        d.OKButton->click();
    });
    EXPECT_EQ(p.window->state().pictures.image(platform::PictureId::PicGreen),
              QImage(fixtures::shippedPath("Pic/Element/7.gif")));
    EXPECT_NE(grid.CellText(0, 0), QStringLiteral("未重建"));
    EXPECT_GT(cellsWith(grid, platform::PictureId::PicGreen), 0);
    EXPECT_EQ(p.window->state().style.Live.ZstPicFile, p.dir.path("app") + "/Pic/Element/7.gif");
    EXPECT_TRUE(p.dir.read("app/Resources/ParaSet.ini").contains("PicPath=\\Pic\\Element\\7.gif\r\n"));
}

TEST(SettingsMenus, ChartCustomSavesTheRowCountsAndRebuildsTheChart) {
    Program p;
    platform::ChartGrid& grid = p.window->chartArea().SSGrid(1);
    grid.setCellText(0, 0, QStringLiteral("未重建"));
    p.run<GraphCustom>("GraphCust", [](GraphCustom& d) {
        d.RedCombo->setCurrentIndex(4);
        d.OKButton->click();
    });
    EXPECT_EQ(p.window->state().style.TianYeRedRows, 6);
    EXPECT_NE(grid.CellText(0, 0), QStringLiteral("未重建"));
    EXPECT_TRUE(p.dir.read("app/Resources/ParaSet.ini").contains("RedRows=6\r\n"));
    // Cancelling from the menu leaves the file as it was.
    const QByteArray before = p.dir.read("app/Resources/ParaSet.ini");
    p.run<GraphCustom>("GraphCust", [](GraphCustom& d) { d.CancelButton->click(); });
    EXPECT_EQ(p.dir.read("app/Resources/ParaSet.ini"), before);
}

namespace {

// What a user sees of the settings in the charts: the first tail chart's order, the two field
// charts' row counts, and the style of the trend-type and distribution charts.
struct Seen {
    std::vector<int> tailOrder; // the first column group of 尾数定位图 红球第1位
    int redRows = 0;            // header rows of 田野定位图 红球第1位
    int blueRows = 0;           // and of 蓝色球号码
    std::uint8_t lineWidth = 0;
    int trendGridLines = 0;
    std::uint32_t trendBack = 0;
    int distributionGridLines = 0;
    std::uint32_t distributionBack = 0;
    bool operator==(const Seen&) const = default;
};

Seen seen(MainWindow& window) {
    ChartArea& area = window.chartArea();
    Seen s;
    area.ButtonClick(8);
    s.tailOrder = area.layout(1).blocks.at(0).values;
    area.ButtonClick(10);
    area.tabControl(10)->setCurrentIndex(0);
    s.redRows = area.layout(1).headerRows;
    area.tabControl(10)->setCurrentIndex(6);
    s.blueRows = area.layout(7).headerRows;
    area.tabControl(10)->setCurrentIndex(0);
    area.ButtonClick(2);
    s.lineWidth = window.state().style.Live.ZstLineStyle;
    s.trendGridLines = area.SSGrid(1).GridLinesOn();
    s.trendBack = area.SSGrid(1).BackColor();
    area.ButtonClick(1);
    s.distributionGridLines = area.SSGrid(1).GridLinesOn();
    s.distributionBack = area.SSGrid(1).BackColor();
    return s;
}

// Every setting of both dialogs changed away from the shipped one.
void changeEverything(Program& p, platform::ScriptedColourDialogs& colours) {
    p.run<GraphCustom>("GraphCust", [](GraphCustom& d) {
        d.WText[1]->setTextAsIs(QStringLiteral("9876543210"));
        d.RedCombo->setCurrentIndex(3);  // 5行
        d.BlueCombo->setCurrentIndex(3); // 4行
        d.OKButton->click();
    });
    colours.answerNext(0x00FFEEDDu); // 走势图 背景颜色
    colours.answerNext(0x00CCBBAAu); // 分布图 背景颜色
    p.run<StyleCustom>("FaceCust", [](StyleCustom& d) {
        d.Sbackcolor->click();
        d.Option3->click();  // 无
        d.Check4->click();   // 显示网格 off
        d.Fbackcolor->click();
        d.Check2->click();   // 显示网格 off
        d.OKButton->click();
    });
}

} // namespace

TEST(SettingsMenus, ChartsFollowBothDialogsAndComeBackAfterARestart) {
    Program p;
    platform::ScriptedColourDialogs colours;
    const Seen shipped = seen(*p.window);
    // The shipped settings, worked out from the shipped ParaSet.ini by hand.
    ASSERT_EQ(shipped, (Seen{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, 2, 1, 1, 0xFFFFFF, 1, 0xFFFFFF}));

    // Cancelling either dialog, or closing it by its close box, changes no chart.
    p.run<GraphCustom>("GraphCust", [](GraphCustom& d) {
        d.WText[1]->setTextAsIs(QStringLiteral("9876543210"));
        d.RedCombo->setCurrentIndex(0);
        d.CancelButton->click();
    });
    p.run<GraphCustom>("GraphCust", [](GraphCustom& d) {
        d.BlueCombo->setCurrentIndex(0);
        d.close();
    });
    p.run<StyleCustom>("FaceCust", [](StyleCustom& d) {
        d.Option3->click();
        d.Check4->click();
        d.CancelButton->click();
    });
    p.run<StyleCustom>("FaceCust", [](StyleCustom& d) {
        d.Option2->click();
        d.Check2->click();
        d.close();
    });
    EXPECT_EQ(seen(*p.window), shipped);

    changeEverything(p, colours);
    const Seen changed{{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 5, 4, 0, 0, 0xFFEEDD, 0, 0xCCBBAA};
    EXPECT_EQ(seen(*p.window), changed);

    p.start();
    EXPECT_EQ(seen(*p.window), changed);
    const QByteArray file = p.dir.read("app/Resources/ParaSet.ini");
    for (const char* line : {"wei01=9876543210\r\n", "RedRows=5\r\n", "BlueRows=4\r\n", "LineStyle=0\r\n",
                             "ZgridLine=0\r\n", "GridLine=0\r\n"})
        EXPECT_TRUE(file.contains(line)) << line;
}
