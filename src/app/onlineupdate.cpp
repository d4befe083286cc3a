#include "app/onlineupdate.h"

#include "app/appstate.h"
#include "history/scrape.h"
#include "platform/atomicfile.h"
#include "platform/http.h"
#include "platform/profile.h"
#include "platform/textcodec.h"

#include <QCoreApplication>

namespace {

QString setting(AppState& state, const char* key) {
    return state.SettingIni.settingValue(key);
}

} // namespace

// A download replaces its local file only with a plausible file of its kind, and atomically: an
// error page or a cut-off transfer never takes the place of the history or the settings.
bool NetworkOnlineUpdate::download(Target target) {
    if (!state_)
        return false;
    const bool history = target == Target::History;
    const QString address = setting(*state_, "httpdown") + (history ? QStringLiteral("download/Number.ini")
                                                                    : QStringLiteral("download/Setting.ini"));
    const QString local = resourcePath(state_->programFolder, history ? QStringLiteral("Number.ini")
                                                                      : QStringLiteral("Setting.ini"));
    const platform::HttpResponse response = platform::httpGet(address);
    if (!response.completed || response.status != 200)
        return false;
    const bool plausible =
        history ? isPlausibleHistoryFile(response.body) : isPlausibleSettingsFile(response.body);
    return plausible && platform::writeFileAtomically(local, response.body);
}

void NetworkOnlineUpdate::DownloadDataFiles() {
    QCoreApplication::processEvents();
    if (!download(Target::History))
        return;
    download(Target::Settings);
}

void NetworkOnlineUpdate::downloadBoth() {
    QCoreApplication::processEvents();
    download(Target::History);
    download(Target::Settings);
}

// A source counts as fetched only when its page arrived whole (status 200) and held at least one
// valid draw; otherwise the next source is tried.
int NetworkOnlineUpdate::fetch(int source) {
    if (!state_)
        return 0;
    const QString address = setting(*state_, source == 1 ? "httpnet1" : "httpnet2");
    const platform::HttpResponse response = platform::httpGet(address, {{"If-Modified-Since", "0"}});
    if (!response.completed || response.status != 200)
        return 0;
    const std::vector<ScrapedDraw> draws = scrapeDraws(platform::decodeText(response.body).text,
                                                       source == 1 ? DrawSource::First : DrawSource::Second);
    int written = 0;
    for (const ScrapedDraw& draw : draws) {
        QCoreApplication::processEvents();
        written += state_->NumberIni.WriteString(QStringLiteral("History"), draw.key, draw.value);
    }
    return written > 0 ? 1 : 0;
}

int NetworkOnlineUpdate::FetchDrawsSource1() {
    return fetch(1);
}

int NetworkOnlineUpdate::FetchDrawsSource2() {
    return fetch(2);
}
