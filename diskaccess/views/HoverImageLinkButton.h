#pragma once

#include <QUrl>

#include <optional>

#include "controls/buttons/HoverCustomButton.h"

namespace diskaccess {

// An image button with hover images that carries a URL (its owner's action opens it) and shows
// the pointing hand.
class HoverImageLinkButton : public controls::HoverCustomButton {
    Q_OBJECT
public:
    explicit HoverImageLinkButton(const ui::Rect& frame = ui::Rect(0, 0, 20, 20)) : controls::HoverCustomButton(frame)
    {
    }

    std::optional<QUrl> url() const { return m_url; }
    void setUrl(std::optional<QUrl> url) { m_url = std::move(url); }

    void resetCursorRects() override { addCursorRect(bounds(), ui::Cursor::pointingHand()); }

private:
    std::optional<QUrl> m_url;
};

} // namespace diskaccess
