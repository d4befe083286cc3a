#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;

namespace fixtures {

// A small HTTP server on 127.0.0.1 for the tests of what the program fetches: each path answers
// with the status and body it was given, and every request is remembered. It runs on the test's
// own thread, served while the client waits in its event loop.
class HttpServer : public QObject {
    Q_OBJECT

public:
    HttpServer();
    ~HttpServer() override;

    void serve(const QString& path, const QByteArray& body, int status = 200);
    // The address of a path on this server ("http://127.0.0.1:port/path").
    QString address(const QString& path) const;

    struct Request {
        QString path;
        QByteArray headers;
    };
    const QList<Request>& requests() const { return requests_; }
    QStringList requestedPaths() const;

private:
    void answer();

    QTcpServer* server_;
    struct Page {
        int status;
        QByteArray body;
    };
    QHash<QString, Page> pages_;
    QList<Request> requests_;
};

// An address on 127.0.0.1 where nothing listens.
QString closedAddress(const QString& path);

} // namespace fixtures
