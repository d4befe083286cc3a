#pragma once

#include "editor/drawrecords.h"

#include <QDialog>
#include <QString>
#include <functional>

class CIniFile;
class QLabel;
class QLineEdit;
class QPushButton;
struct HistoryStore;
struct StyleState;
namespace platform {
class BallPickGrid;
class ChartGrid;
class PictureRegistry;
} // namespace platform

// What the draw editor works on: the history in memory, the INI object of "Number.ini", the live
// styles (the list's grid lines), the pictures, and the refresh of the main window's charts that
// runs when the editor closes.
struct DrawEditorContext {
    HistoryStore& history;
    CIniFile& NumberIni;
    const StyleState& style;
    const platform::PictureRegistry& pictures;
    std::function<void()> RefreshCharts;
};

// The draw editor "手动更新历史数据": the draw list, the two pick grids, the draw-number field and
// the five commands that change "Number.ini" by hand. Every opening starts afresh; closing it, by
// "退出" or the close box, rebuilds the main window's charts.
class Updata : public QDialog {
    Q_OBJECT

public:
    // The outer size as designed, in twips.
    static constexpr int kWidthTwips = 9810;
    static constexpr int kHeightTwips = 6330;

    Updata(DrawEditorContext context, QWidget* parent = nullptr);
    ~Updata() override;

    // Rebuilds the draw list from the history in memory, scrolled to the newest draw.
    void FillDrawList();
    // Places the controls right of the list, presets Text1 and formats the pick grids.
    void LayoutEditor();
    // Formats both pick grids and writes their numbers.
    void InitPickGrids();
    // Fills SelHao from the pictures of both pick grids.
    void GetSelHao();
    // Clears both pick grids and marks the numbers SelHao records.
    void ShowSelHao();
    void MarkRedBall(int n);
    void MarkBlueBall(int n);

    // The commands of the buttons 添加, 修改, 删除最后一行, 导入 and 导出.
    void DataAdd();
    void DataModify();
    void DataDel();
    void DataIn();
    void DataOut();

    editor::SelHaoArray SelHao{};

    platform::ChartGrid& SSGrid1() const { return *SSGrid1_; }
    platform::BallPickGrid& SelRedQiuGrid() const { return *SelRedQiuGrid_; }
    platform::BallPickGrid& SelBlueQiuGrid() const { return *SelBlueQiuGrid_; }
    QLineEdit* Text1() const { return Text1_; }
    // The command buttons by name: DataIn, DataOut, DataAdd, DataModify, DataDel, CancelButton.
    QPushButton* commandButton(const QString& name) const;

    // The messages of this window.
    static const QString kUpdateNotice;
    static const QString kSaveFailed;
    static const QString kExportFailed;
    static const QString kNotHistoryFile;

public slots:
    // Unloading the window, whatever closes it: the main window's charts are rebuilt.
    void done(int result) override;

private:
    void listClick();
    // The checks Add and Modify share; the value text, or nothing after a warning.
    std::optional<QString> checkedValueText(const QString& drawNumber);
    // Writes or deletes the key of section History, then reloads the history and the list; a write
    // that fails is reported and changes nothing.
    void writeDraw(const QString& drawNumber, const std::optional<QString>& value);
    void reload();

    DrawEditorContext context_;
    platform::ChartGrid* SSGrid1_;
    QLabel* SelRedLabel_;
    platform::BallPickGrid* SelRedQiuGrid_;
    QLabel* SelBlueLabel_;
    platform::BallPickGrid* SelBlueQiuGrid_;
    QLabel* QiHaoLab_;
    QLineEdit* Text1_;
    QLabel* LiLab_;
    std::vector<QPushButton*> buttons_;
    // The file name the common dialog holds: the last one chosen in this opening.
    QString CDialogFileName_;
    bool unloaded_ = false;
};
