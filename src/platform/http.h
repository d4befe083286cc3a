#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

struct HttpResponse {
    bool completed = false; // a whole response with a success status arrived in time
    int status = 0;         // the HTTP status, when the server answered at all
    QByteArray body;
};

// A GET that waits for its response in a local event loop, so the windows keep repainting. Only
// http and https addresses are requested; anything else, a network failure or no answer within
// `timeoutMs` gives a response that did not complete.
HttpResponse httpGet(const QString& address, const QList<QPair<QByteArray, QByteArray>>& headers = {},
                     int timeoutMs = 15000);

// Whether the address is one this program may request: http or https with a host.
bool isWebAddress(const QString& address);

} // namespace platform
