#pragma once

#include <QString>
#include <QStringList>

namespace fixtures {

// One draw as the first result page shows it: the issue, then each number after a marker cell.
inline QString firstSourceRow(const QString& issue, const QStringList& numbers) {
    QString row = QStringLiteral("<tr><td>") + issue + QStringLiteral("</td>");
    for (const QString& n : numbers)
        row += QStringLiteral("<td class=\"hB\">") + n + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>\n");
}

// One draw as the second result page shows it: the draw number, six red cells, one blue cell.
inline QString secondSourceRow(const QString& draw, const QStringList& numbers) {
    QString row = QStringLiteral("<tr><td>") + draw + QStringLiteral("</td>");
    for (int i = 0; i < 6; ++i)
        row += QStringLiteral("<span class=\"bd\">") + numbers[i] + QStringLiteral("</span>");
    return row + QStringLiteral("<span class=\"or\">") + numbers[6] + QStringLiteral("</span></tr>\n");
}

} // namespace fixtures
