#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The two result pages that are scraped for the newest draws, each read with its own pattern.
enum class DrawSource { First, Second };

// One draw found on a page, ready for "Number.ini": the seven-digit draw number and fourteen
// digits, the six reds ascending and then the blue.
struct ScrapedDraw {
    QString key;
    QString value;
};

// Every match of the source's pattern in page order, each checked before it is taken: a draw
// number of a year 2003..2100 and an issue 001..999, six distinct reds 1..33, a blue 1..16. A
// match that fails the check is skipped. A match that runs over another draw number (its own row
// lacked numbers) is refused, and the search goes on from that draw number.
std::vector<ScrapedDraw> scrapeDraws(const QString& page, DrawSource source);

// Whether downloaded bytes are a history file that may replace the local one: an INI whose History
// section holds valid draws and nothing else. A transfer cut off inside a line fails this.
bool isPlausibleHistoryFile(const QByteArray& bytes);

// Whether a downloaded history may replace the local one: a plausible history file that holds
// every draw number the local file holds. Its values may differ (a download corrects a mistyped
// draw), but a download older than the local history would drop the draws scraped or entered
// since, so it is kept out.
bool mayReplaceHistory(const QByteArray& downloaded, const QByteArray& local);

// Whether downloaded bytes are a settings file: an INI with a Setting section.
bool isPlausibleSettingsFile(const QByteArray& bytes);
