#pragma once

#include "promo/ShellState.h"

#include <functional>
#include <memory>

namespace preferences {
class ShellDefaults;
}

namespace app {

// What promotion reads of the shell: the cleaned total, the show-news setting and the panel.
class ShellPromoState final : public promo::ShellState {
public:
    // `showPanel` opens the panel and makes the application active.
    explicit ShellPromoState(std::function<void()> showPanel);
    ~ShellPromoState() override;
    quint64 cleanedSize() const override;
    bool isNeedShowNewsAutomatically() const override;
    void showMainWindowAndMakeActive() override;

private:
    std::unique_ptr<preferences::ShellDefaults> m_defaults;
    std::function<void()> m_showPanel;
};

} // namespace app
