#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>

// A two-dimensional condition array of rows 0..Rows-1 and slots 0..Slots-1, kept in the byte order
// of "Condition.bin": by slot, and within a slot by row, so cell (r, s) is byte r + Rows * s.
// Cell (0, 0) is the master flag, cell (r, 0) the flag of row r.
template <int Rows, int Slots> struct CondGrid {
    static constexpr int kRows = Rows;
    static constexpr int kSlots = Slots;
    std::array<std::uint8_t, std::size_t(Rows* Slots)> bytes{};

    std::uint8_t& operator()(int r, int s) { return bytes[index(r, s)]; }
    std::uint8_t operator()(int r, int s) const { return bytes[index(r, s)]; }
    bool operator==(const CondGrid&) const = default;

private:
    static std::size_t index(int r, int s) {
        if (r < 0 || r >= Rows || s < 0 || s >= Slots)
            throw std::out_of_range("condition cell out of range");
        return std::size_t(r + Rows * s);
    }
};

// A view of one of the zone or remainder arrays, whose row count depends on n.
template <typename Byte> struct BasicCondGridView {
    Byte* data = nullptr;
    int rowCount = 0;
    int slotCount = 0;

    Byte& operator()(int r, int s) const {
        if (r < 0 || r >= rowCount || s < 0 || s >= slotCount)
            throw std::out_of_range("condition cell out of range");
        return data[r + rowCount * s];
    }
};
using CondGridView = BasicCondGridView<std::uint8_t>;
using ConstCondGridView = BasicCondGridView<const std::uint8_t>;

// Everything the shrink filter reads besides the combination under test; all zero at start.
// Value sets store an allowed value v as v+1 in slot v+1, number sets store red n as n in slot n,
// ranges are [enabled, min, max].
struct ConditionStore {
    std::int16_t CondFileMark = 0;
    std::int16_t RandomMode = 0;              // -1 when the random mode was selected at the last save
    std::int32_t RandomNum = 0;               // number of random picks
    std::array<std::uint8_t, 34> SelRedHao{}; // [n] = n for each picked red, [0] = 1 while any is picked

    std::array<std::uint8_t, 34> DanMaCond{}; // [0] enabled, [n] = n for each banker number
    CondGrid<33, 41> DaDeCond;                // groups 1..32: (g,n) numbers, (g,34+h) = h+1 allowed hits
    CondGrid<7, 54> DingWeiCond;              // positions 1..6: (k,n) numbers, (k,33+f) attribute f
    std::array<std::uint8_t, 8> JOCond{};     // odd counts 0..6
    std::array<std::uint8_t, 8> ZHCond{};     // prime counts 0..6
    std::array<std::uint8_t, 8> DaXiaoCond{}; // big counts 0..6
    std::array<std::uint8_t, 12> ACCond{};    // AC values 0..10
    CondGrid<6, 8> ChongHaoCond;              // row k: repeats 0..6 against the draw k back
    CondGrid<5, 7> LianHaoCond;               // rows: pairs, runs, odd steps, even steps; counts 0..5
    std::array<std::uint8_t, 3> RedHeCond{};  // range of the red sum
    std::array<std::uint8_t, 3> ShouWeiBianJuCond{}; // range of last minus first
    std::array<std::uint8_t, 3> ShouWeiHeCond{};     // range of first plus last
    CondGrid<9, 3> LinWeiCond; // rows: gaps 1-2..5-6, 6-1, smallest, largest; (k,1) min, (k,2) max
    std::array<std::uint8_t, 3> SanDuCond{};  // range of the dispersion
    std::array<std::uint8_t, 3> PianDuCond{}; // range of the skew
    CondGrid<4, 8> FenQuCond3;                // row k = zone k; counts 0..6
    CondGrid<5, 8> FenQuCond4;
    CondGrid<6, 8> FenQuCond5;
    CondGrid<7, 8> FenQuCond6;
    CondGrid<8, 8> FenQuCond7;
    CondGrid<9, 8> FenQuCond8;
    CondGrid<10, 8> FenQuCond9;
    CondGrid<11, 8> FenQuCond10;
    CondGrid<12, 8> FenQuCond11;
    CondGrid<4, 8> YuShuCond3; // row k = remainder k-1; counts 0..6
    CondGrid<5, 8> YuShuCond4;
    CondGrid<6, 8> YuShuCond5;
    CondGrid<7, 8> YuShuCond6;
    CondGrid<8, 8> YuShuCond7;
    CondGrid<9, 8> YuShuCond8;
    CondGrid<10, 8> YuShuCond9;
    CondGrid<11, 8> YuShuCond10;
    CondGrid<12, 8> YuShuCond11;
    CondGrid<9, 8> WeiShuCond;                      // rows 1..8 of tail counts 0..6
    std::array<std::uint8_t, 3> WeiShuHeCond{};     // range of the tail sum
    std::array<std::uint8_t, 11> WeiShuKuaDuCond{}; // tail spans 0..9
    CondGrid<7, 11> WeiShuZhenFuCond;               // positions 1..6: tail amplitudes 0..9
    std::array<std::uint8_t, 3> ZhenFuHeCond{};     // range of the amplitude sum

    std::int16_t YuShuGroupOn = 0; // -1: the remainder group-count tests run
    std::int16_t FenQuGroupOn = 0; // -1: the zone group-count tests run
    std::uint8_t RongCuoNum = 0;   // tolerance 0..20

    // The zone array (FenQuCond3..11) or remainder array (YuShuCond3..11) for n = 3..11.
    CondGridView FenQuCond(int n);
    CondGridView YuShuCond(int n);
    ConstCondGridView FenQuCond(int n) const;
    ConstCondGridView YuShuCond(int n) const;

    bool operator==(const ConditionStore&) const = default;
};

inline constexpr int kConditionFileSize = 3291;

// The store as the 3,291 bytes of "Condition.bin", little-endian, at the fixed offsets.
QByteArray conditionFileBytes(const ConditionStore& store);

// Reads a whole "Condition.bin" image into the store. A file that is not exactly 3,291 bytes long
// or lacks the file mark is refused and the store is left as it was; the tolerance is clamped to
// 0..20. Returns whether the bytes were taken.
bool readConditionFileBytes(ConditionStore& store, const QByteArray& bytes);

// What became of a "Condition.bin": read, missing (the first run), or there but refused.
enum class ConditionFileState { Loaded, Missing, Damaged };

// Reads "Condition.bin" at `path` into the store; a missing or refused file leaves it unchanged.
// A file that is there but cannot be opened counts as damaged.
ConditionFileState LoadCondition(ConditionStore& store, const QString& path);

// Sets the file mark and the mode (`randomSelected`: the random mode is selected on the page) and
// writes the whole store to `path` atomically. A file at `path` that is not a condition file holds
// conditions the user set, so it is first kept beside it (damagedConditionFilePath); when it cannot
// be kept, nothing is written. Returns whether the file was written.
bool SaveCondition(ConditionStore& store, const QString& path, bool randomSelected);

// Where a damaged "Condition.bin" is kept: "Condition.bin.bad" beside it.
QString damagedConditionFilePath(const QString& path);

// The warning at start-up when "Condition.bin" is refused.
inline const QString kDamagedConditionTitle = QStringLiteral("岑舟双色球");
inline const QString kDamagedConditionText =
    QStringLiteral("缩水条件文件 Condition.bin 已损坏，未能读取，本次使用默认缩水条件。"
                   "损坏的文件将保留为 Condition.bin.bad。");

// The path of "Condition.bin" under the program folder.
QString conditionFilePath(const QString& programFolder);
