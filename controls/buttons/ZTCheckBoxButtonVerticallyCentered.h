#pragma once

#include <QPointer>

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextField.h"

namespace controls {

// A check box whose title shows in a separate label centred vertically beside the check image.
// The button keeps the title too, in the clear colour, for its size and accessibility.
class ZTCheckBoxButtonVerticallyCentered : public ui::Button {
    Q_OBJECT
public:
    explicit ZTCheckBoxButtonVerticallyCentered(const ui::Rect& frame = ui::Rect(0, 0, 80, 24));

    ui::TextField* titleLabel() const { return m_titleLabel.data(); }
    // Creates the label and its constraints once.
    virtual void setupTitleLabel();
    // Extra room between the check image and the label; subclasses give their cells' padding.
    virtual double titleLabelLeadingPadding() const { return 0; }
    // The label's distance from the button's leading edge, measured when the label was made.
    double titleLabelLeadingDistance() const { return m_leadingDistance; }

    void setAttributedTitle(const ui::AttributedString& title) override;
    // A plain title goes the same way, so the button's own copy is never drawn visibly; it keeps
    // the look the label already shows.
    void setTitle(const QString& title) override;

    // The label text for a title: line heights set to 0 where they were set.
    static ui::AttributedString labelText(const ui::AttributedString& title);
    // The button text for a title: every run in the clear colour.
    static ui::AttributedString buttonText(const ui::AttributedString& title);

private:
    QPointer<ui::TextField> m_titleLabel;
    double m_leadingDistance = 0;
};

} // namespace controls
