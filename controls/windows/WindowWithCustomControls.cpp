#include "controls/windows/WindowWithCustomControls.h"

#include <QKeyEvent>

#include "controls/colors/CocoaPackageBundle.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/layers/Layer.h"
#include "platform/ui/layout/Constraint.h"
#include "platform/ui/views/Event.h"

namespace {

std::function<unsigned()>& modifierProvider()
{
    static std::function<unsigned()> provider;
    return provider;
}

unsigned styleBitFor(WindowButton type)
{
    switch (type) {
    case WindowButton::Close:
        return ui::WindowStyleMaskClosable;
    case WindowButton::Miniaturize:
        return ui::WindowStyleMaskMiniaturizable;
    case WindowButton::Zoom:
        return ui::WindowStyleMaskResizable;
    default:
        return 0;
    }
}

bool isTitleBarType(WindowButton type)
{
    return int(type) <= 2;
}

const WindowButton kTypes[] = {WindowButton::Close, WindowButton::Miniaturize, WindowButton::Zoom};

} // namespace

void WindowWithCustomControls::setModifierFlagsProviderForTesting(std::function<unsigned()> provider)
{
    modifierProvider() = std::move(provider);
}

unsigned WindowWithCustomControls::currentModifierFlags()
{
    return modifierProvider() ? modifierProvider()() : ui::Event::currentModifierFlags();
}

WindowWithCustomControls::WindowWithCustomControls(const ui::Rect& contentRect, unsigned styleMask)
    : ui::Window(contentRect, styleMask)
{
    auto* stack = new ui::StackView();
    stack->setOrientation(ui::UserInterfaceLayoutOrientation::Horizontal);
    stack->setSpacing(8);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Held by the window, hidden, until a content view takes it.
    stack->setParent(this);
    stack->setHidden(true);
    m_stackView = stack;

    setHasShadow(true);
    setTitlebarAppearsTransparent(true);
    setOpaque(false);
    setBackgroundColor(ui::Color::clear());
    // The desktop's own title bar and buttons stay away; ours take their place.
    setExtraWindowFlags(Qt::FramelessWindowHint);

    for (WindowButton type : kTypes) {
        CustomControlButton* button = makeButton(type);
        updateImages(type);
        stack->addArrangedSubview(button);
    }
    auto& center = platform::NotificationCenter::defaultCenter();
    m_becomeKeyToken = center.addObserver(this, ui::WindowDidBecomeKeyNotification, this,
        [this](const platform::Notification&) { onWindowKeyStateChanged(true); });
    m_resignKeyToken = center.addObserver(this, ui::WindowDidResignKeyNotification, this,
        [this](const platform::Notification&) { onWindowKeyStateChanged(false); });
}

WindowWithCustomControls::~WindowWithCustomControls()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

CustomControlButton* WindowWithCustomControls::makeButton(WindowButton type)
{
    auto* button = new CustomControlButton(ui::Rect(0, 0, 14, 14));
    button->setHidden(!isTitleBarType(type) || !(styleMask() & styleBitFor(type)));
    switch (type) {
    case WindowButton::Close:
        button->setAction([this](QObject*) { performClose(); });
        button->setAccessibilitySubrole(ui::AccessibilitySubrole::CloseButton);
        button->setAccessibilityIdentifier(QStringLiteral("window.close.button"));
        break;
    case WindowButton::Miniaturize:
        button->setAction([this](QObject*) { miniaturize(); });
        button->setAccessibilitySubrole(ui::AccessibilitySubrole::MinimizeButton);
        button->setAccessibilityIdentifier(QStringLiteral("window.miniaturize.button"));
        break;
    case WindowButton::Zoom:
        button->setAction([this](QObject*) { toggleFullScreen(); });
        button->setAccessibilitySubrole(ui::AccessibilitySubrole::ZoomButton);
        button->setAccessibilityIdentifier(QStringLiteral("window.zoom.button"));
        break;
    default:
        break;
    }
    button->setButtonType(ui::ButtonType::MomentaryChange);
    button->setBordered(false);
    button->setBezelStyle(ui::BezelStyle::RegularSquare);
    button->setImagePosition(ui::ImagePosition::ImageOnly);
    if (auto old = m_buttons.find(type); old != m_buttons.end() && old->second)
        old->second->deleteLater();
    m_buttons[type] = button;
    return button;
}

std::optional<WindowWithCustomControls::ImageNames> WindowWithCustomControls::imageNames(WindowButton type) const
{
    if (!m_buttons.count(type))
        return std::nullopt;
    const bool fullScreen = styleMask() & ui::WindowStyleMaskFullScreen;
    ImageNames n;
    if (!isKeyWindow()) {
        n = {QStringLiteral("window_btn_0"), QStringLiteral("window_btn_0")};
    } else if (type == WindowButton::Close) {
        n = {QStringLiteral("window_btn_red"), QStringLiteral("window_btn_red_select")};
    } else if (type == WindowButton::Miniaturize) {
        n = fullScreen ? ImageNames{QStringLiteral("window_btn_0"), QStringLiteral("window_btn_0")}
                       : ImageNames{QStringLiteral("window_btn_yellow"), QStringLiteral("window_btn_yellow_select")};
    } else if (type == WindowButton::Zoom) {
        n.main = QStringLiteral("window_btn_green");
        if (fullScreen)
            n.hovered = QStringLiteral("window_btn_green_select-2");
        else if (currentModifierFlags() & ui::ModifierOption)
            n.hovered = QStringLiteral("window_btn_green_select");
        else
            n.hovered = QStringLiteral("window_btn_green_select-1");
    } else {
        return std::nullopt;
    }
    const QString prefix = m_controlsType == ControlsType::Modern ? QStringLiteral("m_") : QString();
    n.main = prefix + n.main;
    n.hovered = prefix + n.hovered;
    return n;
}

void WindowWithCustomControls::updateImages(WindowButton type)
{
    auto it = m_buttons.find(type);
    if (it == m_buttons.end() || !it->second)
        return;
    const auto names = imageNames(type);
    if (!names)
        return;
    const QString folder = CocoaPackageBundle::module().resourcePath() + QStringLiteral("/TitleBar");
    it->second->setMainImage(ui::Image::named(names->main, folder));
    it->second->setHoveredImage(ui::Image::named(names->hovered, folder));
}

void WindowWithCustomControls::updateButtons()
{
    if (m_stackView)
        m_stackView->setSpacing(m_controlsType == ControlsType::Legacy ? 8 : 9);
    for (auto& [type, button] : m_buttons) {
        if (!button)
            continue;
        const bool shown = isTitleBarType(type) && (styleMask() & styleBitFor(type)) && isButtonAvailable(type);
        button->setHidden(!shown);
        updateImages(type);
    }
}

bool WindowWithCustomControls::isButtonAvailable(WindowButton type) const
{
    if (type == WindowButton::Miniaturize || type == WindowButton::Zoom)
        return !sheetParent() && !parentWindow();
    return true;
}

void WindowWithCustomControls::setControlsType(ControlsType type)
{
    m_controlsType = type;
    updateButtons();
}

void WindowWithCustomControls::setTarget(WindowButton type, QObject* target, ui::Action action)
{
    auto it = m_buttons.find(type);
    if (it == m_buttons.end() || !it->second)
        return;
    it->second->setTarget(target);
    it->second->setAction(std::move(action));
}

CustomControlButton* WindowWithCustomControls::customButton(WindowButton type) const
{
    auto it = m_buttons.find(type);
    return it == m_buttons.end() ? nullptr : it->second.data();
}

void WindowWithCustomControls::setKeyEquivalent(WindowButton type, const QString& key)
{
    if (CustomControlButton* b = customButton(type))
        b->setKeyEquivalent(key);
}

void WindowWithCustomControls::setControlsLeading(double value)
{
    m_controlsLeading = value;
    if (m_controlsLeadingConstraint)
        m_controlsLeadingConstraint->setConstant(value);
}

void WindowWithCustomControls::setControlsTop(double value)
{
    m_controlsTop = value;
    if (m_controlsTopConstraint)
        m_controlsTopConstraint->setConstant(value);
}

void WindowWithCustomControls::setContentView(ui::View* view)
{
    // The stack view must not go down with an old content view.
    if (m_stackView && contentView() && m_stackView->superview() == contentView() && view != contentView()) {
        m_stackView->removeFromSuperview();
        m_stackView->setParent(this);
        m_stackView->setHidden(true);
    }
    ui::Window::setContentView(view);
    installControls();
}

void WindowWithCustomControls::installControls()
{
    ui::View* content = contentView();
    if (!content || !m_stackView)
        return;
    if (m_stackView->superview() == content)
        return;
    m_stackView->removeFromSuperview();
    m_stackView->setWantsLayer(true);
    // Added above every subview there is.
    content->addSubview(m_stackView);
    m_stackView->setHidden(false);
    if (m_stackView->layer())
        m_stackView->layer()->setZPosition(100);
    m_controlsLeadingConstraint
        = m_stackView->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), m_controlsLeading);
    m_controlsTopConstraint = m_stackView->topAnchor().constraintEqualToAnchor(content->topAnchor(), m_controlsTop);
    ui::Constraint::activate({m_controlsLeadingConstraint, m_controlsTopConstraint});
}

void WindowWithCustomControls::setStyleMask(unsigned mask)
{
    const unsigned old = styleMask();
    ui::Window::setStyleMask(mask);
    if (styleMask() != old)
        updateButtons();
}

void WindowWithCustomControls::toggleFullScreen()
{
    if (currentModifierFlags() & ui::ModifierOption)
        zoom();
    else
        ui::Window::toggleFullScreen();
}

void WindowWithCustomControls::flagsChanged()
{
    for (WindowButton type : kTypes)
        updateImages(type);
}

void WindowWithCustomControls::keyPressEvent(QKeyEvent* event)
{
    ui::Window::keyPressEvent(event);
    if (event->key() == Qt::Key_Alt || event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control
        || event->key() == Qt::Key_Meta)
        flagsChanged();
}

void WindowWithCustomControls::keyReleaseEvent(QKeyEvent* event)
{
    ui::Window::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Alt || event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control
        || event->key() == Qt::Key_Meta)
        flagsChanged();
}

void WindowWithCustomControls::onWindowKeyStateChanged(bool becameKey)
{
    if (becameKey)
        updateButtons();
    for (WindowButton type : kTypes)
        updateImages(type);
}
