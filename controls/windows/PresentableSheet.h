#pragma once

#include <QPointer>

#include "controls/windows/PresentableSheetListener.h"
#include "foundation/listeners/WeakDelegates.h"
#include "platform/ui/app/Window.h"

namespace controls {

// The response given to sheets that end without having been shown.
constexpr int PresentableSheetCancelResponse = -1001;

// A sheet waiting in (or shown from) the queue of its parent window.
class PresentableSheet {
public:
    virtual ~PresentableSheet() = default;

    foundation::WeakDelegates<PresentableSheetListener>& listeners() { return m_listeners; }
    // Shows the sheet over the parent.
    virtual void present(ui::Window* parent) = 0;
    // The parent while presented, else none.
    ui::Window* parentWindow() const { return m_parentWindow.data(); }
    // The caller's window that this sheet shows, if it shows one.
    virtual ui::Window* presentedWindow() const { return nullptr; }
    // Ends a sheet that was never shown: its completion runs with the cancel response.
    virtual void endWithoutPresenting() = 0;

protected:
    void notifyDidEnd()
    {
        m_listeners.forEach([this](PresentableSheetListener& l) { l.sheetDidEnd(*this); });
    }

    foundation::WeakDelegates<PresentableSheetListener> m_listeners;
    QPointer<ui::Window> m_parentWindow;
};

} // namespace controls
