#include "app/chartarea.h"
#include "app/mainwindow.h"
#include "platform/chartgrid.h"
#include "platform/messages.h"
#include "settings/buttons.h"
#include "settings/graphcustom.h"
#include "settings/stylecustom.h"
#include "support/fixtures.h"

#include <QAction>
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
        MainWindowOptions options;
        options.programFolder = dir.path("app");
        options.saveOnClose = false;
        window = std::make_unique<MainWindow>(std::move(options));
        window->startUp();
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
