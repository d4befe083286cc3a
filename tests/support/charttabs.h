#pragma once

#include "app/chartarea.h"
#include "history/history.h"
#include "platform/chartgrid.h"

#include <QTabWidget>
#include <algorithm>
#include <vector>

namespace fixtures {

// `n` draws whose reds and blues move from draw to draw, oldest first, the reds ascending: every
// ball column of a chart is marked somewhere in a few dozen draws.
inline std::vector<DrawRow> generatedDraws(int n) {
    std::vector<DrawRow> draws;
    for (int i = 0; i < n; ++i) {
        DrawRow d{};
        for (int k = 0; k < 6; ++k)
            d[std::size_t(k)] = std::int16_t((i * 7 + k * 5) % 33 + 1);
        std::sort(d.begin(), d.begin() + 6);
        d[6] = std::int16_t(i % 16 + 1);
        draws.push_back(d);
    }
    return draws;
}

// Tab `tab` (from 0) of family button `button` as the user reaches it, the button and then the tab,
// and shown; its grid.
inline platform::ChartGrid& showChart(ChartArea& area, int button, int tab) {
    area.ButtonClick(button);
    area.tabControl(button)->setCurrentIndex(tab);
    area.ShowTab(button);
    return area.SSGrid(tab + 1);
}

} // namespace fixtures
