#pragma once

#include <QIcon>
#include <QPushButton>
#include <QSize>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QButtonGroup;
class QToolButton;

// A button without caption whose face shows a colour (0x00BBGGRR).
class ColourButton : public QPushButton {
    Q_OBJECT

public:
    explicit ColourButton(QWidget* parent = nullptr);
    void setFace(std::uint32_t colour);
    std::uint32_t face() const { return face_; }

private:
    std::uint32_t face_ = 0;
};

// A toolbar of two-state picture buttons numbered 1..count, wrapped into rows as wide as the bar:
// either independent (each click presses or releases its own button) or one group in which
// pressing a button releases the one pressed before.
class ButtonBar : public QWidget {
    Q_OBJECT

public:
    struct Look {
        int count = 0;
        QSize button;          // pixels
        QSize icon;            // pixels
        bool exclusive = false;
        QString iconPath;      // with %1 for the button's number
        int firstIconNumber = 1; // the icon number of button 1
    };
    // The 60 ball pictures, a button group.
    static Look ballPictures();
    // The ten digits 0..9 (button k shows k - 1), independent buttons.
    static Look digits();

    ButtonBar(const Look& look, int widthPixels, QWidget* parent = nullptr);

    // Called after a click, with the button and its state after the click.
    void setClickHandler(std::function<void(int k, bool pressed)> handler) { onClick_ = std::move(handler); }
    // The first pressed button, 0 when none is.
    int pressedButton() const;
    void setPressed(int k, bool pressed);
    QToolButton* button(int k) const { return buttons_.at(std::size_t(k)); }
    int count() const { return int(buttons_.size()) - 1; }

private:
    QButtonGroup* group_ = nullptr;
    std::vector<QToolButton*> buttons_; // 1..count
    std::function<void(int, bool)> onClick_;
};
