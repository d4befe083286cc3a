#pragma once

#include <QLabel>
#include <QLatin1String>
#include <QPushButton>
#include <type_traits>

namespace stats {

// Places `control` at a rectangle in twips (15 a pixel) measured from the top-left corner of
// `tabControl`, whatever page widget of it holds the control.
void placeInTab(QWidget* control, const QWidget* tabControl, int left, int top, int width, int height);

// A twips length in pixels.
int pixels(int twips);

// A control of the page under its object name, hidden as the window definition has it.
template <typename W>
W* named(QWidget* parent, const char* name, const QString& text = {}) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    if constexpr (std::is_same_v<W, QLabel> || std::is_same_v<W, QPushButton>)
        w->setText(text);
    w->setVisible(false);
    return w;
}

} // namespace stats
