/*
 * Exercises the online update end to end against local test servers: the two scrapers that turn
 * draw pages into Number.ini entries, the data-file downloads that may replace Number.ini and
 * Setting.ini, the window's update command with its fallback and status texts, updateDataOnline's
 * order of steps, httpGet on broken or silent servers, and the guard against starting the update
 * twice. Online builds a program folder around a two-draw history and attaches a
 * NetworkOnlineUpdate to an AppState pointed at its ini files. UpdateCommand does the same through
 * a whole MainWindow, whose startUp already runs one update. Most checks compare the raw bytes of
 * Number.ini afterwards, so a write that should not happen shows up as any changed byte.
 */
#include "app/mainwindow.h"
#include "app/onlineupdate.h"
#include "platform/atomicfile.h"
#include "platform/http.h"
#include "platform/messages.h"
#include "support/fixtures.h"
#include "support/httpserver.h"
#include "support/pages.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Two local draws: every test that expects nothing written compares the file against these exact
// bytes, and expected results are built by appending lines to them, so new draws must land after
// the existing keys.
const QByteArray kLocalHistory = "[History]\r\n2012040=01020304050607\r\n2012041=02030405060708\r\n";

// Several of these pages concatenated into one served body give the scraper several matching rows
// in one response.
QByteArray firstSourcePage(const QString& issue, const QStringList& numbers) {
    return ("<html><table>" + fixtures::firstSourceRow(issue, numbers) + "</table></html>\n").toUtf8();
}

// The second source carries the full draw number, while the first source's short issue such as
// "12042" is stored under "2012042", as the checks below show.
QByteArray secondSourcePage(const QString& draw, const QStringList& numbers) {
    return ("<html>" + fixtures::secondSourceRow(draw, numbers) + "</html>\n").toUtf8();
}

// Six reds then the blue; each is stored as two zero-padded digits, so this draw is written as
// "01051220273309".
const QStringList kDraw = {"1", "5", "12", "20", "27", "33", "9"};

// A program folder whose Setting.ini points at the test server.
struct Online {
    fixtures::HttpServer server;
    fixtures::TempFolder dir;
    AppState state;
    NetworkOnlineUpdate online;

    // Empty QStrings give empty httpnet1, httpnet2 or httpdown values, which the tests use as
    // sources that have no address at all.
    explicit Online(const QString& net1, const QString& net2, const QString& down) {
        dir.write("Resources/Number.ini", kLocalHistory);
        dir.write("Resources/Setting.ini", ("[Setting]\r\nhttpnet1=" + net1 + "\r\nhttpnet2=" + net2 +
                                            "\r\nhttpdown=" + down + "\r\nmsg=local\r\n")
                                               .toUtf8());
        state.programFolder = dir.root();
        state.SettingIni.SpecifyIni(dir.path("Resources/Setting.ini"));
        state.NumberIni.SpecifyIni(dir.path("Resources/Number.ini"));
        online.attach(state);
    }
    // Raw bytes, so comparisons also cover line endings and the order of keys.
    QByteArray number() const { return dir.read("Resources/Number.ini"); }
};

TEST(Scrapers, WriteEveryMatchInPageOrder) {
    fixtures::HttpServer server;
    Online o(server.address("one"), server.address("two"), server.address(""));
    o.state.SettingIni.WriteString("Setting", "httpnet1", server.address("one"));
    server.serve("one", firstSourcePage("12042", kDraw) +
                            firstSourcePage("12043", {"2", "3", "4", "5", "6", "7", "8"}) +
                            firstSourcePage("12042", {"3", "5", "12", "20", "27", "33", "9"}));
    // Returns 1 although two draws were written, and 0 when a fetch fails, so the value reports
    // success rather than a count.
    EXPECT_EQ(o.online.FetchDrawsSource1(), 1);
    CIniFile& ini = o.state.NumberIni;
    // Issue 12042 appears twice in the body; the second row overwrites the first under the same
    // key.
    EXPECT_EQ(ini.ReadString("History", "2012042"), QStringLiteral("03051220273309"))
        << "the later match wins";
    EXPECT_EQ(ini.ReadString("History", "2012043"), QStringLiteral("02030405060708"));
    // A draw already present and not on the page keeps its value.
    EXPECT_EQ(ini.ReadString("History", "2012041"), QStringLiteral("02030405060708"));
    ASSERT_FALSE(server.requests().isEmpty());
    // The first request sends If-Modified-Since: 0, so the server cannot answer with a
    // not-modified response.
    EXPECT_TRUE(server.requests()[0].headers.contains("If-Modified-Since: 0"));

    o.state.SettingIni.WriteString("Setting", "httpnet2", server.address("two"));
    server.serve("two", secondSourcePage("2012044", kDraw));
    EXPECT_EQ(o.online.FetchDrawsSource2(), 1);
    // The second source's draw number is used as the key unchanged.
    EXPECT_EQ(ini.ReadString("History", "2012044"), QStringLiteral("01051220273309"));
}

// A page is written in one atomic write: when it fails, no draw of the page is written.
TEST(Scrapers, APageIsWrittenWholeOrNotAtAll) {
    fixtures::HttpServer server;
    server.serve("one", firstSourcePage("12042", kDraw) + firstSourcePage("12043", {"2", "3", "4", "5", "6", "7", "8"}));
    Online o(server.address("one"), QString(), QString());
    {
        // While this object lives, atomic writes fail; leaving the scope ends the failure, so the
        // same fetch can then succeed.
        platform::AtomicWriteFailure failure;
        EXPECT_EQ(o.online.FetchDrawsSource1(), 0);
    }
    EXPECT_EQ(o.number(), kLocalHistory);
    EXPECT_EQ(o.online.FetchDrawsSource1(), 1);
    // Both draws are appended in page order in the single write that succeeded.
    EXPECT_EQ(o.number(), kLocalHistory + "2012042=01051220273309\r\n2012043=02030405060708\r\n");
}

TEST(Scrapers, FailedSourcesWriteNothing) {
    fixtures::HttpServer server;
    server.serve("error", firstSourcePage("12042", kDraw), 500);
    server.serve("nomatch", "<html>maintenance</html>");
    server.serve("invalid", firstSourcePage("12042", {"34", "5", "12", "20", "27", "33", "9"}));
    // One address per way to fail: a closed port, a path the server lacks, a 500 status even with
    // a valid page, a page with no matching row, a row whose first red is 34, a file address and
    // an empty address.
    for (const QString& address :
         {fixtures::closedAddress("x"), server.address("missing"), server.address("error"),
          server.address("nomatch"), server.address("invalid"), QStringLiteral("file:///etc/passwd"),
          QString()}) {
        Online o(address, address, QString());
        EXPECT_EQ(o.online.FetchDrawsSource1(), 0) << address.toStdString();
        EXPECT_EQ(o.number(), kLocalHistory) << address.toStdString();
    }
}

TEST(Downloads, ReplaceOnlyWithPlausibleFilesAndNeverHalfWritten) {
    fixtures::HttpServer server;
    const QByteArray newer = kLocalHistory + "2012042=01051220273309\r\n";
    // An older history arrived whole and is only kept out: the settings still follow it.
    struct Case {
        const char* name;
        QByteArray history;
        int status;
        bool replaced;
        bool arrived;
    };
    // truncated loses its last seven bytes, the tail of the final draw line; olderButValid has one
    // draw fewer than the local file; correctsADraw has the same two draws with the last digit of
    // 2012041 changed, and it still replaces.
    const Case cases[] = {
        {"good", newer, 200, true, true},
        {"errorPage", "<html><body>Error 500</body></html>", 200, false, false},
        {"notFound", newer, 404, false, false},
        {"truncated", newer.left(newer.size() - 7), 200, false, false},
        {"olderButValid", "[History]\r\n2012040=01020304050607\r\n", 200, false, true},
        {"correctsADraw", "[History]\r\n2012040=01020304050607\r\n2012041=02030405060709\r\n", 200, true, true},
    };
    for (const Case& c : cases) {
        // Files are served under name/download/, and httpdown is set to name/, so
        // DownloadDataFiles asks for httpdown plus download/Number.ini.
        server.serve(QStringLiteral("%1/download/Number.ini").arg(c.name), c.history, c.status);
        server.serve(QStringLiteral("%1/download/Setting.ini").arg(c.name),
                     "[Setting]\r\nmsg=downloaded\r\n");
        Online o(QString(), QString(), server.address(QStringLiteral("%1/").arg(c.name)));
        o.online.DownloadDataFiles();
        EXPECT_EQ(o.number(), c.replaced ? c.history : kLocalHistory) << c.name;
        const bool settingsAsked =
            server.requestedPaths().contains(QStringLiteral("%1/download/Setting.ini").arg(c.name));
        EXPECT_EQ(settingsAsked, c.arrived) << c.name << ": the settings follow only a history that arrived";
    }
}

TEST(Downloads, EmptyFolderAddressFetchesNothing) {
    Online o{QString(), QString(), QString()};
    const QByteArray settings = o.dir.read("Resources/Setting.ini");
    o.online.DownloadDataFiles();
    // Both download entry points are called with an empty httpdown, and the Setting.ini bytes are
    // checked along with the history.
    o.online.downloadBoth();
    EXPECT_EQ(o.number(), kLocalHistory);
    EXPECT_EQ(o.dir.read("Resources/Setting.ini"), settings);
}

// A whole window with the real network update; httpdown points at folder/ on the test server,
// which answers only for what a test serves there.
struct UpdateCommand {
    fixtures::HttpServer server;
    fixtures::TempFolder dir;
    platform::ScriptedMessages quiet;
    std::unique_ptr<MainWindow> window;

    void start(const QString& net1, const QString& net2) {
        dir.write("Resources/Number.ini", kLocalHistory);
        dir.write("Resources/Setting.ini", ("[Setting]\r\nhttpnet1=" + net1 + "\r\nhttpnet2=" + net2 +
                                            "\r\nhttpdown=" + server.address("folder/") + "\r\nmsg=local\r\n")
                                               .toUtf8());
        MainWindowOptions options;
        options.programFolder = dir.root();
        options.online = std::make_unique<NetworkOnlineUpdate>();
        window = std::make_unique<MainWindow>(std::move(options));
        // startUp already runs the start-up update, so the fixture's history can change before the
        // test does anything.
        window->startUp();
    }
};

TEST(UpdateCommand, FallsBackToTheSecondSourceAndReportsInTheStatusBar) {
    struct Case {
        const char* name;
        bool firstAnswers;
        bool secondAnswers;
        const char* panel;
    };
    const Case cases[] = {
        {"first", true, false, "看不懂图表？请按F1键了解详情。"},
        {"second", false, true, "看不懂图表？请按F1键了解详情。"},
        {"neither", false, false, "更新失败，请连接网络后重试，或手动更新数据。"},
    };
    for (const Case& c : cases) {
        UpdateCommand u;
        // A page without a matching row, so the first source fails and the second is tried.
        u.server.serve("one",
                       c.firstAnswers ? firstSourcePage("12042", kDraw) : QByteArray("<html>moved</html>"));
        u.server.serve("two", c.secondAnswers ? secondSourcePage("2012042", kDraw) : QByteArray(),
                       c.secondAnswers ? 200 : 404);
        u.start(u.server.address("one"), u.server.address("two"));
        // When neither source answers, start-up shows one message box; the update command
        // afterwards adds none and reports through status panel 1 instead.
        EXPECT_EQ(u.quiet.shown().size(), c.firstAnswers || c.secondAnswers ? 0u : 1u) << c.name;
        u.window->runOnlineUpdate();
        EXPECT_EQ(u.window->statusPanelText(1), QString::fromUtf8(c.panel)) << c.name;
        // Three draws when either source added 2012042, otherwise the two local ones.
        EXPECT_EQ(u.window->state().history.HistoryCount, c.firstAnswers || c.secondAnswers ? 3 : 2)
            << c.name;
        EXPECT_EQ(u.quiet.shown().size(), c.firstAnswers || c.secondAnswers ? 0u : 1u)
            << "the command shows no box";
    }
}

TEST(UpdateCommand, FetchesBothFilesAndShowsTheDownloadedMessage) {
    UpdateCommand u;
    // Only Setting.ini is served; the Number.ini request gets no file.
    u.server.serve("folder/download/Setting.ini", "[Setting]\r\nmsg=来自服务器\r\n");
    u.start(QString(), QString());
    // At start-up the downloaded settings were not taken, since no history arrived; the command
    // below takes them all the same, so it fetches both files regardless.
    EXPECT_EQ(u.window->statusPanelText(2), QStringLiteral("local"));
    u.window->runOnlineUpdate();
    EXPECT_TRUE(u.server.requestedPaths().contains(QStringLiteral("folder/download/Number.ini")));
    EXPECT_EQ(u.window->statusPanelText(2), QStringLiteral("来自服务器"));
    EXPECT_EQ(u.dir.read("Resources/Number.ini"), kLocalHistory) << "the missing history changed nothing";
}

// An older download is kept out: the local draws stay, the settings that came with it are taken
// and the scrapers still add the newest draws.
TEST(UpdateCommand, AnOlderDownloadKeepsTheHistoryAndTheScrapersStillRun) {
    UpdateCommand u;
    u.server.serve("folder/download/Number.ini", "[History]\r\n2012040=01020304050607\r\n");
    u.server.serve("folder/download/Setting.ini",
                   ("[Setting]\r\nhttpnet1=" + u.server.address("one") + "\r\nmsg=downloaded\r\n").toUtf8());
    u.server.serve("one", firstSourcePage("12042", kDraw));
    // The local history with the scraped draw appended: the older download replaces nothing, yet
    // the scraper still runs at start-up and again in the command.
    const QByteArray scraped = kLocalHistory + "2012042=01051220273309\r\n";
    u.start(u.server.address("one"), QString());
    EXPECT_EQ(u.dir.read("Resources/Number.ini"), scraped) << "at start-up";
    EXPECT_EQ(u.window->state().history.HistoryCount, 3);
    EXPECT_EQ(u.window->statusPanelText(2), QStringLiteral("downloaded"))
        << "the settings came with the history that arrived, although it was kept out";
    u.window->runOnlineUpdate();
    EXPECT_EQ(u.dir.read("Resources/Number.ini"), scraped) << "by the update command";
    // The reloaded history lists the draws in file order.
    EXPECT_EQ(u.window->state().history.HistoryQiHao, QStringList({"2012040", "2012041", "2012042"}));
}

// The update's steps and status texts, in order, for each answer of the two sources.
TEST(UpdateRun, AnnouncesEachStepThenReloadsAndRefreshes) {
    // Logs each step into the same list as the status texts, so the test sees their order; first
    // and second are the values the two sources return.
    struct Sources : NoOnlineUpdate {
        int first = 0;
        int second = 0;
        QStringList* log = nullptr;
        void downloadBoth() override { log->append("downloadBoth"); }
        int FetchDrawsSource1() override {
            log->append("source1");
            return first;
        }
        int FetchDrawsSource2() override {
            log->append("source2");
            return second;
        }
    };
    const QString hint = QStringLiteral("看不懂图表？请按F1键了解详情。");
    const QString downloading = QStringLiteral("正在从服务器下载历史数据，请稍候...");
    const QString updating = QStringLiteral("正在从互联网站点更新数据，请稍候...");
    const QString retrying = QStringLiteral("更新失败，正在从其它站点更新数据，请稍候...");
    struct Case {
        const char* name;
        int first;
        int second;
        QStringList log;
    };
    // Each status text comes just before its step; the retry text and source2 appear only when
    // source1 returned 0, and the final text precedes the refresh.
    const Case cases[] = {
        {"first", 1, 0, {downloading, "downloadBoth", updating, "source1", hint, "refresh"}},
        {"second", 0, 1, {downloading, "downloadBoth", updating, "source1", retrying, "source2", hint, "refresh"}},
        {"neither",
         0,
         0,
         {downloading, "downloadBoth", updating, "source1", retrying, "source2",
          QStringLiteral("更新失败，请连接网络后重试，或手动更新数据。"), "refresh"}},
    };
    for (const Case& c : cases) {
        fixtures::TempFolder dir;
        AppState state;
        state.NumberIni.SpecifyIni(dir.write("Resources/Number.ini", kLocalHistory));
        QStringList log;
        Sources sources;
        sources.first = c.first;
        sources.second = c.second;
        sources.log = &log;
        // -1 until the refresh callback runs, so a missing refresh also fails the check below.
        int drawsAtRefresh = -1;
        updateDataOnline(
            sources, state, [&](const QString& text) { log.append(text); },
            [&] {
                log.append("refresh");
                drawsAtRefresh = state.history.HistoryCount;
            });
        EXPECT_EQ(log, c.log) << c.name;
        // Two draws loaded from Number.ini by the time of the redraw, so the history is reloaded
        // before refresh is called.
        EXPECT_EQ(drawsAtRefresh, 2) << c.name << ": the history is loaded before the redraw";
    }
}

// A body cut off before its announced length is no response, whatever status came first.
TEST(Http, ABodyCutOffIsNoResponse) {
    QTcpServer stalling;
    stalling.listen(QHostAddress::LocalHost, 0);
    // Answers with headers announcing a 400-byte body, sends far fewer bytes and keeps the
    // connection open.
    QObject::connect(&stalling, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = stalling.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n[Setting]\r\nmsg=hello\r\n");
        });
    });
    const platform::HttpResponse response = platform::httpGet(
        QStringLiteral("http://127.0.0.1:%1/Setting.ini").arg(stalling.serverPort()), {}, 500);
    // The request ends at its time limit of 500 here; the partial body is dropped rather than
    // returned.
    EXPECT_FALSE(response.completed);
    EXPECT_TRUE(response.body.isEmpty());
}

// A server that accepts and never answers must not hold the program: the request gives up.
TEST(Http, ARequestWithoutAnswerGivesUp) {
    // Listens but never accepts or answers.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    QElapsedTimer clock;
    clock.start();
    const platform::HttpResponse response =
        platform::httpGet(QStringLiteral("http://127.0.0.1:%1/page").arg(silent.serverPort()), {}, 300);
    EXPECT_FALSE(response.completed);
    // The wait is bounded: the call returns well under ten seconds with a limit of 300 passed.
    EXPECT_LT(clock.elapsed(), 10000);
}

// An update whose first step asks for the update again, as a click during its event pumping would.
struct ReenteringUpdate : NoOnlineUpdate {
    MainWindow* window = nullptr;
    int downloads = 0;
    // Triggers the menu action and calls runOnlineUpdate from inside the running update; downloads
    // counts how often this step was entered.
    void downloadBoth() override {
        ++downloads;
        window->menuAction(QStringLiteral("AutoData"))->trigger();
        window->runOnlineUpdate();
    }
};

TEST(UpdateCommand, CannotBeStartedAgainWhileItRuns) {
    fixtures::TempFolder dir;
    dir.write("Resources/Number.ini", kLocalHistory);
    platform::ScriptedMessages quiet;
    auto update = std::make_unique<ReenteringUpdate>();
    // A raw pointer kept before ownership moves into the options, so the test can still read the
    // counter and hand in the window.
    ReenteringUpdate* probe = update.get();
    MainWindowOptions options;
    options.programFolder = dir.root();
    options.online = std::move(update);
    MainWindow window(std::move(options));
    // Set after the window exists, since the update needs it and the window needs the update
    // first.
    probe->window = &window;
    window.startUp();
    window.runOnlineUpdate();
    // Exactly one entry: start-up did not reach downloadBoth, and neither nested request started
    // another run.
    EXPECT_EQ(probe->downloads, 1);
    EXPECT_TRUE(window.menuAction(QStringLiteral("AutoData"))->isEnabled()) << "available again afterwards";
}

} // namespace
