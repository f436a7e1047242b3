#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace ui {

// Tells of every press of a pointer button anywhere on the X screen, on any client's window or on
// the bare desktop, without taking the press from whoever it is for (XInput 2 raw events on the
// root window). Off X11, or on a server without XInput 2, it never fires.
class PointerPressMonitor : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit PointerPressMonitor(QObject* parent = nullptr);
    ~PointerPressMonitor() override;

    // Starts and stops listening; each is a no-op when already in that state.
    void start();
    void stop();
    bool isListening() const { return m_listening; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // The button's number: 1 left, 2 middle, 3 right, 4 and up the wheel and beyond.
    void pressed(int button);

private:
    bool select(bool on);

    bool m_listening = false;
    int m_opcode = -1;
};

} // namespace ui
