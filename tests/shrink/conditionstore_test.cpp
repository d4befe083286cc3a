/*
 * Tests the fixed-size binary condition file that conditionFileBytes writes and
 * readConditionFileBytes parses. Each ConditionStore field must sit at a fixed offset, with
 * multi-byte values little-endian and grids laid out row-fastest, so cell (row, slot) lies at base
 * + row + rows * slot. Saving and loading must restore the store, and files of the wrong size or
 * mark are reported as damaged and leave the store as it was. Saving over such a file first keeps
 * it in a side copy, and an injected atomic-write failure leaves the file on disk untouched.
 * FileImage rebuilds the expected images of the cleared and recommended sets from offsets alone.
 */
#include "platform/atomicfile.h"
#include "shrink/conditionsets.h"
#include "shrink/conditionstore.h"
#include "support/fixtures.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Every field of the store filled with bytes that differ from field to field.
ConditionStore randomStore(quint32 seed) {
    // The same seed always yields the same bytes, so every store built here is reproducible.
    QRandomGenerator random(seed);
    ConditionStore s;
    // Random bytes for the whole image are parsed rather than assigned field by field, so every
    // field, grids and 16- and 32-bit values included, gets a value without being named.
    QByteArray bytes(kConditionFileSize, '\0');
    for (char& b : bytes)
        b = char(random.bounded(256));
    // Bytes 0 and 1 are the 16-bit little-endian mark, which must read 1 for the parse to be
    // accepted.
    bytes[0] = 1;
    bytes[1] = 0;
    readConditionFileBytes(s, bytes);
    return s;
}

TEST(ConditionFile, FieldsLieAtTheirOffsetsLittleEndian) {
    // A case names a field, sets only that field on a default store, and gives the offset and
    // exact bytes it must occupy in the image.
    struct Case {
        const char* field;
        std::function<void(ConditionStore&)> set;
        int offset;
        QByteArray bytes;
    };
    // Grid cells follow base + row + rows * slot: DaDeCond has 33 rows, so (1,1) lands at 76 + 1 +
    // 33 = 110, and (32,40) at 1428 is the byte just before DingWeiCond at 1429. Each FenQuCond(n)
    // and YuShuCond(n) block has n + 1 rows of 8 slots, so block 3 spans the 32 bytes 1968 to
    // 1999.
    const Case cases[] = {
        {"CondFileMark", [](ConditionStore&) {}, 0, QByteArray("\x01\x00", 2)},
        {"RandomMode", [](ConditionStore& s) { s.RandomMode = -1; }, 2, "\xFF\xFF"},
        {"RandomNum", [](ConditionStore& s) { s.RandomNum = 0x01020304; }, 4, "\x04\x03\x02\x01"},
        {"SelRedHao[33]", [](ConditionStore& s) { s.SelRedHao[33] = 33; }, 8 + 33, "\x21"},
        {"DanMaCond[0]", [](ConditionStore& s) { s.DanMaCond[0] = 1; }, 42, "\x01"},
        {"DaDeCond(0,0)", [](ConditionStore& s) { s.DaDeCond(0, 0) = 1; }, 76, "\x01"},
        {"DaDeCond(1,0)", [](ConditionStore& s) { s.DaDeCond(1, 0) = 2; }, 77, "\x02"},
        {"DaDeCond(1,1)", [](ConditionStore& s) { s.DaDeCond(1, 1) = 1; }, 110, "\x01"},
        {"DaDeCond(32,40)", [](ConditionStore& s) { s.DaDeCond(32, 40) = 7; }, 76 + 32 + 33 * 40, "\x07"},
        {"DingWeiCond(6,53)", [](ConditionStore& s) { s.DingWeiCond(6, 53) = 1; }, 1429 + 6 + 7 * 53, "\x01"},
        {"JOCond[7]", [](ConditionStore& s) { s.JOCond[7] = 7; }, 1807 + 7, "\x07"},
        {"ZHCond[0]", [](ConditionStore& s) { s.ZHCond[0] = 1; }, 1815, "\x01"},
        {"DaXiaoCond[0]", [](ConditionStore& s) { s.DaXiaoCond[0] = 1; }, 1823, "\x01"},
        {"ACCond[11]", [](ConditionStore& s) { s.ACCond[11] = 11; }, 1831 + 11, "\x0B"},
        {"ChongHaoCond(5,7)", [](ConditionStore& s) { s.ChongHaoCond(5, 7) = 7; }, 1843 + 5 + 6 * 7, "\x07"},
        {"LianHaoCond(4,6)", [](ConditionStore& s) { s.LianHaoCond(4, 6) = 6; }, 1891 + 4 + 5 * 6, "\x06"},
        {"RedHeCond",
         [](ConditionStore& s) {
             // Three-byte range fields hold flag, low and high in that order; 55 and 149 appear as
             // 0x37 and 0x95.
             s.RedHeCond = {1, 55, 149};
         },
         1926, "\x01\x37\x95"},
        {"ShouWeiBianJuCond", [](ConditionStore& s) { s.ShouWeiBianJuCond[2] = 32; }, 1929 + 2, "\x20"},
        {"ShouWeiHeCond", [](ConditionStore& s) { s.ShouWeiHeCond[0] = 1; }, 1932, "\x01"},
        {"LinWeiCond(8,2)", [](ConditionStore& s) { s.LinWeiCond(8, 2) = 20; }, 1935 + 8 + 9 * 2, "\x14"},
        {"SanDuCond", [](ConditionStore& s) { s.SanDuCond[0] = 1; }, 1962, "\x01"},
        {"PianDuCond", [](ConditionStore& s) { s.PianDuCond[0] = 1; }, 1965, "\x01"},
        {"FenQuCond3", [](ConditionStore& s) { s.FenQuCond3(0, 0) = 1; }, 1968, "\x01"},
        {"FenQuCond4", [](ConditionStore& s) { s.FenQuCond4(0, 0) = 1; }, 2000, "\x01"},
        {"FenQuCond5", [](ConditionStore& s) { s.FenQuCond5(0, 0) = 1; }, 2040, "\x01"},
        {"FenQuCond6", [](ConditionStore& s) { s.FenQuCond6(0, 0) = 1; }, 2088, "\x01"},
        {"FenQuCond7", [](ConditionStore& s) { s.FenQuCond7(0, 0) = 1; }, 2144, "\x01"},
        {"FenQuCond8", [](ConditionStore& s) { s.FenQuCond8(0, 0) = 1; }, 2208, "\x01"},
        {"FenQuCond9", [](ConditionStore& s) { s.FenQuCond9(0, 0) = 1; }, 2280, "\x01"},
        {"FenQuCond10", [](ConditionStore& s) { s.FenQuCond10(0, 0) = 1; }, 2360, "\x01"},
        {"FenQuCond11(11,7)", [](ConditionStore& s) { s.FenQuCond(11)(11, 7) = 7; }, 2448 + 11 + 12 * 7,
         "\x07"},
        {"YuShuCond3", [](ConditionStore& s) { s.YuShuCond3(0, 0) = 1; }, 2544, "\x01"},
        {"YuShuCond4", [](ConditionStore& s) { s.YuShuCond4(0, 0) = 1; }, 2576, "\x01"},
        {"YuShuCond5", [](ConditionStore& s) { s.YuShuCond5(0, 0) = 1; }, 2616, "\x01"},
        {"YuShuCond6", [](ConditionStore& s) { s.YuShuCond6(0, 0) = 1; }, 2664, "\x01"},
        {"YuShuCond7", [](ConditionStore& s) { s.YuShuCond7(0, 0) = 1; }, 2720, "\x01"},
        {"YuShuCond8", [](ConditionStore& s) { s.YuShuCond8(0, 0) = 1; }, 2784, "\x01"},
        {"YuShuCond9", [](ConditionStore& s) { s.YuShuCond9(0, 0) = 1; }, 2856, "\x01"},
        {"YuShuCond10", [](ConditionStore& s) { s.YuShuCond10(0, 0) = 1; }, 2936, "\x01"},
        {"YuShuCond11", [](ConditionStore& s) { s.YuShuCond(11)(0, 0) = 1; }, 3024, "\x01"},
        {"WeiShuCond(8,7)", [](ConditionStore& s) { s.WeiShuCond(8, 7) = 7; }, 3120 + 8 + 9 * 7, "\x07"},
        {"WeiShuHeCond", [](ConditionStore& s) { s.WeiShuHeCond[0] = 1; }, 3192, "\x01"},
        {"WeiShuKuaDuCond[10]", [](ConditionStore& s) { s.WeiShuKuaDuCond[10] = 10; }, 3195 + 10, "\x0A"},
        {"WeiShuZhenFuCond(6,10)", [](ConditionStore& s) { s.WeiShuZhenFuCond(6, 10) = 10; },
         3206 + 6 + 7 * 10, "\x0A"},
        {"ZhenFuHeCond", [](ConditionStore& s) { s.ZhenFuHeCond[2] = 33; }, 3283 + 2, "\x21"},
        {"YuShuGroupOn", [](ConditionStore& s) { s.YuShuGroupOn = -1; }, 3286, "\xFF\xFF"},
        {"FenQuGroupOn", [](ConditionStore& s) { s.FenQuGroupOn = -1; }, 3288, "\xFF\xFF"},
        {"RongCuoNum", [](ConditionStore& s) { s.RongCuoNum = 20; }, 3290, "\x14"},
    };
    for (const Case& c : cases) {
        ConditionStore store;
        // The mark makes the image a valid file; byte 0 is cleared again before the zero count
        // below.
        store.CondFileMark = 1;
        c.set(store);
        const QByteArray file = conditionFileBytes(store);
        ASSERT_EQ(file.size(), kConditionFileSize);
        // Hex strings make a failing comparison print the bytes readably.
        EXPECT_EQ(file.mid(c.offset, c.bytes.size()).toHex(), c.bytes.toHex()) << c.field;
        // Nothing but the field and the mark is set.
        QByteArray rest = file;
        // With the expected bytes and the mark zeroed, the whole image must be zero, so a setter
        // that writes elsewhere, or any default field that is nonzero, fails here.
        rest.replace(c.offset, c.bytes.size(), QByteArray(c.bytes.size(), '\0'));
        rest[0] = 0;
        EXPECT_EQ(rest.count('\0'), kConditionFileSize) << c.field;
    }
}

TEST(ConditionFile, SaveThenLoadIsTheIdentity) {
    fixtures::TempFolder dir;
    for (quint32 seed : {1u, 2u, 3u}) {
        // Three seeds, each saved in both random modes, put different byte patterns in every
        // field.
        ConditionStore saved = randomStore(seed);
        for (bool random : {true, false}) {
            // SaveCondition writes into the store it is given, setting the mark to 1 and
            // RandomMode to -1 or 0 from the flag, so the loaded copy is compared with the store
            // as it stands after the save.
            ASSERT_TRUE(SaveCondition(saved, dir.path("Condition.bin"), random));
            EXPECT_EQ(saved.CondFileMark, 1);
            EXPECT_EQ(saved.RandomMode, random ? -1 : 0);
            EXPECT_EQ(dir.read("Condition.bin").size(), kConditionFileSize);
            ConditionStore loaded;
            LoadCondition(loaded, dir.path("Condition.bin"));
            EXPECT_EQ(loaded, saved) << seed;
        }
    }
}

TEST(ConditionFile, DamagedFilesAreRefusedAndLeaveTheStore) {
    const QByteArray good = conditionFileBytes(randomStore(9));
    QByteArray noMark = good;
    noMark[0] = 0;
    QByteArray wrongMark = good;
    wrongMark[1] = 1;
    // The cases cover one byte short, one byte long, a zero mark, a mark of 257 (byte 1 set, read
    // little-endian as 0x0101) and short text; only the exact size with mark 1 is accepted.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},  {"short", good.left(kConditionFileSize - 1)},
        {"long", good + '\0'},    {"noMark", noMark},
        {"markOf257", wrongMark}, {"text", QByteArray("\r\n")},
    };
    fixtures::TempFolder dir;
    for (const auto& [name, bytes] : cases) {
        // A non-default store shows whether a refused read writes any field.
        ConditionStore store = randomStore(4);
        const ConditionStore before = store;
        EXPECT_FALSE(readConditionFileBytes(store, bytes)) << name;
        // The same bytes also go through a file, so LoadCondition must refuse them as
        // readConditionFileBytes does.
        EXPECT_EQ(LoadCondition(store, dir.write("Condition.bin", bytes)), ConditionFileState::Damaged) << name;
        EXPECT_EQ(store, before) << name;
    }
    ConditionStore store;
    // A missing file is its own state, distinct from Damaged, and leaves the default store
    // untouched.
    EXPECT_EQ(LoadCondition(store, dir.path("missing.bin")), ConditionFileState::Missing);
    EXPECT_EQ(store, ConditionStore());
    // The good image loads from the same folder, so the refusals above come from the damage alone.
    EXPECT_EQ(LoadCondition(store, dir.write("Condition.bin", good)), ConditionFileState::Loaded);
}

// A file that is not a condition file may hold what the user set: saving keeps it beside first.
TEST(ConditionFile, SavingOverADamagedFileKeepsItBeside) {
    const QByteArray good = conditionFileBytes(randomStore(10));
    QByteArray noMark = good;
    noMark[0] = 0;
    const std::pair<const char*, QByteArray> damaged[] = {
        {"3290Bytes", good.left(kConditionFileSize - 1)}, {"3292Bytes", good + '\x01'}, {"noMark", noMark}};
    const ConditionStore store = randomStore(11);
    for (const auto& [name, bytes] : damaged) {
        // A fresh folder per case keeps one case's side copy from being seen by the next.
        fixtures::TempFolder dir;
        const QString path = dir.write("Condition.bin", bytes);
        {
            // While this object lives, atomic writes fail; the save must then return false and
            // leave the damaged bytes in place.
            platform::AtomicWriteFailure failure;
            ConditionStore saved = store;
            EXPECT_FALSE(SaveCondition(saved, path, false)) << name << ": the copy failed, so nothing is written";
        }
        EXPECT_EQ(dir.read("Condition.bin"), bytes) << name;
        ConditionStore saved = store;
        ASSERT_TRUE(SaveCondition(saved, path, false)) << name;
        // After a successful save the old bytes sit beside the file under the .bad suffix and the
        // file holds the new image.
        EXPECT_EQ(dir.read("Condition.bin.bad"), bytes) << name;
        EXPECT_EQ(dir.read("Condition.bin"), conditionFileBytes(saved)) << name;
    }
    fixtures::TempFolder dir;
    const QString path = dir.write("Condition.bin", good);
    ConditionStore saved = store;
    ASSERT_TRUE(SaveCondition(saved, path, false));
    // A valid file has nothing worth keeping, so no side copy is made.
    EXPECT_FALSE(QFile::exists(damagedConditionFilePath(path))) << "a good file is simply replaced";
}

TEST(ConditionFile, ToleranceIsClampedTo20) {
    // Tolerance byte 3290 reads as at most 20: 0 and 20 pass through, while 21 and 255 both become
    // 20.
    for (const auto& [stored, loaded] : {std::pair{0, 0}, {20, 20}, {21, 20}, {255, 20}}) {
        // A default store's image with the mark set is a valid file whose only other set byte is
        // the tolerance.
        QByteArray bytes = conditionFileBytes(ConditionStore{});
        bytes[0] = 1;
        bytes[3290] = char(stored);
        ConditionStore store;
        ASSERT_TRUE(readConditionFileBytes(store, bytes));
        EXPECT_EQ(store.RongCuoNum, loaded) << stored;
    }
}

TEST(ConditionFile, FailedSaveLeavesTheOldFile) {
    fixtures::TempFolder dir;
    ConditionStore store = randomStore(5);
    ASSERT_TRUE(SaveCondition(store, dir.path("Condition.bin"), false));
    const QByteArray before = dir.read("Condition.bin");
    // The change means the failed save would have written different bytes, so an unchanged file
    // shows nothing was written.
    store.RongCuoNum = 7;
    {
        platform::AtomicWriteFailure failure;
        EXPECT_FALSE(SaveCondition(store, dir.path("Condition.bin"), false));
    }
    EXPECT_EQ(dir.read("Condition.bin"), before);
    // A path into a folder that does not exist makes the save fail; the folder is not created.
    EXPECT_FALSE(SaveCondition(store, dir.path("missing/Condition.bin"), false));
}

TEST(ConditionFile, PathLiesUnderResources) {
    EXPECT_EQ(conditionFilePath("/opt/ssq"), QStringLiteral("/opt/ssq/Resources/Condition.bin"));
    // The root case shows the join does not double the separator.
    EXPECT_EQ(conditionFilePath("/"), QStringLiteral("/Resources/Condition.bin"));
}

// The expected file of a set, built from the offsets alone.
class FileImage {
public:
    // Every image starts as the minimal valid file: mark 1 and RandomNum 100, whose low byte is
    // byte 4 while bytes 5 to 7 stay zero.
    FileImage() : bytes_(kConditionFileSize, '\0') {
        bytes_[0] = 1;   // CondFileMark
        bytes_[4] = 100; // RandomNum 100
    }
    void set(int offset, int value) { bytes_[offset] = char(value); }
    // A value set: flag at offset, then value v stored as v + 1 in slot v + 1, so v = 0 still
    // differs from an empty slot; values(1807, 1, 5) writes 2 to 6 into 1809 to 1813.
    void values(int offset, int lo, int hi) {
        set(offset, 1);
        for (int v = lo; v <= hi; ++v)
            set(offset + v + 1, v + 1);
    }
    // A range: flag, low and high in the three bytes from offset.
    void range(int offset, int lo, int hi) {
        set(offset, 1);
        set(offset + 1, lo);
        set(offset + 2, hi);
    }
    // Row k of a grid of `rows` rows at `offset`: flags on, values lo..hi in slots lo+1..hi+1.
    void rowValues(int offset, int rows, int k, int lo, int hi) {
        set(offset, 1);
        set(offset + k, 1);
        // Slot s of row k lies at offset + k + rows * s; rowValues(1843, 6, 1, 0, 3) sets 1843 and
        // 1844 to 1, then 1850, 1856, 1862 and 1868 to 1 to 4.
        for (int v = lo; v <= hi; ++v)
            set(offset + k + rows * (v + 1), v + 1);
    }
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

TEST(ConditionSets, ClearedSetSavesAsAllZero) {
    ConditionStore store = randomStore(6);
    store.RandomNum = 100;
    // ClearAllCondition keeps RandomNum but must zero every other saved field, so the file equals
    // the bare FileImage.
    ClearAllCondition(store);
    EXPECT_EQ(store.RandomNum, 100) << "the pick count is the page's business";
    fixtures::TempFolder dir;
    ASSERT_TRUE(SaveCondition(store, dir.path("c.bin"), false));
    EXPECT_EQ(dir.read("c.bin").toHex(), FileImage().bytes().toHex());
}

TEST(ConditionSets, RecommendedSetSavesItsFixedBytes) {
    FileImage f;
    // All 33 reds are selected, each stored at its own index after the flag.
    f.set(8, 1);
    for (int n = 1; n <= 33; ++n)
        f.set(8 + n, n);
    // Inclusive red ranges for positions 1 to 6; DingWeiCond slots index reds directly, so red n
    // goes in slot n with value n, not in the v + 1 scheme of value sets.
    const int positions[6][2] = {{1, 14}, {2, 20}, {5, 25}, {7, 29}, {14, 32}, {18, 33}};
    f.set(1429, 1);
    for (int k = 1; k <= 6; ++k) {
        f.set(1429 + k, 1);
        for (int n = positions[k - 1][0]; n <= positions[k - 1][1]; ++n)
            f.set(1429 + k + 7 * n, n);
    }
    // Value sets for JOCond, ZHCond, DaXiaoCond and ACCond.
    f.values(1807, 1, 5);
    f.values(1815, 0, 4);
    f.values(1823, 1, 5);
    f.values(1831, 4, 10);
    // ChongHaoCond rows 1 to 5 allow 0 to 3; LianHaoCond row 1 allows 0 to 3 and rows 2 to 4 allow
    // 0 to 2.
    for (int k = 1; k <= 5; ++k)
        f.rowValues(1843, 6, k, 0, 3);
    f.rowValues(1891, 5, 1, 0, 3);
    for (int k = 2; k <= 4; ++k)
        f.rowValues(1891, 5, k, 0, 2);
    f.range(1926, 55, 149);
    f.range(1929, 12, 32);
    f.range(1932, 18, 45);
    // Low and high for LinWeiCond rows 1 to 8, held in slots 1 and 2 of each nine-row grid, at
    // offsets k + 9 and k + 18.
    const int gaps[8][2] = {{1, 15}, {1, 15}, {1, 15}, {1, 15}, {1, 15}, {1, 21}, {1, 4}, {4, 20}};
    f.set(1935, 1);
    for (int k = 1; k <= 8; ++k) {
        f.set(1935 + k, 1);
        f.set(1935 + k + 9, gaps[k - 1][0]);
        f.set(1935 + k + 18, gaps[k - 1][1]);
    }
    f.range(1962, 2, 16);
    f.range(1965, 2, 14);
    // Zones then remainders, n = 3..11: offset and the highest count allowed in each row.
    const int zoneOffsets[9] = {1968, 2000, 2040, 2088, 2144, 2208, 2280, 2360, 2448};
    const int remainderOffsets[9] = {2544, 2576, 2616, 2664, 2720, 2784, 2856, 2936, 3024};
    // Only n = 3 to 10 are filled, so the FenQuCond(11) and YuShuCond(11) blocks at 2448 and 3024
    // stay zero.
    for (int n = 3; n <= 10; ++n) {
        for (int k = 1; k <= n; ++k) {
            int zoneHigh = n <= 5 ? 4 : 3;
            int remainderHigh = n <= 5 ? 4 : 3;
            // For n = 6 the two kinds differ by row: zones allow up to 4 in rows 1, 5 and 6,
            // remainders in rows 2 to 4.
            if (n == 6) {
                zoneHigh = (k == 1 || k >= 5) ? 4 : 3;
                remainderHigh = (k >= 2 && k <= 4) ? 4 : 3;
            }
            // The grid for n has n + 1 rows, row 0 holding only the master flag.
            f.rowValues(zoneOffsets[n - 3], n + 1, k, 0, zoneHigh);
            f.rowValues(remainderOffsets[n - 3], n + 1, k, 0, remainderHigh);
        }
    }
    // WeiShuCond rows 1 to 8 with their ranges; -1 leaves row 2 off, so its flag stays zero while
    // the master flag is set.
    const int tailRows[8][2] = {{4, 6}, {-1, -1}, {1, 6}, {1, 5}, {0, 2}, {0, 5}, {0, 4}, {0, 4}};
    for (int k = 1; k <= 8; ++k)
        if (tailRows[k - 1][0] >= 0)
            f.rowValues(3120, 9, k, tailRows[k - 1][0], tailRows[k - 1][1]);
    f.range(3192, 13, 39);
    f.values(3195, 4, 9);
    // WeiShuZhenFuCond rows 1 to 6: row 1 up to 7, the others up to 8.
    for (int k = 1; k <= 6; ++k)
        f.rowValues(3206, 7, k, 0, k == 1 ? 7 : 8);
    f.range(3283, 7, 33);
    // Both 16-bit group switches are -1, stored as 0xFF 0xFF; the tolerance byte after them stays
    // zero.
    f.set(3286, 0xFF);
    f.set(3287, 0xFF);
    f.set(3288, 0xFF);
    f.set(3289, 0xFF);

    // Starting from random bytes shows the recommended set overwrites every field, RandomNum
    // included, since the image expects 100.
    ConditionStore store = randomStore(7);
    LoadRecommendCondition(store);
    // Applying the set a second time must change nothing.
    ConditionStore twice = store;
    LoadRecommendCondition(twice);
    EXPECT_EQ(twice, store);
    fixtures::TempFolder dir;
    ASSERT_TRUE(SaveCondition(store, dir.path("c.bin"), false));
    const QByteArray saved = dir.read("c.bin");
    ASSERT_EQ(saved.size(), kConditionFileSize);
    // Comparing byte by byte makes a failure name the first wrong offset.
    for (int i = 0; i < kConditionFileSize; ++i)
        ASSERT_EQ(quint8(saved[i]), quint8(f.bytes()[i])) << "offset " << i;
}

} // namespace
