/*
 * Builds the support window in code, dresses it from a Configurator and turns Send into a call of
 * createEmail. The constructor runs loadWindow, which makes the views, then awakeFromNib, which
 * sets up the window and shows it. Looks arrive later through setConfigurator or
 * modifyConfigurator, both ending in applyConfigurator, which stores what layoutContent and
 * applyTextViewBorderColor use afterwards and asks for a new layout. Calls also come back from the
 * views: ContentView reports layout and appearance changes, and the buttons run their actions.
 * Guards on the window and the controls let calls return early while these do not exist yet.
 */
#include "promo/support/ZTSupportDialogWC.h"

#include "controls/fx/AccessibilityExtensions.h"
#include "promo/support/SupportDialogLocalizable.h"
#include "promo/support/ZTSupportDialogScroller.h"
#include "windows/windowclasses/WindowWithCustomControlsCanBecomeKeyWindow.h"

#include "platform/ui/layers/Layer.h"

#include <QTextCursor>

namespace {

constexpr double kMargin = 24;
constexpr double kHeaderHeight = 48;
constexpr double kSendWidth = 160;
constexpr double kSendHeight = 32;

class ContentView : public ui::View {
public:
    ContentView(const ui::Rect& frame, ZTSupportDialogWC& owner) : View(frame), m_owner(owner) {}
    // Puts y = 0 at the top edge; layoutContent counts its rows downwards from there.
    bool isFlipped() const override { return true; }
    void layout() override
    {
        m_owner.layoutContent();
        View::layout();
    }
    void viewDidChangeEffectiveAppearance() override
    {
        View::viewDidChangeEffectiveAppearance();
        m_owner.applyTextViewBorderColor();
    }

private:
    ZTSupportDialogWC& m_owner;
};

} // namespace

ZTSupportDialogWC::ZTSupportDialogWC() : WindowController(static_cast<ui::Window*>(nullptr))
{
    // A call from the constructor reaches this class's loadWindow and awakeFromNib, not the
    // overrides of a subclass.
    loadWindow();
}

ZTSupportDialogWC::~ZTSupportDialogWC()
{
    // The window may have been given another delegate since; only this controller's own
    // registration is taken back.
    if (isWindowLoaded() && window()->delegate() == this)
        window()->setDelegate(nullptr);
}

void ZTSupportDialogWC::loadWindow()
{
    if (isWindowLoaded())
        return;
    auto* window = new WindowWithCustomControlsCanBecomeKeyWindow(ui::Rect(0, 0, kWidth, kHeight));
    auto* content = new ContentView(ui::Rect(0, 0, kWidth, kHeight), *this);
    m_backgroundContainerView = new ui::View(content->bounds());
    // Subviews are added from back to front: the background container first, then the body colour,
    // then the controls over them.
    content->addSubview(m_backgroundContainerView);
    m_activeAreaBackgroundView = new ColoredView;
    content->addSubview(m_activeAreaBackgroundView);
    m_cornerFixer = new ColoredView;
    content->addSubview(m_cornerFixer);
    m_headerTitle = ui::TextField::labelWithString(QString());
    content->addSubview(m_headerTitle);
    m_messageLabel = ui::TextField::labelWithString(QString());
    content->addSubview(m_messageLabel);
    m_textViewBGView = new ColoredView;
    content->addSubview(m_textViewBGView);
    m_messageTextView = new SupportDialogTextView;
    m_scrollHost = content->embedWidget(m_messageTextView, ui::Rect(0, 0, 10, 10), 0);
    m_attachmentCheckbox = new SupportDialogCheckboxButtton;
    m_attachmentCheckbox->setButtonType(ui::ButtonType::Switch);
    m_attachmentCheckbox->setImagePosition(ui::ImagePosition::ImageLeft);
    m_attachmentCheckbox->setAction([this](QObject* sender) { checkboxChanged(qobject_cast<ui::Button*>(sender)); });
    content->addSubview(m_attachmentCheckbox);
    m_sendButton = new HoverCustomButton(ui::Rect(0, 0, kSendWidth, kSendHeight));
    m_sendButton->setBordered(false);
    m_sendButton->setImagePosition(ui::ImagePosition::ImageOverlaps);
    m_sendButton->setImageScaling(ui::ImageScaling::AxesIndependently);
    m_sendButton->setAction([this](QObject*) { sendMessage(); });
    content->addSubview(m_sendButton);
    window->setContentView(content);
    window->setTarget(WindowButton::Close, this, [this](QObject*) { closeWindow(); });
    // awakeFromNib works through window(), so the window must be set, with its content view in
    // place, before it runs.
    setWindow(window);
    awakeFromNib();
    windowDidLoad();
}

void ZTSupportDialogWC::awakeFromNib()
{
    ui::Window* w = window();
    // The delegate is set before the window is ordered front, so that windowDidBecomeKey can move
    // the focus once the window turns key.
    w->setDelegate(this);
    w->setObjectName(QStringLiteral("supportDialog.window"));
    w->setBackgroundColor(ui::Color::clear());
    w->setOpaque(false);
    w->setHasShadow(true);
    w->setMovableByWindowBackground(true);
    w->setTitlebarAppearsTransparent(true);
    w->contentView()->setWantsLayer(true);
    m_sendButton->setTitle(SupportDialogLocalizable::sendButtonTitle());
    m_activeAreaBackgroundView->setWantsLayer(true);
    // During construction no configurator is held yet, so this returns at once; that is why
    // updateKeyViewLoop is also called below.
    applyConfigurator(m_configurator);
    const bool attach = !(m_configurator && m_configurator->attachProfileDataOwner
        && !m_configurator->attachProfileDataOwner->isNeedToAttachProfileReport());
    m_attachmentCheckbox->setState(attach ? ui::ControlStateValue::On : ui::ControlStateValue::Off);
    updateKeyViewLoop();
    w->center();
    w->makeKeyAndOrderFront();
    focusMessageTextView();
    applyTextViewBorderColor();
    m_headerTitle->setAccessibilityIdentifier(QStringLiteral("supportDialog.header.field"));
    m_messageLabel->setAccessibilityIdentifier(QStringLiteral("supportDialog.message.field"));
    m_scrollHost->setAccessibilityIdentifier(QStringLiteral("supportDialog.message.textView"));
    m_messageTextView->setObjectName(QStringLiteral("supportDialog.message.textView"));
    m_attachmentCheckbox->setAccessibilityIdentifier(QStringLiteral("supportDialog.attachment.button"));
    m_sendButton->setAccessibilityIdentifier(QStringLiteral("supportDialog.send.button"));
}

void ZTSupportDialogWC::setConfigurator(std::optional<Configurator> configurator)
{
    m_configurator = std::move(configurator);
    // An empty configurator changes nothing on screen: applyConfigurator returns and the last
    // looks stay.
    applyConfigurator(m_configurator);
}

void ZTSupportDialogWC::modifyConfigurator(const std::function<void(Configurator&)>& change)
{
    if (!m_configurator)
        return;
    change(*m_configurator);
    applyConfigurator(m_configurator);
}

void ZTSupportDialogWC::applyConfigurator(const std::optional<Configurator>& configurator)
{
    if (!configurator || !isWindowLoaded() || !m_sendButton)
        return;
    const Configurator& c = *configurator;
    ui::Window* w = window();
    if (auto* custom = qobject_cast<WindowWithCustomControls*>(w)) {
        custom->setControlsLeading(c.controlsLeading);
        custom->setControlsTop(c.controlsTop);
    }
    if (ui::Layer* layer = w->contentView()->layer())
        layer->setCornerRadius(c.windowCornerRadius);
    const QString title = SupportDialogLocalizable::windowTitleWith(c.defaultAppName);
    w->setTitle(title);
    // Runs only when the view differs, so applying the same configurator again does not take the
    // background out and put it back.
    if (c.backgroundView != m_backgroundView) {
        if (m_backgroundView)
            m_backgroundView->removeFromSuperview();
        m_backgroundView = c.backgroundView;
        if (m_backgroundView) {
            m_backgroundView->setFrame(m_backgroundContainerView->bounds());
            m_backgroundView->setAutoresizingMask(ui::View::WidthSizable | ui::View::HeightSizable);
            m_backgroundContainerView->addSubview(m_backgroundView, ui::View::Ordering::Below, nullptr);
        }
    }
    m_titleTop = c.titleTopDistance;
    // A null style leaves the text that is there now; the same holds for the header and the prompt
    // below.
    if (c.placeholderAttrStringStyle)
        m_messageTextView->setPlaceholderAttrString(
            c.placeholderAttrStringStyle->convertString(SupportDialogLocalizable::textViewPlaceholder()));
    m_textViewBGView->setCornerRadius(8);
    m_textViewBGView->setBackgroundColor(c.textViewBackgroundColor);
    m_textViewBGView->setWantsLayer(true);
    m_textViewBGView->setBorderWidth(c.textViewBorderWidth);
    m_textViewBorderColor = c.textViewBorderColor;
    applyTextViewBorderColor();
    m_activeAreaBackgroundView->setBackgroundColor(c.activeAreaBackgroundColor);
    m_activeAreaBackgroundView->setCornerRadius(c.windowCornerRadius);
    m_cornerFixer->setBackgroundColor(c.activeAreaBackgroundColor);
    m_sendButton->setWithImage(
        c.sendButtonImageSet.image, c.sendButtonImageSet.hoverImage, c.sendButtonImageSet.alternativeImage);
    if (c.sendButtonStyle)
        m_sendButton->apply(*c.sendButtonStyle);
    if (c.headerTitleStyle)
        AccessibilityExtensions::setAttributedStringValueAndAccessibilityLabel(
            *m_headerTitle, c.headerTitleStyle->convertString(title));
    if (c.messageLabelStyle)
        AccessibilityExtensions::setAttributedStringValueAndAccessibilityLabel(
            *m_messageLabel, c.messageLabelStyle->convertString(SupportDialogLocalizable::message()));
    // Read back after the label is filled, so the field is announced with the prompt just set.
    const QString prompt = m_messageLabel->stringValue();
    m_messageTextView->setAccessibleName(prompt);
    m_scrollHost->setAccessibilityLabel(prompt);
    // Both images are needed as well as the style: with only one of them the box is hidden.
    const bool showCheckbox = c.attachmentCheckboxStyle && c.checkboxImage && c.checkboxAlternateImage;
    if (showCheckbox) {
        m_attachmentCheckbox->setImage(*c.checkboxImage);
        m_attachmentCheckbox->setAlternateImage(*c.checkboxAlternateImage);
        m_attachmentCheckbox->setupTitleLabel();
        m_attachmentCheckbox->setAttributedTitle(
            c.attachmentCheckboxStyle->convertString(SupportDialogLocalizable::checkboxTitle()));
    }
    m_attachmentCheckbox->setHidden(!showCheckbox);
    // The box must be shown or hidden before this, since keyViewLoop includes it only while it is
    // visible.
    updateKeyViewLoop();
    ui::TextAttributes typing = c.textViewtypingAttrs;
    typing.foregroundColor = c.textViewTextColor;
    m_messageTextView->setTypingAttributes(typing);
    if (c.cursorColor)
        m_messageTextView->setInsertionPointColor(*c.cursorColor);
    applyScrollerColors(c);
    w->contentView()->setNeedsLayout(true);
}

void ZTSupportDialogWC::applyScrollerColors(const Configurator& c)
{
    for (QScrollBar* bar : {m_messageTextView->verticalScrollBar(), m_messageTextView->horizontalScrollBar()}) {
        auto* scroller = qobject_cast<ZTSupportDialogScroller*>(bar);
        if (!scroller)
            continue;
        // A colour that is not set keeps the scroller's present one, so a later configurator
        // without it does not bring the default back.
        if (c.scrollerKnobColor)
            scroller->knobColor = *c.scrollerKnobColor;
        if (c.scrollerTrackColor)
            scroller->trackColor = *c.scrollerTrackColor;
        if (c.scrollerTrackBorderColor)
            scroller->trackBorderColor = c.scrollerTrackBorderColor;
        scroller->update();
    }
}

void ZTSupportDialogWC::applyTextViewBorderColor()
{
    if (!m_textViewBGView)
        return;
    // The colour is kept in m_textViewBorderColor so that an appearance change can set it again
    // without going through the configurator.
    m_textViewBGView->setBorderColor(m_textViewBorderColor);
}

std::vector<QWidget*> ZTSupportDialogWC::keyViewLoop() const
{
    std::vector<QWidget*> loop{m_messageTextView.data()};
    if (m_attachmentCheckbox && !m_attachmentCheckbox->isHidden())
        loop.push_back(m_attachmentCheckbox.data());
    loop.push_back(m_sendButton.data());
    return loop;
}

void ZTSupportDialogWC::updateKeyViewLoop()
{
    if (!isWindowLoaded() || !m_sendButton)
        return;
    const auto loop = keyViewLoop();
    // The buttons take the focus by Tab but not by a click, so clicking one leaves it in the
    // message field; the field keeps its own policy.
    for (QWidget* w : loop)
        if (w != m_messageTextView)
            w->setFocusPolicy(Qt::TabFocus);
    // Links neighbours: with the check box shown, message to box and box to Send; without it, just
    // message to Send.
    for (size_t i = 0; i + 1 < loop.size(); ++i)
        QWidget::setTabOrder(loop[i], loop[i + 1]);
    // The window's own controls come first, then the content from top to bottom.
    AccessibilityExtensions::Elements children = AccessibilityExtensions::customControlsAccessibilityChildren(window());
    for (ui::AccessibilityElement* e : std::initializer_list<ui::AccessibilityElement*>{
             m_headerTitle.data(), m_messageLabel.data(), m_scrollHost.data()})
        if (e)
            children.push_back(e);
    if (m_attachmentCheckbox && !m_attachmentCheckbox->isHidden())
        children.push_back(m_attachmentCheckbox.data());
    children.push_back(m_sendButton.data());
    AccessibilityExtensions::setAccessibilityChildrenKeepingFocus(*window()->contentView(), children);
}

void ZTSupportDialogWC::focusMessageTextView()
{
    // Does nothing while another window is key; windowDidBecomeKey calls it again when this one
    // is.
    if (isWindowLoaded() && window()->isKeyWindow())
        window()->makeFirstResponder(m_messageTextView);
}

void ZTSupportDialogWC::windowDidBecomeKey(ui::Window&)
{
    focusMessageTextView();
}

void ZTSupportDialogWC::windowWillClose(ui::Window&)
{
    if (onUserAction)
        onUserAction(UserAction{UserAction::Close{}});
}

void ZTSupportDialogWC::checkboxChanged(ui::Button* sender)
{
    // Without an owner nothing is stored here; sendMessage then reads the box.
    if (m_configurator && m_configurator->attachProfileDataOwner && sender)
        m_configurator->attachProfileDataOwner->setIsNeedToAttachProfileReport(
            sender->state() == ui::ControlStateValue::On);
}

void ZTSupportDialogWC::sendMessage()
{
    if (m_configurator) {
        const Configurator& c = *m_configurator;
        // An empty custom subject still counts as set; only a missing one gives the standard
        // subject.
        const QString subject = c.emailCustomSubject ? *c.emailCustomSubject : EmailLocalizable::subjectSupport();
        // Without an owner the box itself holds the choice (it starts switched on).
        const bool attach = c.attachProfileDataOwner ? c.attachProfileDataOwner->isNeedToAttachProfileReport()
                                                     : m_attachmentCheckbox->state() == ui::ControlStateValue::On;
        const QString body = m_messageTextView->toPlainText();
        // The mail is handed over before onUserAction reports Send, and a missing callback skips
        // just its own step.
        if (c.createEmail)
            c.createEmail(subject, body, attach);
        if (onUserAction)
            onUserAction(UserAction{UserAction::Send{attach}});
    }
    closeWindow();
    m_messageTextView->clear();
}

void ZTSupportDialogWC::closeWindow()
{
    if (isWindowLoaded())
        window()->close();
}

void ZTSupportDialogWC::layoutContent()
{
    // The Send button is the last control loadWindow makes, so while it is missing the views
    // placed below may be missing too.
    if (!m_sendButton)
        return;
    ui::View* content = window()->contentView();
    const ui::Rect b = content->bounds();
    m_backgroundContainerView->setFrame(b);
    if (m_backgroundView)
        m_backgroundView->setFrame(m_backgroundContainerView->bounds());
    // The 11 matches Configurator's default and serves until a configurator is set.
    const double radius = m_configurator ? m_configurator->windowCornerRadius : 11;
    m_activeAreaBackgroundView->setFrame(ui::Rect(0, kHeaderHeight, b.width(), b.height() - kHeaderHeight));
    // A strip as high as the radius covers the top of the body, so its rounded upper corners look
    // square against the header; the lower ones stay round.
    m_cornerFixer->setFrame(ui::Rect(0, kHeaderHeight, b.width(), radius));
    // The header sits right of the window's own close button.
    const double headerLeft = 56;
    m_headerTitle->setFrame(ui::Rect(headerLeft, m_titleTop, b.width() - headerLeft - kMargin, 24));
    const double width = b.width() - 2 * kMargin;
    m_messageLabel->setFrame(ui::Rect(kMargin - 2, kHeaderHeight + 12, width + 2, 27));
    const bool checkbox = !m_attachmentCheckbox->isHidden();
    const double sendY = b.height() - kMargin - kSendHeight;
    const double boxTop = kHeaderHeight + 12 + 27 + 8;
    // In a content height of 400, Send starts at 344 and the field at 95. Without the check box
    // the field ends at 328 and is 233 high; with it, it ends at 300, 205 high, and the box takes
    // 308 to 328.
    const double boxBottom = sendY - 16 - (checkbox ? 28 : 0);
    const ui::Rect box(kMargin, boxTop, width, std::max(40.0, boxBottom - boxTop));
    m_textViewBGView->setFrame(box);
    // One point in from the box on each side, so a border one point wide stays visible round the
    // field.
    m_scrollHost->setFrame(box.insetBy(1, 1));
    m_attachmentCheckbox->setFrame(ui::Rect(kMargin, box.maxY() + 8, width, 20));
    const ui::Size send = m_sendButton->intrinsicContentSize();
    // A long title widens the button to the left; its right edge stays 24 from the window's.
    const double sendWidth = std::max(kSendWidth, send.width);
    m_sendButton->setFrame(ui::Rect(b.width() - kMargin - sendWidth, sendY, sendWidth, kSendHeight));
}
