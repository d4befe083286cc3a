/*
 * Turns the kept combinations into fixed-width text and saves it through a save dialog. exportText
 * fills a blank-prefilled buffer with one 29-byte line per combination, defaultExportName proposes
 * the next draw number as the file name, and ExportShrinkResult asks for a path, confirms any
 * overwrite, writes atomically and warns when writing fails.
 */
#include "shrink/export.h"

#include "platform/atomicfile.h"
#include "platform/messages.h"
#include "platform/savedialog.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

namespace {
constexpr int kNumbersColumn = 10; // counted from 1: where the six numbers begin
// Nine columns for the counter, three per number (blank and two digits) and CR LF: 9 + 18 + 2 =
// 29.
constexpr int kLineLength = (kNumbersColumn - 1) + 6 * 3 + 2;

const QString kTitle = QStringLiteral("岑舟双色球");
} // namespace

QByteArray exportText(const std::vector<std::uint8_t>& ShrinkResult) {
    // Trailing bytes beyond a multiple of six are ignored.
    const std::size_t n = ShrinkResult.size() / 6;
    // Prefilled with blanks, so the counter's padding and the blank before each number need no
    // writing.
    QByteArray text(qsizetype(n) * kLineLength, ' ');
    char* out = text.data();
    for (std::size_t k = 0; k < n; ++k, out += kLineLength) {
        // At most seven digits: a list holds at most C(33, 6) = 1,107,568 combinations.
        char digits[20];
        int length = 0;
        // Digits come out least significant first: k = 12 gives "21", reversed by the next loop.
        for (std::size_t v = k + 1; v != 0; v /= 10)
            digits[length++] = char('0' + v % 10);
        // The counter is clipped so it never reaches the numbers column.
        for (int i = 0; i < length && i < kNumbersColumn - 1; ++i)
            out[i] = digits[length - 1 - i];
        char* numbers = out + kNumbersColumn - 1;
        for (int i = 0; i < 6; ++i) {
            // A red of 7 writes '0' and '7' at offsets 1 and 2 of its three-byte cell.
            const int v = ShrinkResult[k * 6 + std::size_t(i)] % 100;
            numbers[3 * i + 1] = char('0' + v / 10);
            numbers[3 * i + 2] = char('0' + v % 10);
        }
        out[kLineLength - 2] = '\r';
        out[kLineLength - 1] = '\n';
    }
    return text;
}

QString defaultExportName(const HistoryStore& history) {
    // Guards the index HistoryCount - 1 below.
    if (history.HistoryCount <= 0 || history.HistoryQiHao.size() < history.HistoryCount)
        return {};
    bool ok = false;
    const qlonglong newest = history.HistoryQiHao[history.HistoryCount - 1].toLongLong(&ok);
    return ok ? QString::number(newest + 1) + QStringLiteral("期预测结果") : QString();
}

bool ExportShrinkResult(const std::vector<std::uint8_t>& ShrinkResult, const HistoryStore& history) {
    if (ShrinkResult.size() < 6)
        return false;
    const std::optional<QString> chosen = platform::askSaveFileName(
        {QStringLiteral("导出结果"),
         {{QStringLiteral("文本文档(*.txt)"), QStringLiteral("*.txt")}, {QStringLiteral("所有文件"), QStringLiteral("*.*")}},
         defaultExportName(history)});
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = *chosen;
    // The dialog defaults to No, so any answer but Yes keeps the existing file.
    if (QFileInfo::exists(path) &&
        platform::showMessage({kTitle, QStringLiteral("文件已存在，想要覆盖吗？"), platform::MessageIcon::Question,
                               platform::MessageButtons::YesNo,
                               platform::MessageAnswer::No}) != platform::MessageAnswer::Yes)
        return false;
    if (!platform::writeFileAtomically(path, exportText(ShrinkResult))) {
        platform::showMessage(
            {kTitle, QStringLiteral("无法写入文件“%1”，缩水结果没有导出。请检查文件夹是否存在并且可以写入。")
                         .arg(QDir::toNativeSeparators(path)),
             platform::MessageIcon::Warning, platform::MessageButtons::Ok, platform::MessageAnswer::Ok});
        return false;
    }
    return true;
}
