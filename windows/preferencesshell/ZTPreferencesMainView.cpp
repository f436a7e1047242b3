/*
 * Arranges a title line, a toolbar and a tab area, and swaps the tab area's content when the
 * toolbar reports a selection. setToolBar() makes this view the toolbar's delegate; from then on a
 * selection arrives in toolBarDidSelectItemAt(), which loads or refreshes the tab, shows it
 * through showTabContent() and then tells the listener. The configurator restyles the title and
 * sets the width constants, while layout() places the three areas by hand.
 */
#include "windows/preferencesshell/ZTPreferencesMainView.h"

#include "platform/ui/accessibility/AccessibilityRole.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/layout/Constraint.h"
#include "windows/preferencesshell/CommonPreferencesLocalizable.h"
#include "windows/preferencesshell/PreferencesViewProtocol.h"

#include <algorithm>

using namespace controls;

namespace windows {

namespace {

// The title is centred over the window, whatever its style says of alignment.
ui::AttributedString centred(const ui::AttributedString& text)
{
    ui::MutableAttributedString s(text);
    // An empty text has no attributes at 0, so the length is tested first. The style is copied,
    // which leaves the caller's own paragraph style unchanged.
    auto style = std::make_shared<ui::ParagraphStyle>(text.isEmpty() || !text.attributesAt(0).paragraphStyle
            ? ui::ParagraphStyle()
            : *text.attributesAt(0).paragraphStyle);
    style->alignment = ui::TextAlignment::Center;
    ui::TextAttributes a;
    a.paragraphStyle = style;
    s.addAttributes(a, {0, s.length()});
    return s;
}

} // namespace

ZTPreferencesMainView::ZTPreferencesMainView(const ui::Rect& frame) : NSViewWindowDraggable(frame)
{
    m_windowTitle = ui::TextField::labelWithString(QString());
    m_windowTitle->setAlignment(ui::TextAlignment::Center);
    ui::TextAttributes plain;
    plain.font = ui::Font::systemFont(13, ui::FontWeight::Semibold);
    m_windowTitle->setAttributedStringValue(
        centred(ui::AttributedString(CommonPreferencesLocalizable::windowTitle(), plain)));
    addSubview(m_windowTitle);
    m_toolBarContainer = new ui::View;
    addSubview(m_toolBarContainer);
    m_tabContainer = new ui::View;
    addSubview(m_tabContainer);
    // Invisible buttons for the keyboard: Command-W closes.
    m_hiddenCloseButton = new ui::Button;
    m_hiddenCloseButton->setKeyEquivalent(QStringLiteral("w"));
    m_hiddenCloseButton->setAction([this](QObject*) { onCmdWKeyPressed(); });
    m_hiddenCloseButton->setHidden(true);
    addSubview(m_hiddenCloseButton);
    m_hiddenTabSwitchButton = new ui::Button;
    m_hiddenTabSwitchButton->setHidden(true);
    addSubview(m_hiddenTabSwitchButton);
    // Both width constraints get provisional constants here; applyConfigurator() overwrites them
    // once an expected width is known.
    m_widthOptional = widthAnchor().constraintEqualToConstant(frame.width());
    m_widthOptional->setPriority(250);
    m_widthGreaterThan = widthAnchor().constraintGreaterThanOrEqualToConstant(0);
    m_tabContainer->setAccessibilityRole(ui::AccessibilityRole::Group);
    m_tabContainer->setAccessibilityLabel(CommonPreferencesLocalizable::prefTabContentAccessibilityLabel());
}

void ZTPreferencesMainView::setToolBar(PreferencesShellToolBar* toolBar)
{
    // The old toolbar's view leaves the container first, or two toolbars would lie on top of each
    // other. Passing null just detaches the old one.
    if (m_toolBar && m_toolBar->view())
        m_toolBar->view()->removeFromSuperview();
    m_toolBar = toolBar;
    if (!toolBar)
        return;
    toolBar->setDelegate(this);
    if (m_toolBarContainer && toolBar->view()) {
        ui::View* v = toolBar->view();
        m_toolBarContainer->addSubview(v);
        v->setFrame(m_toolBarContainer->bounds());
        // The mask lets the toolbar's view follow the container, whose frame layout() sets anew.
        v->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
    }
}

// Passing no value clears the stored configurator but leaves the present look, since
// applyConfigurator() then returns at once.
void ZTPreferencesMainView::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    applyConfigurator();
}

void ZTPreferencesMainView::applyConfigurator()
{
    if (!m_configurator)
        return;
    const QString title = CommonPreferencesLocalizable::windowTitle();
    // With a style the title is built afresh from the localized text. Without one the text already
    // shown is used again, so its font stays.
    m_windowTitle->setAttributedStringValue(
        centred(m_configurator->windowTitleStyle ? m_configurator->windowTitleStyle->convertString(title)
                                                 : m_windowTitle->attributedStringValue()));
    if (m_configurator->expectedWidth) {
        m_widthOptional->setConstant(*m_configurator->expectedWidth);
        m_widthGreaterThan->setConstant(*m_configurator->expectedWidth);
        m_width = *m_configurator->expectedWidth;
    }
    setNeedsLayout(true);
}

// The content must not be null. It is pinned to the four edges of the container, so it follows the
// container's size; its autoresizing mask is switched off to keep it from adding competing
// constraints.
void ZTPreferencesMainView::showTabContent(ui::View* content)
{
    for (ui::View* sub : m_tabContainer->subviews())
        sub->removeFromSuperview();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    m_tabContainer->addSubview(content);
    ui::Constraint::activate({content->leadingAnchor().constraintEqualToAnchor(m_tabContainer->leadingAnchor()),
        content->trailingAnchor().constraintEqualToAnchor(m_tabContainer->trailingAnchor()),
        content->topAnchor().constraintEqualToAnchor(m_tabContainer->topAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(m_tabContainer->bottomAnchor())});
}

void ZTPreferencesMainView::toolBarDidSelectItemAt(PreferencesShellToolBar& toolBar, std::optional<int> index)
{
    // With 3 items, 0 to 2 are valid. Anything else empties the tab area and returns before the
    // opened tabs or the listener are touched.
    if (!index || *index < 0 || *index >= toolBar.itemCount()) {
        for (ui::View* sub : m_tabContainer->subviews())
            sub->removeFromSuperview();
        return;
    }
    const PreferencesShellToolBar::Tab tab = toolBar.tab(*index);
    // insert() reports true just the first time an index goes in: selecting tab 1 loads it, and
    // selecting it again later updates it.
    const bool first = m_openedTabs.insert(*index).second;
    const auto send = [first](windows::PreferencesViewProtocol* p) {
        if (!p)
            return;
        if (first)
            p->loadDefaultInformation();
        else
            p->updateData();
    };
    ui::View* content = nullptr;
    if (tab.tabVC) {
        // The view is requested before the data call, so a controller that makes its view on
        // demand has it by the time it loads. A controller takes precedence over a plain view.
        content = tab.tabVC->view();
        send(tab.tabVC);
    } else if (tab.tabView) {
        // A view that does not adopt the protocol casts to null, which send() ignores; it is still
        // shown.
        send(dynamic_cast<windows::PreferencesViewProtocol*>(tab.tabView));
        content = tab.tabView;
    }
    // A tab without content gets a blank view, because showTabContent() needs one.
    if (!content)
        content = new ui::View;
    showTabContent(content);
    // Told last, so the listener finds the new content already in place.
    if (onTabSelectionChanged)
        onTabSelectionChanged(*index);
}

void ZTPreferencesMainView::onPressCloseButton()
{
    // A view that is not in a window has nothing to close.
    if (ui::Window* w = window())
        w->close();
}

void ZTPreferencesMainView::onCmdWKeyPressed()
{
    onPressCloseButton();
}

// Starts from the base class's list, or from the subviews if it gives none, then drops the hidden
// buttons, which would otherwise be offered to assistive tools as controls nobody can see.
std::optional<std::vector<ui::AccessibilityElement*>> ZTPreferencesMainView::accessibilityChildren() const
{
    std::vector<ui::AccessibilityElement*> children;
    const auto standard = NSViewWindowDraggable::accessibilityChildren();
    if (standard) {
        children = *standard;
    } else {
        for (ui::View* sub : subviews())
            children.push_back(sub);
    }
    children.erase(std::remove_if(children.begin(), children.end(),
                       [this](ui::AccessibilityElement* e) {
                           return e == m_hiddenCloseButton.data() || e == m_hiddenTabSwitchButton.data();
                       }),
        children.end());
    return children;
}

// At 640 by 480 the title spans y 442 to 464, the toolbar 374 to 434 and the tab area 12 to 366,
// which leaves gaps of 8 between them. The heights depend on each other: 38 and 68 recur in the
// toolbar's and the tab's lines and must change together. The max() calls keep a small window from
// producing negative sizes.
void ZTPreferencesMainView::layout()
{
    const ui::Rect b = bounds();
    // y up: the title line on top, the toolbar below it, the tab under both.
    // The title clears the window's own buttons at the left.
    m_windowTitle->setFrame(ui::Rect(80, b.height() - 38, std::max(0.0, b.width() - 160), 22));
    m_toolBarContainer->setFrame(
        ui::Rect(m_toolbarPadding, b.height() - 38 - 68, std::max(0.0, b.width() - 2 * m_toolbarPadding), 60));
    // The tab stays inside the window's rounded background.
    m_tabContainer->setFrame(ui::Rect(12, 12, std::max(0.0, b.width() - 24), std::max(0.0, b.height() - 38 - 68 - 20)));
    View::layout();
}

} // namespace windows
