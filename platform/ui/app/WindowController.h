#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace ui {

class Window;

// Owns one window and shows it. The window is made on first use: by loadWindow, which loads the
// nib of windowNibName (its builder calls setWindow), then windowDidLoad runs.
class WindowController : public QObject {
    Q_OBJECT
public:
    // Takes ownership of the window.
    explicit WindowController(Window* window = nullptr, QObject* parent = nullptr);
    explicit WindowController(const QString& windowNibName, QObject* parent = nullptr);
    ~WindowController() override;

    Window* window();
    // Takes ownership; the previous window is deleted.
    void setWindow(Window* window);
    bool isWindowLoaded() const { return m_window != nullptr; }
    QString windowNibName() const { return m_nibName; }

    virtual void showWindow(QObject* sender = nullptr);
    void close();

protected:
    virtual void loadWindow();
    virtual void windowWillLoad() {}
    virtual void windowDidLoad() {}

private:
    QPointer<Window> m_window;
    QString m_nibName;
    bool m_loading = false;
};

} // namespace ui
