#include "app/onlineupdate.h"

#include "app/appstate.h"
#include "app/steps.h"
#include "history/scrape.h"
#include "platform/atomicfile.h"
#include "platform/http.h"
#include "platform/profile.h"
#include "platform/textcodec.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString setting(AppState& state, const char* key) {
    return state.SettingIni.settingValue(key);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A download replaces its local file only with a plausible file of its kind, and atomically: an
// error page or a cut-off transfer never takes the place of the history or the settings, nor does
// a history that lacks a draw the local one holds. Such an older history still arrived: the
// download folder answered with a whole history file, so the settings that come with it are
// fetched as after any other arrival. Returns whether the file arrived and nothing failed.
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
    if (!(history ? isPlausibleHistoryFile(response.body) : isPlausibleSettingsFile(response.body)))
        return false;
    if (history && !mayReplaceHistory(response.body, fileBytes(local)))
        return true;
    return platform::writeFileAtomically(local, response.body);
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
    if (draws.empty())
        return 0;
    // The whole page in one atomic write, in page order so that a later row of a draw wins.
    std::vector<platform::ProfileChange> changes;
    changes.reserve(draws.size());
    for (const ScrapedDraw& draw : draws)
        changes.push_back({draw.key, draw.value});
    QCoreApplication::processEvents();
    return state_->NumberIni.writeEntries(QStringLiteral("History"), changes) ? 1 : 0;
}

int NetworkOnlineUpdate::FetchDrawsSource1() {
    return fetch(1);
}

int NetworkOnlineUpdate::FetchDrawsSource2() {
    return fetch(2);
}

void updateDataOnline(OnlineUpdate& online, AppState& state, const std::function<void(const QString&)>& statusText,
                      const std::function<void()>& refresh) {
    auto say = [&](const QString& text) {
        statusText(text);
        QCoreApplication::processEvents();
    };
    const QString hint = QStringLiteral("看不懂图表？请按F1键了解详情。");
    say(QStringLiteral("正在从服务器下载历史数据，请稍候..."));
    ignoringFailure([&] { online.downloadBoth(); });
    say(QStringLiteral("正在从互联网站点更新数据，请稍候..."));
    int fetched = 0;
    ignoringFailure([&] { fetched = online.FetchDrawsSource1(); });
    if (fetched != 0) {
        say(hint);
    } else {
        say(QStringLiteral("更新失败，正在从其它站点更新数据，请稍候..."));
        ignoringFailure([&] { fetched = online.FetchDrawsSource2(); });
        say(fetched != 0 ? hint : QStringLiteral("更新失败，请连接网络后重试，或手动更新数据。"));
    }
    ignoringFailure([&] { LoadHistory(state.history, state.NumberIni); });
    ignoringFailure(refresh);
}
