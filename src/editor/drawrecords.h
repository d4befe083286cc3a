#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// What the draw editor writes into and reads from history files, apart from its window.
namespace editor {

// The pick array SelHao: slot n (1..33) holds n while red n is picked, slot 33 + n (34..49) holds
// 33 + n while blue n is picked, every other slot 0; slot 0 is unused.
using SelHaoArray = std::array<std::int16_t, 50>;

// The value of a draw record: the picked reds ascending, then the first picked blue, each as two
// digits ("01020304050616" for reds 1..6 and blue 16).
QString valueText(const SelHaoArray& SelHao);

// Whether the history loader takes `drawNumber` as the key of a draw.
bool isLoadableDrawNumber(const QString& drawNumber);

// What an import of `bytes` writes to "Number.ini": the file as it is, except that a draw whose
// value the loader reads otherwise than it is written (reds not ascending) gets the value the
// loader makes of it, so that the history file lists every draw as the program shows it. No value
// when `bytes` is not a history file that may replace "Number.ini": its section History holds at
// least one draw and the loader takes every non-blank line there for a draw (a draw number it
// accepts, six distinct reds 1..33 in any order, a blue 1..16, no key twice), and its bytes read
// back unchanged.
std::optional<QByteArray> importedHistory(const QByteArray& bytes);

// The largest file taken for a history: a file many times the size of every draw there can be.
inline constexpr qint64 kMaxHistoryFileBytes = 16 * 1024 * 1024;

// Copies the file `from` over `to` through a temporary file and a rename, so that `to` is either
// its old self or a whole copy. A copy onto the file itself changes nothing and succeeds. False
// when `from` cannot be read or `to` cannot be written.
bool copyFileAtomically(const QString& from, const QString& to);

} // namespace editor
