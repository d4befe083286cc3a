#pragma once

#include <array>

// The ten 6 x 6 arrangements of the red numbers 1..33 that head the blocks of the six-row field
// chart. Six of them are also the panels of the row and column charts, number for number and in
// the same orientation: arrangement 1 the regular panel ("常规行列图"), 3 the inward spiral
// ("内螺旋行列图"), 4 the outward spiral ("江恩螺旋行列图"), 6 the diagonal ("斜型行列图"), 7 the
// facing panel ("遥相望行列图") and 8 the magic square ("魔方行列图").
//
// square[r][k] is the number in row r (0..5) and column k (0..5); 0 marks one of the three cells of
// a square that hold no number. Every square holds each of 1..33 exactly once.
using NumberSquare = std::array<std::array<int, 6>, 6>;

// Arrangement b (1..10) is element b - 1.
const std::array<NumberSquare, 10>& SixRowArrangements();
