#pragma once

#include "history/history.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// The export of the listed combinations: one line per combination, its number k from 1 and from
// column 10 on the six numbers, each a blank and two digits, then CR LF:
// "1         01 09 10 22 31 33\r\n". Every line is 29 bytes of ASCII.
QByteArray exportText(const std::vector<std::uint8_t>& ShrinkResult);

// The name the save dialog proposes: the newest draw number plus one and "期预测结果"
// ("2012043期预测结果"); empty with no draw loaded.
QString defaultExportName(const HistoryStore& history);

// ExportResult's command: asks for a file ("导出结果"), asks before replacing a file that exists
// there, and writes the whole list atomically. Nothing happens for an empty list; a cancel or a No
// ends it without a change; a file that cannot be written is named in a warning and an existing one
// stays as it was. Returns whether a file was written.
bool ExportShrinkResult(const std::vector<std::uint8_t>& ShrinkResult, const HistoryStore& history);
