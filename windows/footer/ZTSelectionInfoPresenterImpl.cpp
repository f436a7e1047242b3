/*
 * Turns a selection source into two styled counters and decides which of them appear. The
 * constructor applies the fixed look once; after that each notification runs updateUI, which sets
 * visibility, mounts the counters for the resolved mode and rewrites the texts. Setting a source
 * with setSelectionInfo alone changes no text, so attachSelectionInfo is the call that also
 * refreshes.
 */
#include "windows/footer/ZTSelectionInfoPresenterImpl.h"

#include "platform/ui/layout/Constraint.h"
#include "windows/footer/FilesSizeViewControllerLocalizable.h"

using namespace foundation;

namespace windows {

namespace {

// A missing style is allowed and gives the plain text without attributes.
ui::AttributedString convert(const std::shared_ptr<const AttributedStringGenerator>& style, const QString& text)
{
    return style ? style->convertString(text) : ui::AttributedString(text);
}

void identify(ZTFilesSizeViewController& vc, const QString& prefix)
{
    vc.sizeField()->setAccessibilityIdentifier(prefix + QStringLiteral(".value.label"));
    vc.sizeMetrixField()->setAccessibilityIdentifier(prefix + QStringLiteral(".metrix.label"));
    vc.stateField()->setAccessibilityIdentifier(prefix + QStringLiteral(".state.label"));
}

} // namespace

ZTSelectionInfoPresenterImpl::ZTSelectionInfoPresenterImpl(const ZTSelectionInfoUIConfigurator& configurator)
    : m_sizePresenter(std::make_unique<ZTFilesSizePresenterImpl>()),
      m_countPresenter(std::make_unique<ZTFilesSizePresenterImpl>()),
      m_vc(std::make_unique<ZTSelectionInfoViewController>(configurator)),
      m_configurator(configurator)
{
    const ui::AttributedString selected
        = convert(m_configurator.stateStyle, FilesSizeViewControllerLocalizable::selectedLabel());
    const ZTSelectionInfoUILayoutConfigurator& l = m_configurator.layoutConfigurator;
    ZTFilesSizeViewController& size = m_sizePresenter->vc();
    ZTFilesSizeViewController& count = m_countPresenter->vc();
    size.minWidthConstraint->setConstant(l.leftCounterMinWidth);
    count.minWidthConstraint->setConstant(l.rightCounterMinWidth);
    for (ZTFilesSizeViewController* vc : {&size, &count}) {
        vc->valueCenterYPositionConstraint->setConstant(l.valueCenterPosition);
        vc->metrixCenterYPositionConstraint->setConstant(l.metrixCenterPosition);
        vc->stateCenterYPositionConstraint->setConstant(l.stateCenterPosition);
    }
    // The same distance serves both gaps of a counter, value to unit and unit to state word, so
    // the view controller's layout adds it twice to the width.
    size.metrixLeadingConstraint->setConstant(l.leftContainerInfoDistance);
    size.stateLeadingConstraint->setConstant(l.leftContainerInfoDistance);
    count.metrixLeadingConstraint->setConstant(l.rightContainerInfoDistance);
    count.stateLeadingConstraint->setConstant(l.rightContainerInfoDistance);
    m_sizePresenter->setStateAttributedString(selected);
    m_countPresenter->setStateAttributedString(selected);
    identify(size, QStringLiteral("selectedSize"));
    identify(count, QStringLiteral("selectedCount"));
    // No source is set yet, so this only hides the footer.
    updateUI();
}

// Unsubscribes, so the source keeps no listener entry for a destroyed presenter.
ZTSelectionInfoPresenterImpl::~ZTSelectionInfoPresenterImpl()
{
    setSelectionInfo(nullptr);
}

void ZTSelectionInfoPresenterImpl::setSelectionInfo(SelectionInfo* info)
{
    // The old subscription goes before the new one is added, so setting the same source again does
    // not register this presenter twice.
    if (m_selectionInfo)
        m_selectionInfo->listeners().remove(this);
    m_selectionInfo = info;
    if (m_selectionInfo)
        m_selectionInfo->listeners().add(this);
}

void ZTSelectionInfoPresenterImpl::attachSelectionInfo(SelectionInfo* info)
{
    setSelectionInfo(info);
    updateUI();
}

void ZTSelectionInfoPresenterImpl::setHideEmptyComponent(bool on)
{
    m_hideEmptyComponent = on;
    updateUI();
}

// Narrows only the mode both, and only when exactly one value is zero: with hiding on, 0 items and
// 500 bytes give size, 3 items and 0 bytes give count. When both are zero the mode stays both, but
// updateUI hides the whole footer then.
SelectionInfoMode ZTSelectionInfoPresenterImpl::resolvedMode(const SelectionInfo& info, bool hideEmptyComponent)
{
    if (hideEmptyComponent && info.mode() == SelectionInfoMode::both) {
        if (info.selectedCount() == 0 && info.selectedSize() > 0)
            return SelectionInfoMode::size;
        if (info.selectedSize() == 0 && info.selectedCount() > 0)
            return SelectionInfoMode::count;
    }
    return info.mode();
}

ZTSelectionInfoPresenterImpl::SizeParts ZTSelectionInfoPresenterImpl::sizeTextParts(
    const SelectionInfo& info, const SizeConverter& converter)
{
    if (!converter)
        return {};
    const QString text = converter(info.selectedSize());
    // Only a text with exactly one space is divided: "12.5 MB" gives "12.5" and "MB", while "1 234
    // KB" has three parts and goes whole into the value with an empty unit.
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return {text, QString()};
    // The dash replaces just the number, so "0 KB" becomes a dash followed by "KB". A text that
    // did not divide in two has already returned and gets no dash.
    if (info.selectedSize() == 0 && info.showsDashForZeroSize())
        return {QStringLiteral("\u2013"), parts[1]};
    return {parts[0], parts[1]};
}

void ZTSelectionInfoPresenterImpl::applyMode(SelectionInfoMode mode)
{
    // Skips remounting the views on refreshes that change only numbers. The stored mode starts
    // empty, which equals no mode, so the first call always mounts.
    if (m_currentMode == mode)
        return;
    m_currentMode = mode;
    m_vc->showCounters(mode, m_sizePresenter->vc().view(), m_countPresenter->vc().view());
}

void ZTSelectionInfoPresenterImpl::updateUI()
{
    if (!m_selectionInfo) {
        view()->setHidden(true);
        return;
    }
    const SelectionInfo& info = *m_selectionInfo;
    // One non-zero value is enough to show the footer. The texts below are refreshed even while it
    // is hidden.
    view()->setHidden(info.selectedCount() == 0 && info.selectedSize() == 0);
    applyMode(resolvedMode(info, m_hideEmptyComponent));
    const SizeParts parts = sizeTextParts(info, m_sizeConverter);
    m_sizePresenter->setValueAttributedString(convert(m_configurator.valueStyle, parts.value));
    m_sizePresenter->setMetrixAttributedString(convert(m_configurator.metrixStyle, parts.metrix));
    m_countPresenter->setMetrixAttributedString(convert(m_configurator.metrixStyle, info.countMetrixText()));
    const QString count = m_compactFormatter.compactString(info.selectedCount());
    if (const auto state = info.countStateText())
        m_countPresenter->setStateAttributedString(convert(m_configurator.stateStyle, *state));
    // A count of 9 uses valueStyle and 10 uses the alternative, if there is one; the test is on
    // the raw count, not on the compacted text.
    const bool alternative = info.selectedCount() >= 10 && m_configurator.alternativeValueStyle;
    m_countPresenter->setValueAttributedString(
        convert(alternative ? m_configurator.alternativeValueStyle : m_configurator.valueStyle, count));
}

} // namespace windows
