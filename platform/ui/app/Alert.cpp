/*
 * Builds a titled window with two wrapping labels, a check box and a row of push buttons, and
 * reports the pressed button as a code. Both ways of showing it call layout() first, so texts and
 * buttons have to be set before that. A press goes to buttonPressed(), which ends the sheet or the
 * modal loop, depending on whether m_sheetParent or m_modal is set.
 */
#include "platform/ui/app/Alert.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/app/Application.h"
#include "platform/ui/app/Window.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/text/Font.h"

namespace ui {

namespace {
constexpr double kWidth = 420;
constexpr double kMargin = 20;
constexpr double kButtonHeight = 28;
constexpr double kButtonMinWidth = 84;
constexpr double kSpacing = 8;
} // namespace

Alert::Alert(QObject* parent) : QObject(parent)
{
    // The height of 140 is provisional; layout() replaces it.
    m_window = std::make_unique<Window>(Rect(0, 0, kWidth, 140), WindowStyleMaskTitled);
    View* content = m_window->contentView();
    m_messageLabel = TextField::wrappingLabelWithString(QString());
    m_messageLabel->setFont(Font::boldSystemFont(13));
    content->addSubview(m_messageLabel);
    m_informativeLabel = TextField::wrappingLabelWithString(QString());
    m_informativeLabel->setFont(Font::systemFont(11));
    content->addSubview(m_informativeLabel);
    m_suppressionButton = new Button(Rect(0, 0, 200, 18));
    m_suppressionButton->setButtonType(ButtonType::Switch);
    m_suppressionButton->setTitle(QStringLiteral("Do not show this message again"));
    m_suppressionButton->setHidden(true);
    content->addSubview(m_suppressionButton);
}

// Defined here because destroying the unique_ptr needs the complete Window type, which the header
// only forward-declares.
Alert::~Alert() = default;

void Alert::setMessageText(const QString& text)
{
    m_messageText = text;
    m_messageLabel->setStringValue(text);
}

void Alert::setInformativeText(const QString& text)
{
    m_informativeText = text;
    m_informativeLabel->setStringValue(text);
}

Button* Alert::addButtonWithTitle(const QString& title)
{
    auto* button = new Button(Rect(0, 0, kButtonMinWidth, kButtonHeight));
    button->setTitle(title);
    const int index = int(m_buttons.size());
    // Position is tested before title, so a first button titled "Cancel" gets Return, not Escape.
    if (index == 0)
        button->setKeyEquivalent(QStringLiteral("\r"));
    else if (title == QLatin1String("Cancel"))
        button->setKeyEquivalent(QStringLiteral("\x1b"));
    if (!button->keyEquivalent().isEmpty())
        button->setKeyEquivalentModifierMask(0);
    button->setAction([this, index](QObject*) { buttonPressed(index); });
    m_window->contentView()->addSubview(button);
    m_buttons.push_back(button);
    return button;
}

void Alert::setShowsSuppressionButton(bool on)
{
    m_showsSuppressionButton = on;
    m_suppressionButton->setHidden(!on);
}

Window* Alert::window() const
{
    return m_window.get();
}

void Alert::layout()
{
    // The fallback button stays in m_buttons, so a second layout() does not add another.
    if (m_buttons.empty())
        addButtonWithTitle(QStringLiteral("OK"));
    const double textWidth = kWidth - 2 * kMargin;
    auto heightOf = [textWidth](TextField* label) {
        if (label->stringValue().isEmpty())
            return 0.0;
        // Measures the text wrapped at 380 wide, with 10000 as practically unlimited height;
        // rounding up keeps a fractional last line from being cut.
        return std::ceil(label->cell()->cellSizeForBounds(Rect(0, 0, textWidth, 10000), *label).height);
    };
    const double messageHeight = heightOf(m_messageLabel);
    const double informativeHeight = heightOf(m_informativeLabel);
    const double suppressionHeight = m_showsSuppressionButton ? 18 + kSpacing : 0;
    // With a message 16 high and an informative text 14 high, this is 20 + 16 + 22 + 16 + 28 + 20
    // = 122; the check box adds 26.
    const double height = kMargin + messageHeight + (informativeHeight > 0 ? kSpacing + informativeHeight : 0)
        + kSpacing * 2 + suppressionHeight + kButtonHeight + kMargin;
    m_window->setContentSize(Size(kWidth, height));
    // y up: the buttons sit at the bottom, the texts from the top down.
    double x = kWidth - kMargin;
    // Placed from the right edge leftwards, so the first button is rightmost: at minimum width the
    // first starts at x 316 and the second at 224.
    for (Button* button : m_buttons) {
        const double w = std::max(kButtonMinWidth, button->intrinsicContentSize().width + 24);
        x -= w;
        button->setFrame(Rect(x, kMargin, w, kButtonHeight));
        x -= kSpacing;
    }
    double y = kMargin + kButtonHeight + kSpacing;
    if (m_showsSuppressionButton) {
        m_suppressionButton->setFrame(Rect(kMargin, y, textWidth, 18));
        y += 18 + kSpacing;
    }
    double top = height - kMargin;
    m_messageLabel->setFrame(Rect(kMargin, top - messageHeight, textWidth, messageHeight));
    top -= messageHeight + kSpacing;
    m_informativeLabel->setFrame(Rect(kMargin, top - informativeHeight, textWidth, informativeHeight));
    m_informativeLabel->setHidden(informativeHeight <= 0);
}

int Alert::runModal()
{
    layout();
    // Set only around the loop, so a press at another time does not reach stopModalWithCode(),
    // which ends the innermost session whoever started it.
    m_modal = true;
    const int response = Application::shared().runModalForWindow(m_window.get());
    m_modal = false;
    // runModalForWindow() shows the window again if it was still visible when the loop ended, so
    // it has to be ordered out here.
    m_window->orderOut();
    return response;
}

void Alert::beginSheetModalForWindow(Window* parent, std::function<void(int)> handler)
{
    layout();
    if (!parent) {
        // Without a parent the alert runs modally, so the handler is called before this method
        // returns.
        if (handler)
            handler(runModal());
        return;
    }
    m_sheetParent = parent;
    // The alert may be destroyed before the sheet ends; the handler is held by the closure and
    // still runs. The parent is cleared first, so the handler finds the alert no longer marked as
    // a sheet.
    QPointer<Alert> self(this);
    parent->beginSheet(m_window.get(), [self, handler = std::move(handler)](int response) {
        if (self)
            self->m_sheetParent = nullptr;
        if (handler)
            handler(response);
    });
}

void Alert::buttonPressed(int index)
{
    // Codes follow the order of adding: the third button has index 2 and answers FirstButton + 2.
    const int code = ModalResponse::FirstButton + index;
    if (m_sheetParent) {
        m_sheetParent->endSheet(m_window.get(), code);
        return;
    }
    if (m_modal)
        Application::shared().stopModalWithCode(code);
}

} // namespace ui
