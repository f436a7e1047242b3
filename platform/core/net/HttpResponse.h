#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform::net {

struct HttpResponse {
    enum class Error {
        None,
        RefusedUrl, // not HTTPS (plain HTTP is for loopback only), or a host outside the allowed ones
        RefusedRedirect, // a redirect to another host, another scheme, or too many of them
        TimedOut,
        BodyTooLarge,
        Network, // connection, TLS or protocol failure, a body cut short or that does not decode
    };

    Error error = Error::None;
    int status = 0; // HTTP status of the last response, 0 when none arrived
    QUrl finalUrl;
    QByteArray body; // empty when the request named a body file
    QString message; // for the log: what went wrong

    bool ok() const { return error == Error::None && status >= 200 && status < 300; }
};

} // namespace platform::net
