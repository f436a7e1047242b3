#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/controls/Button.h"

namespace ui {

class TextField;
class Window;

// The layer's own system-style alert: a message, an informative text, push buttons answered by
// 1000 + their index (one "OK" when none was added), an optional suppression check box, run
// application-modal or as a sheet. Return presses the first button; Escape presses the button
// titled "Cancel", if any. Main thread only.
class Alert : public QObject {
    Q_OBJECT
public:
    explicit Alert(QObject* parent = nullptr);
    ~Alert() override;

    QString messageText() const { return m_messageText; }
    void setMessageText(const QString& text);
    QString informativeText() const { return m_informativeText; }
    void setInformativeText(const QString& text);

    // The new button (owned by the alert's window).
    Button* addButtonWithTitle(const QString& title);
    const std::vector<Button*>& buttons() const { return m_buttons; }

    bool showsSuppressionButton() const { return m_showsSuppressionButton; }
    void setShowsSuppressionButton(bool on);
    Button* suppressionButton() const { return m_suppressionButton; }

    // Lays the window out for the current texts and buttons.
    void layout();
    Window* window() const;

    // Blocks until a button is pressed; answers its code.
    int runModal();
    // Returns at once; the handler gets the pressed button's code (or the sheet's end response).
    void beginSheetModalForWindow(Window* parent, std::function<void(int response)> handler);

private:
    void buttonPressed(int index);

    QString m_messageText;
    QString m_informativeText;
    bool m_showsSuppressionButton = false;
    std::unique_ptr<Window> m_window;
    QPointer<TextField> m_messageLabel;
    QPointer<TextField> m_informativeLabel;
    QPointer<Button> m_suppressionButton;
    std::vector<Button*> m_buttons;
    QPointer<Window> m_sheetParent;
    bool m_modal = false;
};

} // namespace ui
