#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariantList>

#include <deque>
#include <functional>
#include <optional>

class QSocketNotifier;

namespace ui {

// One end of the private socket between the program and its web host: messages are variant
// lists (a command name first), each sent as a length and a QDataStream of the list. Messages
// arrive one by one through messageReceived, in order, also when a wait took some ahead of them.
// A frame is checked before it is decoded: longer than 64 MiB, nested deeper than kMaxNesting,
// holding a type other than the protocol's (numbers, strings, bytes, addresses, lists and maps of
// them) or not exactly one list, it is not the peer's, and the channel is lost.
class WebHostChannel : public QObject {
    Q_OBJECT
public:
    // Lists and maps, the message itself included: commands need three levels (the user scripts),
    // page data (script messages, script results) gets the rest.
    static constexpr int kMaxNesting = 16;

    // Takes the connected socket `fd` (one end of a socketpair).
    explicit WebHostChannel(int fd, QObject* parent = nullptr);
    ~WebHostChannel() override;

    bool isOpen() const;
    // A message the other end would refuse (see above) is not sent, and the channel stays open.
    void send(const QVariantList& message);
    // Blocks up to `timeoutMs` for the first message `wanted` accepts, and takes it out; the
    // others keep their turn. None when the time ran out or the other end went.
    std::optional<QVariantList> waitFor(const std::function<bool(const QVariantList&)>& wanted, int timeoutMs);
    void close();

Q_SIGNALS:
    void messageReceived(const QVariantList& message);
    // The other end closed or the socket failed; sent once.
    void disconnected();

private:
    void readAvailable();
    bool takeFrames();
    void flushOut();
    void shut();
    void dispatchLater();
    void dispatch();
    void lost();

    int m_fd = -1;
    QSocketNotifier* m_readable = nullptr;
    QSocketNotifier* m_writable = nullptr;
    QByteArray m_buffer;
    QByteArray m_out;
    std::deque<QVariantList> m_inbox;
    bool m_dispatchQueued = false;
    bool m_dispatching = false;
    bool m_lost = false;
};

} // namespace ui
