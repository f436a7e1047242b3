#pragma once

#include <QUrl>

#include <memory>
#include <optional>

#include "platform/ui/controls/Button.h"
#include "platform/ui/drawing/Color.h"

namespace foundation {
class AttributedStringGenerator;
}

namespace diskaccess {

// A text link of the onboarding screens: its title drawn through a text style, the pointing
// hand over it, and the URL its host opens when it is pressed.
class ZTCustomLinkButton : public ui::Button {
    Q_OBJECT
public:
    explicit ZTCustomLinkButton(const ui::Rect& frame = ui::Rect(0, 0, 160, 18));

    std::optional<QUrl> url() const { return m_url; }
    void setUrl(std::optional<QUrl> url) { m_url = std::move(url); }
    std::optional<ui::Color> color() const { return m_color; }
    void setColor(std::optional<ui::Color> color) { m_color = std::move(color); }
    std::shared_ptr<foundation::AttributedStringGenerator> style() const { return m_style; }
    // Takes effect at the next title.
    void setStyle(std::shared_ptr<foundation::AttributedStringGenerator> style) { m_style = std::move(style); }

    QString linkTitle() const { return title(); }
    void setLinkTitle(const QString& text);

    void resetCursorRects() override;

private:
    std::optional<QUrl> m_url;
    std::optional<ui::Color> m_color;
    std::shared_ptr<foundation::AttributedStringGenerator> m_style;
};

} // namespace diskaccess
