#pragma once

#include <array>
#include <cstdint>

// The partition of the reds 1..33 into n = 2..11 consecutive zones that the zone charts, the zone
// conditions and the zone group-count filter share.
namespace zones {

inline constexpr int kMinZones = 2;
inline constexpr int kMaxZones = 11;

// The first red of each zone of the n-zone partition; the zone ends where the next one begins,
// the last at 33.
inline constexpr std::array<std::array<std::uint8_t, kMaxZones>, kMaxZones + 1> kZoneStarts{{
    {},
    {},
    {1, 17},
    {1, 12, 23},
    {1, 9, 17, 25},
    {1, 8, 14, 21, 27},
    {1, 7, 12, 17, 22, 28},
    {1, 6, 11, 15, 20, 24, 29},
    {1, 5, 9, 13, 17, 21, 25, 29},
    {1, 5, 9, 13, 16, 19, 22, 26, 30},
    {1, 5, 8, 11, 14, 17, 20, 23, 26, 30},
    {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31},
}};

// The zone (1..n) of red x (1..33) in the n-zone partition (n = 2..11); 0 outside those ranges.
constexpr int ZoneOf(int n, int x) {
    if (n < kMinZones || n > kMaxZones || x < 1 || x > 33)
        return 0;
    int zone = 1;
    while (zone < n && x >= kZoneStarts[std::size_t(n)][std::size_t(zone)])
        ++zone;
    return zone;
}

// First and last red of zone k (1..n) of the n-zone partition.
constexpr int ZoneFirst(int n, int k) {
    return kZoneStarts[std::size_t(n)][std::size_t(k - 1)];
}
constexpr int ZoneLast(int n, int k) {
    return k == n ? 33 : kZoneStarts[std::size_t(n)][std::size_t(k)] - 1;
}

} // namespace zones
