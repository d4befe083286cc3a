/*
 * Stores one layout per grid in a fixed array; every access goes through index, which maps grids
 * 1..13 to slots 0..12.
 */
#include "charts/layoutstore.h"

#include <stdexcept>
#include <string>

std::size_t ChartLayoutStore::index(int grid) {
    // Grid 0 or 14 throws out_of_range instead of reaching the array.
    if (grid < 1 || grid > kGrids)
        throw std::out_of_range("no chart grid " + std::to_string(grid));
    return std::size_t(grid - 1);
}

void ChartLayoutStore::publish(int grid, ChartLayout layout) {
    layouts_[index(grid)] = std::move(layout);
}

const ChartLayout& ChartLayoutStore::layout(int grid) const {
    return layouts_[index(grid)];
}

void ChartLayoutStore::clear(int grid) {
    layouts_[index(grid)] = {};
}

void ChartLayoutStore::clearAll() {
    layouts_.fill({});
}
