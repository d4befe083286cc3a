#include "history/scrape.h"

#include "history/history.h"
#include "platform/profile.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

const QRegularExpression& patternOf(DrawSource source) {
    // The page markup of each source, read as it stands: an issue or draw number, then each number
    // enclosed in '>' and '<' after a marker on the same line.
    static const QRegularExpression first(QStringLiteral(
        R"(>([\d]{5})[\s\S]*?h.*?B[\s\S]*?>(\d{1,})<[\s\S]*?h.*?B[\s\S]*?>(\d{1,})<[\s\S]*?h.*?B[\s\S]*?>(\d{1,})<[\s\S]*?h.*?B[\s\S]*?>(\d{1,})<[\s\S]*?h.*?B[\s\S]*?>(\d{1,})<[\s\S]*?h.*?B[\s\S]*?>(\d{1,})<[\s\S]*?h.*?B[\s\S]*?>(\d{1,})<)"));
    static const QRegularExpression second(QStringLiteral(
        R"(>([\d]{7})<[\s\S]*?b.*?d[\s\S]*?>(\d{1,})<[\s\S]*?b.*?d[\s\S]*?>(\d{1,})<[\s\S]*?b.*?d[\s\S]*?>(\d{1,})<[\s\S]*?b.*?d[\s\S]*?>(\d{1,})<[\s\S]*?b.*?d[\s\S]*?>(\d{1,})<[\s\S]*?b.*?d[\s\S]*?>(\d{1,})<[\s\S]*?o.*?r[\s\S]*?>(\d{1,})<)"));
    return source == DrawSource::First ? first : second;
}

// How a draw number begins on the source's page, as its pattern finds one.
const QRegularExpression& drawNumberOf(DrawSource source) {
    static const QRegularExpression first(QStringLiteral(R"(>\d{5})"));
    static const QRegularExpression second(QStringLiteral(R"(>\d{7}<)"));
    return source == DrawSource::First ? first : second;
}

} // namespace

std::vector<ScrapedDraw> scrapeDraws(const QString& page, DrawSource source) {
    std::vector<ScrapedDraw> draws;
    const QRegularExpression& pattern = patternOf(source);
    const QRegularExpression& drawNumber = drawNumberOf(source);
    qsizetype from = 0;
    while (from < page.size()) {
        const QRegularExpressionMatch match = pattern.match(page, from);
        if (!match.hasMatch())
            break;
        // A row whose numbers are missing ("--" or an empty cell) lets the pattern run on into the
        // next row and pair this draw number with the next draw's balls. A match that holds another
        // draw number is refused and the search starts again at that draw number.
        const qsizetype afterKey = match.capturedEnd(1);
        const QRegularExpressionMatch next =
            drawNumber.match(QStringView(page).first(match.capturedEnd(0)), afterKey);
        if (next.hasMatch()) {
            from = next.capturedStart(0);
            continue;
        }
        from = match.capturedEnd(0);
        const QString key =
            (source == DrawSource::First ? QStringLiteral("20") : QString()) + match.captured(1);
        const int year = key.left(4).toInt();
        const int issue = key.mid(4).toInt();
        if (key.size() != 7 || year < 2003 || year > 2100 || issue < 1)
            continue;
        DrawRow numbers{};
        bool valid = true;
        for (int g = 0; g < 7 && valid; ++g) {
            const QString text = match.captured(g + 2);
            numbers[std::size_t(g)] = std::int16_t(text.size() <= 2 ? text.toInt() : 0);
            valid = numbers[std::size_t(g)] >= 1 && numbers[std::size_t(g)] <= (g < 6 ? 33 : 16);
        }
        std::sort(numbers.begin(), numbers.begin() + 6);
        if (!valid || std::adjacent_find(numbers.begin(), numbers.begin() + 6) != numbers.begin() + 6)
            continue;
        draws.push_back({key, drawValueText(numbers)});
    }
    return draws;
}

namespace {

std::optional<ParsedHistory> plausibleHistory(const QByteArray& bytes) {
    return wholeHistory(platform::ProfileText::fromBytes(bytes));
}

} // namespace

bool isPlausibleHistoryFile(const QByteArray& bytes) {
    return plausibleHistory(bytes).has_value();
}

bool mayReplaceHistory(const QByteArray& downloaded, const QByteArray& local) {
    const std::optional<ParsedHistory> incoming = plausibleHistory(downloaded);
    if (!incoming)
        return false;
    // Both lists are sorted by draw number, and draw numbers of seven digits sort as their text.
    const QStringList held =
        parseHistorySection(platform::ProfileText::fromBytes(local).sectionLines(u"History")).drawNumbers;
    return std::includes(incoming->drawNumbers.begin(), incoming->drawNumbers.end(), held.begin(), held.end());
}

bool isPlausibleSettingsFile(const QByteArray& bytes) {
    const platform::ProfileText profile = platform::ProfileText::fromBytes(bytes);
    return profile.isLossless() && !profile.sectionLines(u"Setting").isEmpty();
}
