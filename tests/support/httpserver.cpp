/*
 * Runs a loopback HTTP server on a port the system picks and answers each request from the
 * registered pages. A connection's bytes gather across readyRead signals until the blank line that
 * ends the headers arrives. Then the path is taken from the request line, recorded and answered
 * once with its page, or with a 404 if it has none. After that the connection is closed, and any
 * request body is ignored.
 */
#include "support/httpserver.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace fixtures {

HttpServer::HttpServer() : server_(new QTcpServer(this)) {
    // Port 0 lets the system choose a free port, which address() reads back.
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_, &QTcpServer::newConnection, this, &HttpServer::answer);
}

HttpServer::~HttpServer() = default;

void HttpServer::serve(const QString& path, const QByteArray& body, int status) {
    pages_[path] = {status, body};
}

QString HttpServer::address(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_->serverPort()).arg(path);
}

QStringList HttpServer::requestedPaths() const {
    QStringList paths;
    for (const Request& r : requests_)
        paths << r.path;
    return paths;
}

void HttpServer::answer() {
    // Loops because several connections can be queued by the time one newConnection signal is
    // handled.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // The partial head is stored on the socket itself, so each connection builds up its
            // own request.
            QByteArray head = socket->property("head").toByteArray() + socket->readAll();
            socket->setProperty("head", head);
            if (!head.contains("\r\n\r\n"))
                return;
            // For "GET /a/b HTTP/1.1" the path is "a/b", with the leading slash dropped and any
            // query left in. A line without spaces gives an empty path.
            const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
            const QString path =
                requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]).mid(1) : QString();
            requests_.append({path, head});
            const auto it = pages_.constFind(path);
            const Page page = it != pages_.constEnd() ? *it : Page{404, QByteArray("<html>not found</html>")};
            // Content-Length and Connection: close tell the client where the body ends.
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(page.status) +
                               " X\r\nContent-Length: " + QByteArray::number(page.body.size()) +
                               "\r\nConnection: close\r\n\r\n" + page.body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// Listens only to learn a free port and then closes it, so requests there are refused unless
// something else takes the port first.
QString closedAddress(const QString& path) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(path);
}

} // namespace fixtures
