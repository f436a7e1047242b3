#pragma once

#include <functional>

#include "alerts/cells/ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth.h"

namespace alerts {

// The custom alert window's suppression check box: a non-empty title given to it goes to the
// styling block, which has the window restyle the box with it.
class ZTCustomAlertSuppressionButton : public ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth {
    Q_OBJECT
public:
    explicit ZTCustomAlertSuppressionButton(const ui::Rect& frame = ui::Rect(0, 0, 80, 24))
        : ZTCustomAlertZTCheckboxWithCalculatedIntrinsicContentWidth(frame)
    {
    }

    QString title() const { return ui::Button::title(); }
    void setTitle(const QString& title) override
    {
        ZTCheckBoxButtonVerticallyCentered::setTitle(title);
        const QString stored = this->title();
        if (stored.isEmpty())
            return;
        if (m_applyStylesOnTitleBlock)
            m_applyStylesOnTitleBlock(stored);
    }

    const std::function<void(const QString&)>& applyStylesOnTitleBlock() const { return m_applyStylesOnTitleBlock; }
    void setApplyStylesOnTitleBlock(std::function<void(const QString&)> block)
    {
        m_applyStylesOnTitleBlock = std::move(block);
    }

private:
    std::function<void(const QString&)> m_applyStylesOnTitleBlock;
};

} // namespace alerts
