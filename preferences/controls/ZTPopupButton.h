#pragma once

#include <QPointer>

#include <memory>
#include <optional>

#include "platform/ui/app/Menu.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/text/AttributedString.h"

namespace preferences {

// A drawn pop-up button: the selected item's title at the left, an arrow at the right, a filled
// rounded rectangle behind both. A click opens the control's own menu; choosing an item selects
// it (ticking it in the menu) and sends the action. The layer border follows the appearance.
class ZTPopupButton : public ui::Control {
    Q_OBJECT
public:
    explicit ZTPopupButton(const ui::Rect& frame = ui::Rect(0, 0, 180, 24));
    ~ZTPopupButton() override;

    // Applies from the next selection.
    const ui::TextAttributes& titleAttributes() const { return m_titleAttributes; }
    void setTitleAttributes(const ui::TextAttributes& attributes) { m_titleAttributes = attributes; }
    const ui::Color& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const ui::Color& color);
    double radius() const { return m_radius; }
    void setRadius(double radius);

    void setTarget(QObject* target, ui::Action action);

    int indexOfSelectedItem() const { return m_indexOfSelectedItem; }
    void setIndexOfSelectedItem(int index);
    void addItemWithTitle(const QString& title);
    // The shown title and the selection stay as they are.
    void removeAllItems();
    void selectItemAtIndex(int index) { setIndexOfSelectedItem(index); }
    // What choosing an item of the menu does.
    void menuItemPressed(ui::MenuItem* item);

    std::optional<ui::Color> borderColor() const { return m_borderColor; }
    std::optional<double> borderWidth() const { return m_borderWidth; }
    void setBorder(std::optional<ui::Color> color, double width, double cornerRadius);
    void updateBorder();

    ui::Menu* privateMenu() const { return m_privateMenu.get(); }
    ui::TextField* titleLabel() const { return m_titleLabel; }
    ui::ImageView* imageView() const { return m_imageView; }

    // What the nib load ends with: the menu, the arrow and the label go in place.
    void awakeFromNib();

    void layout() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    void mouseDown(const ui::Event& event) override;
    // Space, Return or a screen reader's press open the menu as a click does.
    bool accessibilityPerformPress() override;
    void viewDidChangeEffectiveAppearance() override;

private:
    ui::TextAttributes m_titleAttributes;
    ui::Color m_backgroundColor;
    double m_radius = 4;
    QPointer<ui::ImageView> m_imageView;
    QPointer<ui::TextField> m_titleLabel;
    int m_indexOfSelectedItem = -1;
    std::unique_ptr<ui::Menu> m_privateMenu;
    std::optional<ui::Color> m_borderColor;
    std::optional<double> m_borderWidth;
    ui::Size m_arrowSize{10, 10};
};

} // namespace preferences
