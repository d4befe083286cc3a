#include "shrink/conditions/conditiondialog.h"
#include "shrink/pagefixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each condition control of the shrink page opens its dialog modally; Esc leaves it open, the close
// box closes it and runs the unload step where the dialog has one.
struct Opening {
    const char* control;
    int item; // list item for the twins, else 0
    const char* title;
    std::uint8_t& (*flag)(ConditionStore&); // the enabled flag, stale at opening
    std::uint8_t afterClose;
};

std::uint8_t& at(CondGridView v) {
    return v(0, 0);
}

const Opening kOpenings[] = {
    {"DanMa", 0, "胆码设置", [](ConditionStore& s) -> std::uint8_t& { return s.DanMaCond[0]; }, 0},
    {"DaDe", 0, "红球大底设置", [](ConditionStore& s) -> std::uint8_t& { return s.DaDeCond(0, 0); }, 0},
    {"AnWei", 0, "按位条件设置", [](ConditionStore& s) -> std::uint8_t& { return s.DingWeiCond(0, 0); }, 0},
    {"JiOu", 0, "奇偶设置", [](ConditionStore& s) -> std::uint8_t& { return s.JOCond[0]; }, 1},
    {"ZhiHe", 0, "质合设置", [](ConditionStore& s) -> std::uint8_t& { return s.ZHCond[0]; }, 1},
    {"DaXiao", 0, "大小设置", [](ConditionStore& s) -> std::uint8_t& { return s.DaXiaoCond[0]; }, 1},
    {"AC", 0, "AC值设置", [](ConditionStore& s) -> std::uint8_t& { return s.ACCond[0]; }, 1},
    {"WeiShuKuaDu", 0, "尾数跨度设置", [](ConditionStore& s) -> std::uint8_t& { return s.WeiShuKuaDuCond[0]; }, 1},
    {"ChongHao", 0, "重号设置", [](ConditionStore& s) -> std::uint8_t& { return s.ChongHaoCond(0, 0); }, 0},
    {"LianHao", 0, "连号设置", [](ConditionStore& s) -> std::uint8_t& { return s.LianHaoCond(0, 0); }, 0},
    {"WeiShuButton", 0, "尾数常规设置", [](ConditionStore& s) -> std::uint8_t& { return s.WeiShuCond(0, 0); }, 0},
    {"HongQiuHe", 0, "红球和值设置", [](ConditionStore& s) -> std::uint8_t& { return s.RedHeCond[0]; }, 1},
    {"ShouWeiJu", 0, "首尾边距设置", [](ConditionStore& s) -> std::uint8_t& { return s.ShouWeiBianJuCond[0]; }, 1},
    {"ShouWeiHe", 0, "首尾和值设置", [](ConditionStore& s) -> std::uint8_t& { return s.ShouWeiHeCond[0]; }, 1},
    {"SanDu", 0, "散度设置", [](ConditionStore& s) -> std::uint8_t& { return s.SanDuCond[0]; }, 1},
    {"PianDu", 0, "偏度设置", [](ConditionStore& s) -> std::uint8_t& { return s.PianDuCond[0]; }, 1},
    {"WeiShuHe", 0, "尾数和值设置", [](ConditionStore& s) -> std::uint8_t& { return s.WeiShuHeCond[0]; }, 1},
    {"LinWeiJu", 0, "邻位间距设置", [](ConditionStore& s) -> std::uint8_t& { return s.LinWeiCond(0, 0); }, 0},
    {"WeiShuZhenFu", 0, "尾数振幅设置",
     [](ConditionStore& s) -> std::uint8_t& { return s.WeiShuZhenFuCond(0, 0); }, 0},
    {"FenQu", 8, "10分区(1-4,5-7,8-10,11-13,14-16,17-19,20-22,23-25,26-29,30-33)",
     [](ConditionStore& s) -> std::uint8_t& { return at(s.FenQuCond(3)); }, 0},
    {"YuShu", 9, "除11余数设置", [](ConditionStore& s) -> std::uint8_t& { return at(s.YuShuCond(11)); }, 0},
};

TEST(ConditionDialogPage, EveryControlOpensItsDialogModally) {
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.control);
        PageFixture f;
        conditions::registerConditionDialogs(f.page, f.conditions, &f.window, f.pictures);
        f.window.show();
        o.flag(f.conditions) = 1;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<conditions::ConditionDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(o.title));
            EXPECT_TRUE(dialog->isModal());
            EXPECT_EQ(dialog->parentWidget(), &f.window);
            QTest::keyClick(dialog, Qt::Key_Escape);
            EXPECT_TRUE(dialog->isVisible());
            dialog->close();
        });
        if (o.item)
            emit f.control<QComboBox>(o.control)->activated(o.item);
        else
            f.control<QPushButton>(o.control)->click();
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(o.flag(f.conditions), o.afterClose);
    }
}

} // namespace
