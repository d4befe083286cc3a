#pragma once

#include "platform/pictures.h"
#include "settings/dialogparts.h"
#include "settings/settingscontext.h"

#include <QDialog>

class ColourButton;
class ButtonBar;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
struct StyleSettings;
namespace platform {
class ChartGrid;
}

// 界面自定义: colours, trend-line width, grid lines, omission counts and mark pictures of the trend
// and distribution charts. Every edit goes at once into the working copy PendingStyle and shows in
// the two previews; 确定 saves all fourteen settings in one write, makes them live, reloads the main
// window's mark pictures and rebuilds the chart on screen. 取消 and the close box put the working
// copy back to the live settings.
class StyleCustom : public QDialog {
    Q_OBJECT

public:
    explicit StyleCustom(SettingsContext context, QWidget* parent = nullptr);
    ~StyleCustom() override;

    QTabWidget* GraphTab;
    // 走势图
    ColourButton* Sbackcolor;
    ColourButton* Sfontcolor;
    ColourButton* Slinecolor;
    QRadioButton* Option1; // 粗
    QRadioButton* Option2; // 细
    QRadioButton* Option3; // 无
    QCheckBox* Check3;
    QCheckBox* Check4;
    QLabel* StyleGreen;
    ButtonBar* PicToolbar;
    QGroupBox* Frame1;
    platform::ChartGrid* ZSTGrid;
    // 分布图
    ButtonBar* Toolbar1;
    QWidget* Picture1;
    QRadioButton* OptionRed;
    QRadioButton* OptionBlue;
    QLabel* StyleRed;
    QLabel* StyleBlue;
    ColourButton* Fbackcolor;
    ColourButton* Fpasscolor;
    ColourButton* Ffontcolor;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QGroupBox* Frame2;
    platform::ChartGrid* FBTGrid;

    QPushButton* OKButton;
    QPushButton* CancelButton;

    // DlgStyleCustom: the picture pickers of the two bars and the two preview builds.
    void PickZstPicture();
    void PickFbtPicture();
    void DrawZstPreview();
    void DrawFbtPreview();

    // The pictures of StyleGreen, StyleRed and StyleBlue as PicGreen, PicRed and PicBlue, which the
    // preview grids show.
    const platform::PictureRegistry& previewPictures() const { return previewPictures_; }

public slots:
    void reject() override;

private:
    enum class Preview { RebuildZst, RepaintZst, RebuildFbt };
    struct ColourField;
    static const ColourField kColourFields[6];

    StyleSettings& pending();
    void load();
    void pickColour(const ColourField& field);
    void afterEdit(Preview preview);
    void setLineWidth(std::uint8_t width);
    // Loads the picture of a stored path into a picture box; a file that cannot be read, or lies
    // outside the program's "Pic" folder, leaves the box as it was.
    void loadBoxPicture(platform::PictureId id, const QString& storedPath);
    void showBoxPicture(platform::PictureId id);
    void save();

    SettingsContext context_;
    settingsui::TabPages pages_;
    platform::PictureRegistry previewPictures_;
};

// The menu command: opens 界面自定义 modally and returns when it has closed.
void showStyleCustom(const SettingsContext& context, QWidget* parent);
