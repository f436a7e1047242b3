#pragma once

#include <QObject>

#include <functional>

class QTimer;

namespace platform {

// A timer on the thread that creates it (normally the main thread), over a precise QTimer so it
// also fires inside nested event loops (modal dialogs, menus). Owned by its creator.
class Timer final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(Timer&)>;

    Timer(double intervalSeconds, bool repeats, Handler handler, QObject* parent = nullptr);
    ~Timer() override;

    void start();
    // Stops for good, as invalidate does: the handler is never called again until start().
    void invalidate();
    // Runs the handler now; a one-shot timer is then invalidated.
    void fire();
    bool isValid() const;
    bool repeats() const;
    double interval() const;

private:
    void onTimeout();
    QTimer* m_timer;
    Handler m_handler;
    bool m_repeats;
};

} // namespace platform
