#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace memory {

// The conversation with the root shell loop. The loop's text reaches it on the command line;
// its standard input carries a per-session key (first line) and then one line per script,
// "<sequence> <mac>", where mac = HMAC-SHA256(key, "<sequence>\n" + script bytes) in hex. The
// loop opens script.sh once (no links followed, never waiting on a pipe), checks that it is a
// regular file of the folder's owner that no one else may write, checks the MAC and that the
// sequence number grew, and runs exactly the bytes it checked (at most 1 MiB); only a line that
// passes uses up its number. The loop runs as the leader of its own process group and ends the
// group when it leaves. Its standard output answers each line with a frame
// "ZTLOOP <sequence> <status|refused> <length>\n" followed by <length> bytes of output.
namespace RootLoopProtocol {

// 32 random bytes (OpenSSL); empty when the random source failed.
QByteArray makeKey();
// Lower-case hex HMAC-SHA256 over "<sequence>\n" + script.
QByteArray mac(const QByteArray& key, quint64 sequence, const QByteArray& script);
// "<sequence> <mac>\n"
QByteArray commandLine(const QByteArray& key, quint64 sequence, const QByteArray& script);

struct Frame {
    quint64 sequence = 0;
    bool refused = false;
    int status = -1;
    QByteArray output;
};
// Takes one whole frame from the front of `buffer`; none while it is incomplete. A malformed
// header is returned as a refused frame of sequence 0 and dropped from the buffer.
std::optional<Frame> takeFrame(QByteArray& buffer);

// The loop itself (bash). $1 is the conversation folder.
QString loopText();

} // namespace RootLoopProtocol

} // namespace memory
