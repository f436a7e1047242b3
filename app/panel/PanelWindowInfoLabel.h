#pragma once

#include "app/panel/ClickableTextfield.h"

namespace app {

// A clickable text field with the panel's fixed info styles; a press only tells its panel,
// which does nothing with it.
class PanelWindowInfoLabel : public ClickableTextfield {
    Q_OBJECT
public:
    explicit PanelWindowInfoLabel(const ui::Rect& frame = ui::Rect(0, 0, 120, 17));

    void awakeFromNib();
    void mouseDown(const ui::Event& event) override;
    int pressesTold() const { return m_presses; }

private:
    int m_presses = 0;
};

} // namespace app
