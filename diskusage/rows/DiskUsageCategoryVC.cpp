/*
 * Runs one category row: a head with marker, name and size, and details that open below it. A new
 * item, new file figures or a given style leads to refresh, which writes the labels, detail lines
 * and launch button from m_item, m_filesInfo and m_style. A press goes to
 * diskUsageCategorySectionWasClicked, which starts the opening or closing animation and tells the
 * delegate. From the press until that animation completes m_toggleIsEnable is false, and further
 * presses are dropped.
 */
#include "diskusage/rows/DiskUsageCategoryVC.h"

#include "platform/core/NotificationCenter.h"

#include <limits>

#include "controls/views/NSUnsmoothableTextFieldCell.h"
#include "diskusage/model/DiskUsageCategoryType.h"
#include "diskusage/model/DiskUsageLocalizable.h"
#include "diskusage/rows/DiskUsageCategoryColors.h"
#include "foundation/text/ByteSizeFormatter.h"
#include "platform/ui/layers/AnimationContext.h"
#include "platform/ui/layers/ViewAnimator.h"
#include "platform/ui/layout/ConstraintAnimator.h"

using namespace foundation;
using namespace controls;

namespace diskusage {

namespace {

using ui::Constraint;

// A view that still translates its autoresizing mask gets constraints made from its frame, and
// those would conflict with the ones activated in buildViews.
void noMask(std::initializer_list<ui::View*> views)
{
    for (ui::View* v : views)
        v->setTranslatesAutoresizingMaskIntoConstraints(false);
}

} // namespace

// The root view is made without a parent and stays so until a container takes it; the destructor
// relies on this to tell who has to delete it. The size label starts as "...", the same text that
// sizeText gives for an unknown size.
DiskUsageCategoryVC::DiskUsageCategoryVC(QObject* parent)
    : QObject(parent),
      m_view(new DiskUsageCategoryView(ui::Rect(0, 0, 280, kClosedHeight))),
      m_backgroundView(new DiskUsageCategoryBackgroundView()),
      m_coloredMarker(new ColoredView(ui::Rect(0, 0, 8, 8))),
      m_categoryNameLabel(ui::TextField::labelWithString(QString())),
      m_sizeLabel(ui::TextField::labelWithString(QStringLiteral("..."))),
      m_disclosureButton(new ZTCustomDisclosureButton()),
      m_separator(new ColoredView()),
      m_fillingContentView(new ui::View()),
      m_detailedDataStackView(new ui::StackView()),
      m_launchButton(new LaunchCategoryButton(ui::Rect(0, 0, 200, kLaunchButtonHeight), CustomButton::Origin::Nib))
{
    buildViews();
}

DiskUsageCategoryVC::~DiskUsageCategoryVC()
{
    // The view may outlive the row inside its container; it must not call back.
    if (!m_view)
        return;
    m_view->stateListeners().remove(this);
    m_view->keyWindowListeners().remove(this);
    // A view inside a container is left to its parent; one without a parent has no other owner and
    // is deleted here.
    if (!m_view->parent())
        delete m_view.data();
}

void DiskUsageCategoryVC::buildViews()
{
    ui::View* root = m_view.data();
    // A partial figure's form depends on the row's width.
    root->setPostsFrameChangedNotifications(true);
    // Only a partial figure has two forms, so other rows queue nothing. The row is the context of
    // the queued call, so Qt drops the call if the row is destroyed first.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, ui::ViewFrameDidChangeNotification, root, [this](const platform::Notification&) {
            // After the layout pass that moved the row, so that the new text is laid out too.
            if (isPartial())
                QMetaObject::invokeMethod(this, [this] { updateSizeLabel(); }, Qt::QueuedConnection);
        });
    m_sizeLabel->setAlignment(ui::TextAlignment::Right);
    // Both texts hug their width; when the row is too narrow for both, the name gives way
    // (with an ellipsis) and the figure never does.
    using ui::LayoutOrientation;
    m_categoryNameLabel->setContentHuggingPriority(750, LayoutOrientation::Horizontal);
    m_sizeLabel->setContentHuggingPriority(750, LayoutOrientation::Horizontal);
    m_categoryNameLabel->setContentCompressionResistancePriority(740, LayoutOrientation::Horizontal);
    m_sizeLabel->setContentCompressionResistancePriority(1000, LayoutOrientation::Horizontal);
    m_categoryNameLabel->setCell(std::make_unique<NSUnsmoothableTextFieldCell>());
    m_sizeLabel->setCell(std::make_unique<NSUnsmoothableTextFieldCell>());
    // Added first, so that it lies beneath the rest of the head.
    root->addSubview(m_backgroundView);
    root->addSubview(m_coloredMarker);
    root->addSubview(m_categoryNameLabel);
    root->addSubview(m_sizeLabel);
    root->addSubview(m_disclosureButton);
    root->addSubview(m_fillingContentView);
    root->addSubview(m_separator);
    m_fillingContentView->addSubview(m_detailedDataStackView);
    m_fillingContentView->addSubview(m_launchButton);
    noMask({m_backgroundView, m_coloredMarker, m_categoryNameLabel, m_sizeLabel, m_disclosureButton, m_separator,
        m_fillingContentView, m_detailedDataStackView, m_launchButton});
    m_detailedDataStackView->setOrientation(ui::UserInterfaceLayoutOrientation::Vertical);
    m_detailedDataStackView->setAlignment(ui::StackAlignment::Width);
    m_detailedDataStackView->setSpacing(0);
    // All three heights start at 0, which is the closed row. The filling and launch heights are
    // animated on opening and closing; the stack's height is set once, when the detail lines are
    // built, so the lines are uncovered rather than stretched.
    m_fillingHeight = m_fillingContentView->heightAnchor().constraintEqualToConstant(0);
    m_launchHeight = m_launchButton->heightAnchor().constraintEqualToConstant(0);
    m_stackHeight = m_detailedDataStackView->heightAnchor().constraintEqualToConstant(0);
    // The closed part keeps its size; the details grow below it.
    Constraint::activate({
        m_backgroundView->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        m_backgroundView->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
        m_backgroundView->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
        m_backgroundView->heightAnchor().constraintEqualToConstant(kClosedHeight),
        m_coloredMarker->widthAnchor().constraintEqualToConstant(8),
        m_coloredMarker->heightAnchor().constraintEqualToConstant(8),
        m_coloredMarker->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), kNameLeading - 16),
        m_coloredMarker->centerYAnchor().constraintEqualToAnchor(m_backgroundView->centerYAnchor()),
        m_categoryNameLabel->leadingAnchor().constraintEqualToAnchor(m_coloredMarker->trailingAnchor(), 8),
        m_categoryNameLabel->centerYAnchor().constraintEqualToAnchor(m_backgroundView->centerYAnchor()),
        m_disclosureButton->widthAnchor().constraintEqualToConstant(16),
        m_disclosureButton->heightAnchor().constraintEqualToConstant(16),
        m_disclosureButton->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -6),
        m_disclosureButton->centerYAnchor().constraintEqualToAnchor(m_backgroundView->centerYAnchor()),
        m_sizeLabel->trailingAnchor().constraintEqualToAnchor(m_disclosureButton->leadingAnchor(), -(kSizeTrailing - 22)),
        m_sizeLabel->centerYAnchor().constraintEqualToAnchor(m_backgroundView->centerYAnchor()),
        m_sizeLabel->leadingAnchor().constraintGreaterThanOrEqualToAnchor(
            m_categoryNameLabel->trailingAnchor(), kNameToSizeGap),
        m_separator->topAnchor().constraintEqualToAnchor(m_backgroundView->bottomAnchor()),
        m_separator->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 10),
        m_separator->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -10),
        m_separator->heightAnchor().constraintEqualToConstant(1),
        m_fillingContentView->topAnchor().constraintEqualToAnchor(m_backgroundView->bottomAnchor()),
        m_fillingContentView->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
        m_fillingContentView->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
        m_fillingHeight,
        m_detailedDataStackView->topAnchor().constraintEqualToAnchor(m_fillingContentView->topAnchor(), 4),
        m_detailedDataStackView->leadingAnchor().constraintEqualToAnchor(m_fillingContentView->leadingAnchor()),
        m_detailedDataStackView->trailingAnchor().constraintEqualToAnchor(m_fillingContentView->trailingAnchor(), -12),
        m_stackHeight,
        m_launchButton->leadingAnchor().constraintEqualToAnchor(m_fillingContentView->leadingAnchor(), 12),
        m_launchButton->trailingAnchor().constraintEqualToAnchor(m_fillingContentView->trailingAnchor(), -12),
        m_launchButton->bottomAnchor().constraintEqualToAnchor(
            m_fillingContentView->bottomAnchor(), -kLaunchButtonBottomMargin),
        m_launchHeight,
    });
    m_view->setCornerRadius(0);
    m_view->awakeFromNib();
    m_launchButton->awakeFromNib();
    m_launchButton->setHidden(true);
    m_separator->setHidden(true);
    m_fillingContentView->setAlphaValue(0);

    // Targets, listeners and delegates of the row's views.
    m_coloredMarker->setCornerRadius(std::numeric_limits<double>::infinity());
    // There is no item and there are no file figures yet, so this only writes the "..." of the
    // size label.
    refresh();
    // The disclosure button and the head press below share one handler, so either of them opens
    // and closes the row.
    m_disclosureButton->setAction([this](QObject*) { diskUsageCategorySectionWasClicked(); });
    m_disclosureButton->setIsExpanded(false);
    m_launchButton->setDelegate(this, this);
    m_view->keyWindowListeners().add(this, this);
    m_view->stateListeners().add(this, this);
    m_backgroundView->setDelegate(this, this);
    m_view->setHeadPressAction([this] { diskUsageCategorySectionWasClicked(); }, kClosedHeight);
}

void DiskUsageCategoryVC::setDelegate(QObject* owner, DiskUsageCategoryDelegate* delegate)
{
    m_delegateOwner = owner;
    m_delegate = delegate;
}

std::optional<DiskUsageCategoryType> DiskUsageCategoryVC::category() const
{
    // Empty without an item, and also for an item that has no type itself.
    return m_item ? m_item->type() : std::nullopt;
}

void DiskUsageCategoryVC::setItem(std::optional<DiskUsageCategoryInfo> item)
{
    m_item = std::move(item);
    refresh();
}

void DiskUsageCategoryVC::setFilesInfo(std::shared_ptr<const DiskUsageFileInfoProtocol> info)
{
    m_filesInfo = std::move(info);
    refresh();
}

void DiskUsageCategoryVC::setStyleConfigurator(std::optional<UIConfigurator> style)
{
    m_style = std::move(style);
    applyStyleConfigurator();
}

// An item without a size counts as being measured: the size label and the detail values read "..."
// until updateSize.
void DiskUsageCategoryVC::resetSize()
{
    if (m_item)
        m_item->setSize(std::nullopt);
    refresh();
}

void DiskUsageCategoryVC::updateSize(std::int64_t newSize)
{
    // Without an item the new size is not kept for later.
    if (m_item)
        m_item->setSize(newSize);
    refresh();
}

// Each part checks for the data it needs, so this may run before the item, the figures or the
// style have arrived. The name comes before the size, because updateSizeLabel measures the name
// label to see what fits.
void DiskUsageCategoryVC::refresh()
{
    updateNameLabel();
    updateSizeLabel();
    if (auto type = category())
        m_coloredMarker->setBackgroundColor(ui::Color::fromQColor(DiskUsageCategory::categoryColor(*type)));
    updateDetailedData();
    updateLaunchButton();
}

// Writes a styled text as an attributed string and an unstyled one as it is. The old intrinsic
// size is thrown away either way: the constraints and updateSizeLabel measure the label by it.
void DiskUsageCategoryVC::setText(
    ui::TextField* field, const QString& text, const std::shared_ptr<const AttributedStringGenerator>& style)
{
    if (style)
        field->setAttributedStringValue(style->convertString(text));
    else
        field->setStringValue(text);
    field->invalidateIntrinsicContentSize();
}

// The style of the view's present state wins, then the row's general one; null means plain text in
// setText. A state may leave out its label style and still set the rest of its look.
std::shared_ptr<const AttributedStringGenerator> DiskUsageCategoryVC::nameStyle() const
{
    const auto& state = m_view->configuratorForState(m_view->state());
    if (state && state->nameLabelStyle)
        return state->nameLabelStyle;
    return m_style ? m_style->nameLabelStyle : nullptr;
}

// Falls back in the same order as nameStyle, so the figure can change with the state while the
// name does not, or the other way round.
std::shared_ptr<const AttributedStringGenerator> DiskUsageCategoryVC::sizeStyle() const
{
    const auto& state = m_view->configuratorForState(m_view->state());
    if (state && state->sizeLabelStyle)
        return state->sizeLabelStyle;
    return m_style ? m_style->sizeLabelMainStyle : nullptr;
}

void DiskUsageCategoryVC::updateNameLabel()
{
    // Without a category the label keeps its last name.
    if (auto type = category()) {
        setText(m_categoryNameLabel, DiskUsageCategory::categoryName(*type), nameStyle());
        // The row's disclosure button opens the row: it carries the row's name for screen readers.
        m_disclosureButton->btn()->setAccessibilityLabel(DiskUsageCategory::categoryName(*type));
    }
}

// Turns a size into the row's text. No size gives "..."; 0 gives "-" when the total is complete
// and an "at least 0 B" wording when it is partial, since unread folders may still hold something.
// Negative sizes are treated as 0.
QString DiskUsageCategoryVC::sizeText(std::optional<std::int64_t> size, bool complete)
{
    if (!size)
        return QStringLiteral("...");
    if (*size < 1)
        return complete ? QStringLiteral("-") : DiskUsageLocalizable::atLeastSizeWithSize(QStringLiteral("0 B"));
    // Values below 1 have returned already, so the cast to an unsigned type cannot wrap.
    const QString figure
        = ByteSizeFormatter().usesShortByteUnit(true).zeroPadded(true).string(static_cast<quint64>(*size));
    return complete ? figure : DiskUsageLocalizable::atLeastSizeWithSize(figure);
}

bool DiskUsageCategoryVC::isPartial() const
{
    // A row without file figures counts as complete.
    return m_filesInfo && !m_filesInfo->isComplete();
}

void DiskUsageCategoryVC::updateSizeLabel()
{
    const std::optional<std::int64_t> size = m_item ? m_item->size() : std::nullopt;
    // A measured total that leaves folders out says so, and names them on hover.
    const bool partial = size && isPartial();
    const QString text = sizeText(size, !partial);
    // The full wording goes in first even if it is replaced below, because the fit test reads this
    // label's intrinsic width.
    setText(m_sizeLabel, text, sizeStyle());
    QString tip;
    if (partial) {
        // Name and figure stay whole on one line: where the words do not fit beside the name,
        // the lower bound is marked by a sign and the tool tip says it in words.
        const double width = m_view ? m_view->bounds().size.width : 0;
        // The constants repeat the constraints of buildViews. The marker starts at kNameLeading -
        // 16 and takes 8 plus a gap of 8, so the name starts at kNameLeading; the button's 16 and
        // its margin of 6 make 22, so the figure ends kSizeTrailing from the right edge. Change
        // them together.
        const double room = width - kNameLeading - kNameToSizeGap - kSizeTrailing;
        // A width of 0 means the row has not been laid out; the full wording stays, and the frame
        // change that follows brings this method back.
        if (width > 0
            && m_categoryNameLabel->intrinsicContentSize().width + m_sizeLabel->intrinsicContentSize().width > room) {
            const QString figure
                = *size < 1 ? QStringLiteral("0 B")
                            : ByteSizeFormatter().usesShortByteUnit(true).zeroPadded(true).string(quint64(*size));
            setText(m_sizeLabel, DiskUsageLocalizable::atLeastShortSizeWithSize(figure), sizeStyle());
            tip = text;
        }
        const QStringList folders = m_filesInfo->unreadableFolders();
        if (!folders.isEmpty()) {
            const QString list = DiskUsageLocalizable::unreadableFoldersToolTipWithFolders(
                folders, m_filesInfo->unreadableFolderCount());
            // The words that did not fit come first, the unread folders on the next line.
            tip = tip.isEmpty() ? list : tip + u'\n' + list;
        }
    }
    // Set in every case, so that an empty tip clears the one left by an earlier partial figure.
    m_sizeLabel->setToolTip(tip);
}

// Gives the captions and values in display order: three for junk files, two for other categories.
// updateDetailedData pairs them with the built lines by index, so the order has to stay the same
// from call to call.
std::vector<DiskUsageCategoryVC::DetailedInfoSectionItem> DiskUsageCategoryVC::detailedItems() const
{
    if (!m_filesInfo)
        return {};
    const DiskUsageFileInfoProtocol& info = *m_filesInfo;
    // Only a folder that was read in part reads "at least".
    auto size = [](std::uint64_t bytes, bool partial) {
        if (partial)
            return sizeText(std::int64_t(bytes), false);
        // A complete 0 reads "-", as in sizeText, while a partial 0 has gone the "at least" way
        // above.
        return bytes == 0 ? QStringLiteral("-")
                          : ByteSizeFormatter().usesShortByteUnit(true).zeroPadded(true).string(bytes);
    };
    // The category comes from the file figures and not from m_item, so the details do not depend
    // on an item being set.
    const auto type = info.fileCategory();
    if (type == DiskUsageCategoryType::junkFiles)
        return {{DiskUsageLocalizable::cachesSubcategory(), size(info.cachesSize(), !info.isCachesComplete())},
            {DiskUsageLocalizable::downloadsSubcategory(), size(info.downloadsSize(), !info.isDownloadsComplete())},
            {DiskUsageLocalizable::uncleanedTrashSubcategory(), size(info.trashSize(), !info.isTrashComplete())}};
    const auto count = static_cast<std::int64_t>(info.count());
    QString countText;
    if (type == DiskUsageCategoryType::duplicateFiles)
        countText = DiskUsageLocalizable::potentialDuplicatesFileCountWithCount(count);
    else if (type == DiskUsageCategoryType::applications)
        countText = DiskUsageLocalizable::applicationsCountWithCount(count);
    else
        countText = DiskUsageLocalizable::biggestFilesCountWithCount(count);
    return {{DiskUsageCategory::subcategoryName(type), countText},
        {DiskUsageLocalizable::usedSpaceSubcategory(), size(info.size(), !info.isComplete())}};
}

// Builds one line with its two labels. The caption gets its text and style only here, while
// updateDetailedData rewrites the value, so a caption style has to be set before the first file
// figures arrive.
DiskUsageCategoryDetailedContainer* DiskUsageCategoryVC::makeDetailedContainer(
    const QString& name, const QString& value)
{
    auto* line = new DiskUsageCategoryDetailedContainer();
    auto* caption = ui::TextField::labelWithString(QString());
    auto* figure = ui::TextField::labelWithString(QString());
    caption->setCell(std::make_unique<NSUnsmoothableTextFieldCell>());
    figure->setCell(std::make_unique<NSUnsmoothableTextFieldCell>());
    setText(caption, name, m_style ? m_style->detailedlabelStyle : nullptr);
    setText(figure, value, m_style ? m_style->detailedlabelValueStyle : nullptr);
    // The trailing inset is 0 because the stack view itself already ends 12 points before the
    // row's right edge.
    line->setup(caption, figure, -1, 16, 0, kLineHeight);
    return line;
}

// The first call with file figures builds the lines and closes the row; later calls only rewrite
// the values in the lines that exist.
void DiskUsageCategoryVC::updateDetailedData()
{
    if (!m_filesInfo)
        return;
    const auto items = detailedItems();
    if (!m_isRenderDataUsageContainer) {
        // Closing the new lines refreshes the row again: they are built once.
        m_isRenderDataUsageContainer = true;
        for (const auto& item : items) {
            auto* line = makeDetailedContainer(item.name, item.value);
            line->setHidden(true);
            m_detailedDataStackView->addArrangedSubview(line);
            m_lines.push_back(line);
        }
        // Three junk lines give three times kLineHeight, two lines twice.
        m_stackHeight->setConstant(kLineHeight * double(m_lines.size()));
        hideDetailedData();
        return;
    }
    // Lines and items are paired by index, so with differing counts, such as 2 lines and 3 items,
    // nothing is rewritten and no index runs past the end.
    if (m_lines.size() != items.size())
        return;
    // While the size is unknown the values read "...", even though m_filesInfo may still hold the
    // figures of the last scan.
    const bool measuring = !m_item || !m_item->size();
    for (size_t i = 0; i < items.size(); ++i)
        setText(m_lines[i]->rightLabel(), measuring ? QStringLiteral("...") : items[i].value,
            m_style ? m_style->detailedlabelValueStyle : nullptr);
    // The line places its labels by hand from their text widths, so a new value needs a new layout
    // pass.
    for (auto* line : m_lines)
        line->setNeedsLayout();
}

// Asks the launcher afresh on each call, so the answer can change while the row lives. Without
// figures or a launcher it is a default-made offer.
DiskUsageLaunchOffer DiskUsageCategoryVC::currentOffer() const
{
    if (!m_filesInfo || !m_launcher)
        return {};
    return m_launcher->launchOfferForType(m_filesInfo->fileCategory());
}

// A failed launch counts as a button even when there is no offer, because the button then carries
// the failure message.
bool DiskUsageCategoryVC::hasLaunchButton() const
{
    return m_lastLaunchFailed || currentOffer().kind != DiskUsageLaunchOffer::Kind::none;
}

void DiskUsageCategoryVC::updateLaunchButton()
{
    if (!m_filesInfo || !m_style)
        return;
    m_launchButton->setBackgroundImages(m_style->launchBtnImageSet);
    const DiskUsageLaunchOffer offer = currentOffer();
    QString title;
    // The failure message goes before any offer. It names the app that was tried, and the present
    // offer's app only when no name was kept.
    if (m_lastLaunchFailed)
        title = DiskUsageLocalizable::launchFailedLabelWithAppName(
            m_failedAppName.isEmpty() ? offer.appName : m_failedAppName);
    else if (offer.kind == DiskUsageLaunchOffer::Kind::open)
        title = DiskUsageLocalizable::openAppLabelWithAppName(offer.appName);
    else if (offer.kind == DiskUsageLaunchOffer::Kind::get)
        title = DiskUsageLocalizable::getAppLabelWithAppName(offer.appName);
    // showDetailedData reads this flag to decide whether the button gets any height. While the
    // details are moving m_toggleIsEnable is false, so the button is not shown here; the
    // completion of the opening does that.
    m_offerShown = !title.isEmpty();
    // Nothing can open the category: no button, rather than one that names what is not there.
    if (!m_offerShown)
        m_launchButton->setHidden(true);
    else if (m_isOpenSectionCategory && m_toggleIsEnable)
        m_launchButton->setHidden(false);
    setText(m_launchButton->textField(), title, m_style->launchButtonsStyle);
    // Cutting the middle keeps both the start and the end of a long title readable.
    m_launchButton->textField()->setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
    // Only the failure message is repeated as a tool tip; other titles clear it.
    m_launchButton->setToolTip(m_lastLaunchFailed ? title : QString());
    m_launchButton->setNeedsLayout();
}

void DiskUsageCategoryVC::launchCategoryApp()
{
    if (!m_filesInfo || !m_launcher)
        return;
    // Read before the launch, so that the message names the app that was tried even if the offer
    // is a different one afterwards.
    const QString name = currentOffer().appName;
    const bool failed = !m_launcher->launchApp(m_filesInfo->fileCategory());
    m_failedAppName = failed ? name : QString();
    // The button is rewritten only when the outcome changes, from working to failed or back.
    if (failed != m_lastLaunchFailed) {
        m_lastLaunchFailed = failed;
        updateLaunchButton();
    }
}

void DiskUsageCategoryVC::diskUsageCategorySectionWasClicked()
{
    if (!m_filesInfo || !m_toggleIsEnable)
        return;
    // Cleared before anything moves; the completion of either animation sets it again.
    m_toggleIsEnable = false;
    const auto raw = DiskUsageCategory::rawValue(m_filesInfo->fileCategory());
    // The height constraint itself tells the state: 0 is closed, any other value open.
    if (m_fillingHeight->constant() != 0) {
        hideDetailedData();
        if (auto* d = delegate())
            d->diskUsageCategoryDetailedDataHided(raw);
        return;
    }
    // Opening forgets an earlier failure. This must come before hasLaunchButton below, which would
    // otherwise keep room for the old message.
    m_lastLaunchFailed = false;
    // Junk files have three detail lines and the others two, hence two heights.
    double height
        = m_filesInfo->fileCategory() == DiskUsageCategoryType::junkFiles ? kJunkDetailsHeight : kDetailsHeight;
    // Without a button the details end under their last line.
    if (!hasLaunchButton())
        height -= kLaunchButtonHeight + kLaunchButtonBottomMargin;
    // The delegate is told the same final height right after the animation starts, so that the
    // section can make room along with the row.
    showDetailedData(height);
    if (auto* d = delegate())
        d->diskUsageCategoryDetailedDataShowed(raw, height);
}

void DiskUsageCategoryVC::applyOpenState(bool open)
{
    // Set before updateState, whose listeners may refresh the row; updateLaunchButton reads this
    // flag to decide whether the button may be shown.
    m_isOpenSectionCategory = open;
    m_separator->setHidden(!open);
    m_view->setIsOpenSectionCategory(open);
    m_view->updateState();
}

// Takes on the open look first and then grows, whereas hideDetailedData shrinks first and drops
// the open look at the end; the separator is therefore there for the whole of both movements.
void DiskUsageCategoryVC::showDetailedData(double height)
{
    m_disclosureButton->setIsExpandedAnimate(true);
    applyOpenState(true);
    // The completion may run after the row is gone, so it holds a weak pointer. The animation
    // closure captures by reference, height included, and so must run before runAnimationGroup
    // returns.
    QPointer<DiskUsageCategoryVC> self(this);
    ui::AnimationContext::runAnimationGroup(
        [&](ui::AnimationContext& context) {
            context.setDuration(m_duration);
            // Without an offer the button keeps no height, which matches the smaller height worked
            // out by the caller.
            m_launchHeight->animator().setConstant(m_offerShown ? kLaunchButtonHeight : 0);
            m_fillingContentView->animator().setAlphaValue(1);
            for (auto* line : m_lines)
                line->animator().setAlphaValue(1);
            m_fillingHeight->animator().setConstant(height);
        },
        [self] {
            if (!self)
                return;
            // The lines stay hidden while the row grows and appear at the end, with their alpha
            // already at 1.
            for (auto* line : self->m_lines)
                line->setHidden(false);
            // Reads the flag again, since the offer may have changed while the row was opening.
            self->m_launchButton->setHidden(!self->m_offerShown);
            self->m_toggleIsEnable = true;
        });
}

// Closes the details, and also gives a row its closed state right after its lines are built, when
// its heights are 0 already.
void DiskUsageCategoryVC::hideDetailedData()
{
    m_disclosureButton->setIsExpandedAnimate(false);
    QPointer<DiskUsageCategoryVC> self(this);
    ui::AnimationContext::runAnimationGroup(
        [&](ui::AnimationContext& context) {
            context.setDuration(m_duration);
            for (auto* line : m_lines)
                line->animator().setAlphaValue(0);
            // Hidden at once, so that the button is not seen being squeezed to nothing.
            m_launchButton->setHidden(true);
            m_launchHeight->animator().setConstant(0);
            m_fillingContentView->animator().setAlphaValue(0);
            m_fillingHeight->animator().setConstant(0);
        },
        [self] {
            if (!self)
                return;
            self->m_toggleIsEnable = true;
            // Hides the separator and has the view work out its state again, now as a closed row.
            self->applyOpenState(false);
            for (auto* line : self->m_lines)
                line->setHidden(true);
        });
}

void DiskUsageCategoryVC::applyStyleConfigurator()
{
    // Clearing the style leaves the present look alone; the next refresh then writes plain text.
    if (!m_style)
        return;
    m_view->setCornerRadius(m_style->cornerRadius);
    m_view->setNormalStateConfigurator(m_style->normalStateConf);
    m_view->setHoverStateConfigurator(m_style->hoverStateConf);
    m_view->setClickStateConfigurator(m_style->clickStateConf);
    m_view->setOpenStateConfigurator(m_style->openStateConf);
    m_separator->setBackgroundColor(m_style->separatorBackgroundColor);
    m_disclosureButton->setImages(m_style->disclosureBtnCollapsedImage, m_style->disclosureBtnActiveCollapsedImg,
        m_style->disclosureBtnExpandedImge, m_style->disclosureBtnActiveExpandedImg);
    // Comes last, because nameStyle and sizeStyle ask the view for the state styles that were
    // handed over above.
    refresh();
}

} // namespace diskusage
