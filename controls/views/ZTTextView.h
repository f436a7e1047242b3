#pragma once

#include <QPointer>

#include "platform/core/ObserverToken.h"
#include "platform/ui/controls/TextView.h"

namespace controls {

// Read-only rich text with links: the pointing hand and clicks only over a link, never a
// selection, never first responder.
class ZTTextView : public ui::TextView {
    Q_OBJECT
public:
    explicit ZTTextView(const ui::Rect& frame = ui::Rect());
    ~ZTTextView() override;

    bool acceptsFirstResponder() const override { return false; }
    // Always empty, at the proposed location.
    static ui::TextRange selectionRangeForProposedRange(ui::TextRange proposed) { return {proposed.location, 0}; }

    virtual void updateCursorForMouseLocation();
    // Point in the view's coordinates: over a link's glyph.
    virtual bool isLinkAtPoint(ui::Point point) const;
    virtual void updateCursorWhenWindowBecomesKey();
    // Selectable and the pointing hand over a link, else not selectable and the arrow.
    void updateCursorForPoint(ui::Point point);

    void mouseMoved(const ui::Event& event) override;
    void viewDidMoveToWindow() override;

private:
    QPointer<QObject> m_observedWindow;
    platform::ObserverToken m_becomeKeyToken;
};

} // namespace controls
