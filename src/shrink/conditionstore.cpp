#include "shrink/conditionstore.h"

#include "platform/atomicfile.h"
#include "platform/paths.h"

#include <QFile>
#include <algorithm>
#include <bit>
#include <span>

namespace {

// Calls `field` with every field of the file in file order: a scalar as its little-endian bytes
// (through a span of the member's own bytes) or an array as its block of bytes.
template <typename Store, typename Field> void forEachField(Store& s, Field&& field) {
    using Byte = std::conditional_t<std::is_const_v<Store>, const std::uint8_t, std::uint8_t>;
    auto scalar = [&](auto& member) {
        field(std::span(reinterpret_cast<Byte*>(&member), sizeof member), true);
    };
    auto block = [&](auto& bytes) { field(std::span(bytes.data(), bytes.size()), false); };
    scalar(s.CondFileMark);
    scalar(s.RandomMode);
    scalar(s.RandomNum);
    block(s.SelRedHao);
    block(s.DanMaCond);
    block(s.DaDeCond.bytes);
    block(s.DingWeiCond.bytes);
    block(s.JOCond);
    block(s.ZHCond);
    block(s.DaXiaoCond);
    block(s.ACCond);
    block(s.ChongHaoCond.bytes);
    block(s.LianHaoCond.bytes);
    block(s.RedHeCond);
    block(s.ShouWeiBianJuCond);
    block(s.ShouWeiHeCond);
    block(s.LinWeiCond.bytes);
    block(s.SanDuCond);
    block(s.PianDuCond);
    // The zone arrays for 3..11 zones, then the remainder arrays for the divisors 3..11.
    for (int n = 3; n <= 11; ++n) {
        const auto zone = s.FenQuCond(n);
        field(std::span(zone.data, std::size_t(zone.rowCount * zone.slotCount)), false);
    }
    for (int n = 3; n <= 11; ++n) {
        const auto remainder = s.YuShuCond(n);
        field(std::span(remainder.data, std::size_t(remainder.rowCount * remainder.slotCount)), false);
    }
    block(s.WeiShuCond.bytes);
    block(s.WeiShuHeCond);
    block(s.WeiShuKuaDuCond);
    block(s.WeiShuZhenFuCond.bytes);
    block(s.ZhenFuHeCond);
    scalar(s.YuShuGroupOn);
    scalar(s.FenQuGroupOn);
    scalar(s.RongCuoNum);
}

// The scalars are stored little-endian whatever the machine's own order.
template <typename Bytes> void toLittleEndian(Bytes bytes) {
    if constexpr (std::endian::native == std::endian::big)
        std::reverse(bytes.begin(), bytes.end());
}

// The zone (`zone`) or remainder array for n = 3..11, as a view of the store's own bytes.
template <typename View, typename Store> View countCondition(Store& s, int n, bool zone) {
    auto view = [](auto& grid) { return View{grid.bytes.data(), grid.kRows, grid.kSlots}; };
    switch (n) {
    case 3:
        return zone ? view(s.FenQuCond3) : view(s.YuShuCond3);
    case 4:
        return zone ? view(s.FenQuCond4) : view(s.YuShuCond4);
    case 5:
        return zone ? view(s.FenQuCond5) : view(s.YuShuCond5);
    case 6:
        return zone ? view(s.FenQuCond6) : view(s.YuShuCond6);
    case 7:
        return zone ? view(s.FenQuCond7) : view(s.YuShuCond7);
    case 8:
        return zone ? view(s.FenQuCond8) : view(s.YuShuCond8);
    case 9:
        return zone ? view(s.FenQuCond9) : view(s.YuShuCond9);
    case 10:
        return zone ? view(s.FenQuCond10) : view(s.YuShuCond10);
    case 11:
        return zone ? view(s.FenQuCond11) : view(s.YuShuCond11);
    default:
        throw std::out_of_range("no count condition for this n");
    }
}

} // namespace

CondGridView ConditionStore::FenQuCond(int n) {
    return countCondition<CondGridView>(*this, n, true);
}
CondGridView ConditionStore::YuShuCond(int n) {
    return countCondition<CondGridView>(*this, n, false);
}
ConstCondGridView ConditionStore::FenQuCond(int n) const {
    return countCondition<ConstCondGridView>(*this, n, true);
}
ConstCondGridView ConditionStore::YuShuCond(int n) const {
    return countCondition<ConstCondGridView>(*this, n, false);
}

QByteArray conditionFileBytes(const ConditionStore& store) {
    QByteArray out;
    out.reserve(kConditionFileSize);
    forEachField(store, [&](std::span<const std::uint8_t> bytes, bool isScalar) {
        QByteArray part(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        if (isScalar)
            toLittleEndian(std::span(reinterpret_cast<std::uint8_t*>(part.data()), bytes.size()));
        out += part;
    });
    return out;
}

bool readConditionFileBytes(ConditionStore& store, const QByteArray& bytes) {
    if (bytes.size() != kConditionFileSize || bytes[0] != 1 || bytes[1] != 0)
        return false;
    ConditionStore loaded;
    qsizetype at = 0;
    forEachField(loaded, [&](std::span<std::uint8_t> field, bool isScalar) {
        std::copy_n(bytes.constData() + at, field.size(), reinterpret_cast<char*>(field.data()));
        if (isScalar)
            toLittleEndian(field);
        at += qsizetype(field.size());
    });
    loaded.RongCuoNum = std::min<std::uint8_t>(loaded.RongCuoNum, 20);
    store = loaded;
    return true;
}

ConditionFileState LoadCondition(ConditionStore& store, const QString& path) {
    QFile file(path);
    if (!file.exists())
        return ConditionFileState::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return ConditionFileState::Damaged;
    // One byte more than a good file holds, so that a longer file is seen and refused.
    return readConditionFileBytes(store, file.read(kConditionFileSize + 1)) ? ConditionFileState::Loaded
                                                                            : ConditionFileState::Damaged;
}

namespace {

// Copies a file at `path` that is not a condition file to its damaged-file path; false when such a
// file is there and could not be kept.
bool keepDamagedFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<QByteArray> bytes = platform::readWholeFile(file);
    if (!bytes)
        return false;
    ConditionStore probe;
    return readConditionFileBytes(probe, *bytes) ||
           platform::writeFileAtomically(damagedConditionFilePath(path), *bytes);
}

} // namespace

bool SaveCondition(ConditionStore& store, const QString& path, bool randomSelected) {
    store.CondFileMark = 1;
    store.RandomMode = randomSelected ? -1 : 0;
    return keepDamagedFile(path) && platform::writeFileAtomically(path, conditionFileBytes(store));
}

QString damagedConditionFilePath(const QString& path) {
    return path + QStringLiteral(".bad");
}

QString conditionFilePath(const QString& programFolder) {
    return platform::programPath(programFolder, QStringLiteral("Resources/Condition.bin"));
}
