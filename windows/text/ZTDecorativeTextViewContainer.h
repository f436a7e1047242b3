#pragma once

#include "controls/views/ZTDecorativeTextViewTagStyle.h"
#include "windows/text/ZTTextViewContainer.h"

#include "controls/views/ZTDecorativeTextView.h"

namespace windows {

// A text container that draws rounded backgrounds and images behind tagged parts of its text.
// Tag styles and the inset take effect at the next refresh, which every layout pass runs.
class ZTDecorativeTextViewContainer : public ZTTextViewContainer {
    Q_OBJECT
public:
    explicit ZTDecorativeTextViewContainer(const ui::Rect& frame = ui::Rect());
    ~ZTDecorativeTextViewContainer() override;

    controls::ZTDecorativeTextView* decorativeTextView() const { return m_decorative; }

    // These act only while the hosted view is the decorative one.
    virtual void setTagStyle(const controls::ZTDecorativeTextViewTagStyle& style, const QString& tag);
    virtual void setCustomTextContainerInset(ui::Size inset);
    virtual void refreshDecorations();

    void layout() override;

protected:
    controls::ZTTextView* makeCustomTextView() override;
    void applyText() override;

private:
    controls::ZTDecorativeTextView* hosted() const;

    QPointer<controls::ZTDecorativeTextView> m_decorative;
};

} // namespace windows
