#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
struct BigPredicTexts;

namespace platform {
class ChartGrid;
} // namespace platform

// A kept combination as the result list shows it: each number in two digits followed by one blank,
// "03 07 12 19 25 33 ".
QString resultRowText(const std::uint8_t* six);

// The result grid `Result` of the shrink page, 1000 combinations to a page, with the page label
// `Yenum` and the page number box `Text1`. Every page is built afresh from ShrinkResult, which
// only this reads here.
class ResultPages : public QObject {
    Q_OBJECT

public:
    static constexpr int kPageSize = 1000;

    ResultPages(platform::ChartGrid& Result, QLabel& Yenum, QLineEdit& Text1,
                const std::vector<std::uint8_t>& ShrinkResult, std::function<QSize()> screenSize,
                QObject* parent = nullptr);

    // Places the grid (left 550, top 85, to 20 pixels from the screen's right edge and 140 from its
    // bottom) and leaves only its header row "序号", "缩水结果".
    void InitResultGrid();
    // The grid emptied and set up again, as every page and the prediction begin.
    void resetGrid();

    void ShowFirstPage(); // counts the pages afresh
    void ShowPrevPage();
    void ShowNextPage();
    void ShowEndPage();
    void GotoPage(); // the page typed in Text1

    // The prediction in the grid: the title, the reds and the blues.
    void showPrediction(const BigPredicTexts& texts);

    int PageCur() const { return pageCur_; }
    int PageTotal() const { return pageTotal_; }

private:
    int combinations() const;
    void buildPage(int p);

    platform::ChartGrid& grid_;
    QLabel& yenum_;
    QLineEdit& text1_;
    const std::vector<std::uint8_t>& results_;
    std::function<QSize()> screenSize_;
    int pageCur_ = 0;
    int pageTotal_ = 0;
};
