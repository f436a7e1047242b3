/*
 * Builds the rate dialog's content and turns the pointer and clicks on its five stars into lit
 * images and callbacks. The constructor makes empty labels and unlit stars, awakeFromNib() fills
 * the texts, and layout() stacks everything from the top down. Stars report the pointer to this
 * view, which relights the whole row, since a star's look depends on its place in it. A click
 * calls the actions the owner has set; unset ones are skipped.
 */
#include "promo/rate/RateDialogView.h"

#include "foundation/text/ByteCountFormatter.h"
#include "platform/core/Bundle.h"
#include "platform/core/Clock.h"
#include "platform/core/dispatch/Dispatch.h"
#include "platform/core/dispatch/Queue.h"
#include "promo/identity/AppIdentity.h"
#include "promo/rate/RateDialogWCLocalizable.h"
#include "styles/TagweaveBridge.h"

using namespace foundation;
using namespace styles;

namespace promo {

namespace {

constexpr double kStarSize = 36;
constexpr double kStarSpacing = 10;
constexpr double kHeaderHeight = 48;

ui::Image starImage(bool lit)
{
    return ui::Image::named(lit ? QStringLiteral("rate_dialog_star_gold") : QStringLiteral("rate_dialog_star_empty"),
        platform::Bundle::main().resourcePath());
}

ui::TextField* label()
{
    auto* field = ui::TextField::labelWithString(QString());
    field->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    return field;
}

} // namespace

RateDialogView::RateDialogView(const ui::Rect& frame) : ui::View(frame)
{
    m_pTitleLabel = label();
    m_pFirstTextPartLabel = label();
    m_pCleanInformationLabel = label();
    for (ui::TextField* f : {m_pTitleLabel.data(), m_pFirstTextPartLabel.data(), m_pCleanInformationLabel.data()})
        addSubview(f);
    for (int i = 0; i < 5; ++i) {
        auto* star = new RateStarButton(ui::Rect(0, 0, kStarSize, kStarSize));
        star->setRateDialog(this);
        star->setAccessibilityLabel(QString::number(i + 1));
        // The action hands over the sender, and onButtonPressed() finds its rank by its place in
        // m_stars.
        star->setAction([this](QObject* sender) { onButtonPressed(sender); });
        addSubview(star);
        m_stars[i] = star;
    }
    // Must follow the loop: fillStarButton() finds a star's rank through m_stars and skips one not
    // stored there yet.
    fillStars(0);
}

platform::dispatch::Queue& RateDialogView::queue() const
{
    // The mouse handlers take both the time and the delay from this queue, so a queue set in place
    // of the main one governs both.
    return m_queue ? *m_queue : static_cast<platform::dispatch::Queue&>(platform::dispatch::main());
}

RateStarButton* RateDialogView::starButton(int stars) const
{
    return stars >= 1 && stars <= 5 ? m_stars[stars - 1].data() : nullptr;
}

void RateDialogView::awakeFromNib(quint64 cleanedSize)
{
    const auto version = AppIdentity::getAppVersion();
    // Without a version the title would have a gap, so no text is filled and the labels stay as
    // the constructor left them.
    if (!version)
        return;
    const QString name = AppIdentity::appNameForTexts();
    {
        TagweaveBridge bridge;
        bridge.bridgedApplyWithFigmaStyle(
            FigmaTextStyle::popups_title2, FigmaColor::text_2, TagweaveBridge::DefaultTag());
        m_pTitleLabel->setAttributedStringValue(bridge.convertString(
            bridge.prepareString(RateDialogWCLocalizable::rateDialogWCTitleWithAppName(name, *version))));
    }
    if (m_pFirstTextPartLabel) {
        TagweaveBridge bridge;
        bridge.bridgedApplyWithFigmaStyle(
            FigmaTextStyle::title3, FigmaColor::popups_text_1, TagweaveBridge::DefaultTag());
        auto paragraph = std::make_shared<ui::ParagraphStyle>();
        paragraph->alignment = ui::TextAlignment::Center;
        paragraph->lineSpacing = 0;
        paragraph->minimumLineHeight = 14;
        paragraph->maximumLineHeight = 14;
        paragraph->lineBreakMode = ui::LineBreakMode::ByWordWrapping;
        bridge.setParagraphStyle(paragraph, TagweaveBridge::DefaultTag());
        m_pFirstTextPartLabel->setAttributedStringValue(bridge.convertString(QStringLiteral("\t\n")
            + bridge.prepareString(RateDialogWCLocalizable::rateDialogMessageWithAppName(name))));
    }
    if (m_pCleanInformationLabel) {
        // With nothing freed the line is hidden, and layout() then gives it no room.
        if (cleanedSize == 0) {
            m_pCleanInformationLabel->setHidden(true);
        } else {
            ByteCountFormatter formatter;
            formatter.setCountStyle(ByteCountFormatter::CountStyle::Memory);
            TagweaveBridge bridge;
            bridge.bridgedApplyWithFigmaStyle(
                FigmaTextStyle::popups_1, FigmaColor::popups_text_1, TagweaveBridge::DefaultTag());
            // The sentence takes the default tag's style and the size the "progress" one; the name
            // must match the tag passed to the text below, or the size loses its own style.
            bridge.bridgedApplyWithFigmaStyle(
                FigmaTextStyle::popups_2, FigmaColor::popups_text_1, QStringLiteral("progress"));
            auto paragraph = std::make_shared<ui::ParagraphStyle>();
            paragraph->alignment = ui::TextAlignment::Center;
            bridge.setParagraphStyle(paragraph, TagweaveBridge::DefaultTag());
            m_pCleanInformationLabel->setAttributedStringValue(
                bridge.convertString(RateDialogWCLocalizable::rateDialogCleanedSpaceLabelWithSpace(
                    bridge.prepareString(formatter.stringFromByteCount(cleanedSize)), QStringLiteral("progress"))));
            // Shows the line again in case an earlier call with 0 hid it.
            m_pCleanInformationLabel->setHidden(false);
        }
    }
    // The message height and the hidden state of the size line both shape the layout, so it has to
    // run again.
    setNeedsLayout(true);
}

int RateDialogView::getCountStarsFromButton(const QObject* button) const
{
    // Returns the rank from 1 to 5, or 0 for no star. The null test matters because a deleted star
    // leaves a null QPointer, which a null button would otherwise match.
    for (int i = 0; i < 5; ++i)
        if (button && m_stars[i] == button)
            return i + 1;
    return 0;
}

void RateDialogView::fillStarButton(RateStarButton* button, int starsCount)
{
    const int index = getCountStarsFromButton(button);
    if (!index)
        return;
    // With a count of 3, stars 1 to 3 are lit and 4 and 5 are not; a count of 0 lights none.
    const bool lit = !(starsCount < index);
    button->setImage(starImage(lit));
    // The image can't be asked whether it is the gold one, so litStars() reads this property
    // instead.
    button->setProperty("ztStarLit", lit);
}

void RateDialogView::fillStars(int starsCount)
{
    for (int i = 0; i < 5; ++i)
        fillStarButton(m_stars[i], starsCount);
}

int RateDialogView::litStars() const
{
    int lit = 0;
    for (int i = 0; i < 5; ++i)
        if (m_stars[i] && m_stars[i]->property("ztStarLit").toBool())
            ++lit;
    return lit;
}

void RateDialogView::onMouseEnteredButton(RateStarButton* button)
{
    // The time of entry lets a reset still pending from the star just left see that the pointer
    // has moved on.
    m_pMouseEnterDate = queue().clock().monotonic();
    fillStars(getCountStarsFromButton(button));
}

void RateDialogView::onMouseExitButton(RateStarButton*)
{
    // Clearing at once would make the row flicker while the pointer crosses the 10 point gap
    // between stars. If it leaves at 10.00 and enters the next star at 10.02, the reset at 10.10
    // sees the later entry and does nothing; without a new entry it clears the row.
    const double left = queue().clock().monotonic();
    // The view may be gone when the delay ends, so the block holds a guarded pointer.
    QPointer<RateDialogView> self(this);
    queue().after(0.1, [self, left] {
        if (!self)
            return;
        // The pointer went on to another star meanwhile.
        if (self->m_pMouseEnterDate && *self->m_pMouseEnterDate >= left)
            return;
        self->fillStars(0);
    });
}

void RateDialogView::onButtonPressed(QObject* sender)
{
    if (!qobject_cast<ui::Button*>(sender))
        return;
    const int stars = getCountStarsFromButton(sender);
    if (stars < 4)
        onRatedBad();
    else
        onRatedGood();
    // Both calls follow the rating for good and bad alike. Closing comes last, and no member is
    // touched after it.
    if (m_actions.starClicked)
        m_actions.starClicked();
    if (m_actions.close)
        m_actions.close();
}

void RateDialogView::onRatedGood()
{
    if (m_actions.ratedGood)
        m_actions.ratedGood();
}

void RateDialogView::onRatedBad()
{
    if (m_actions.ratedBad)
        m_actions.ratedBad();
}

QString RateDialogView::replaceTag(const QString& tag, const QString& source, const QString& value)
{
    // QString::replace() edits in place, so it works on a copy; every occurrence of the tag is
    // replaced.
    QString out = source;
    return out.replace(tag, value);
}

void RateDialogView::layout()
{
    const ui::Rect b = bounds();
    const double margin = 28;
    const double width = b.width() - 2 * margin;
    m_pTitleLabel->setFrame(ui::Rect(64, 14, b.width() - 64 - margin, 22));
    double y = kHeaderHeight + 10;
    // The text is measured at the width it will get, plus 4 for slack, and takes at least 34 so
    // that a short message keeps its room.
    const double messageHeight = std::max(
        34.0, m_pFirstTextPartLabel->attributedStringValue().boundingRect(ui::Size(width, 1000)).height() + 4);
    m_pFirstTextPartLabel->setFrame(ui::Rect(margin, y, width, messageHeight));
    y += messageHeight + 10;
    // With a message 34 high, y is 102 here; the size line moves the stars down to 140, and
    // without it they stay at 102.
    if (!m_pCleanInformationLabel->isHidden()) {
        m_pCleanInformationLabel->setFrame(ui::Rect(margin, y, width, 24));
        y += 24 + 14;
    }
    // The row is 5 * 36 + 4 * 10 = 220 wide, so in a view 400 wide it starts at 90.
    const double row = 5 * kStarSize + 4 * kStarSpacing;
    double x = (b.width() - row) / 2;
    for (int i = 0; i < 5; ++i) {
        m_stars[i]->setFrame(ui::Rect(x, y, kStarSize, kStarSize));
        x += kStarSize + kStarSpacing;
    }
    View::layout();
}

} // namespace promo
