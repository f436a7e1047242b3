/*
 * Builds the controls of the Automation tab, lets a controller tie them to the settings, and
 * restyles them when automatic free-up changes. The constructor creates every subview first, then
 * awakeFromNib() gives the controller pointers to the sliders, the summary and the two boxes.
 * Slider actions pass through the selectors to the controller. State comes back through
 * autoFreeStateDidChange(), which leads by way of updateControlsState() to applyState(). That
 * function rewrites the row texts and sets dimming and colours, while layout() places everything
 * from top to bottom.
 */
#include "preferences/automation/PreferencesAutomationView.h"

#include "controls/buttons/ZTCheckBox.h"
#include "preferences/automation/PreferencesAutomationController.h"
#include "preferences/controls/CustomSlider.h"
#include "preferences/controls/SliderContainerView.h"
#include "preferences/strings/AFMViewControllerLocalizable.h"
#include "preferences/strings/PreferencesStringsLocalizable.h"
#include "preferences/window/PreferencesViewsFactory.h"

#include <QLocale>

#include <array>
#include <cmath>

using namespace styles;

namespace preferences {

namespace {

// With these values a slider starts at x = 40 + 130 = 170; in the default 620-wide frame it is 620
// - 40 - 170 = 410 wide.
constexpr double kMargin = 40;
constexpr double kRowTitleWidth = 130;
constexpr double kSliderHeight = 24;
constexpr double kScaleHeight = 14;

} // namespace

PreferencesAutomationView::PreferencesAutomationView(PreferencesModel& model, const ui::Rect& frame)
    : View(frame), m_model(model)
{
    // The members are QPointers: they do not own the control, and they turn null if it is deleted.
    auto label = [this] {
        ui::TextField* l = PreferencesViewsFactory::makeLabel();
        addSubview(l);
        return QPointer<ui::TextField>(l);
    };
    // The container goes out through the reference because layout() needs it as well as the
    // slider. The slider is a child of the container, so its frame is in the container's
    // coordinates.
    auto slider = [this](QPointer<SliderContainerView>& container) {
        container = new SliderContainerView;
        addSubview(container);
        auto* s = new CustomSlider;
        container->addSubview(s);
        return QPointer<CustomSlider>(s);
    };
    m_titleAutomationView = label();
    m_checkOnDescription = PreferencesViewsFactory::makeCheckBox();
    addSubview(m_checkOnDescription);
    m_freeUpDescription = label();
    m_frequencyTitle = label();
    m_frequencySlider = slider(m_frequencyContainer);
    m_frequency1mTitle = label();
    m_frequency40mTitle = label();
    m_frequency8hrTitle = label();
    m_memoryUsageTitle = label();
    m_memoryUsageSlider = slider(m_memoryContainer);
    m_memory10percentUsageTitle = label();
    m_memory50percentUsageTitle = label();
    m_memory100percentUsageTitle = label();
    m_cpuUsageTitle = label();
    m_cpuUsageSlider = slider(m_cpuContainer);
    m_cpuUsage100Title = label();
    m_cpuUsage50Title = label();
    m_cpuUsage10Title = label();
    m_cleanupMemoryIfLargeAppQuitsButton = PreferencesViewsFactory::makeCheckBox();
    addSubview(m_cleanupMemoryIfLargeAppQuitsButton);

    // These are installed before the controller exists. Should a slider send its action while it
    // is still being configured below, the selector finds no controller and drops it.
    m_frequencySlider->setAction([this](QObject* s) { frequencySliderSelector(s); });
    m_memoryUsageSlider->setAction([this](QObject* s) { memoryUsageSliderSelector(s); });
    m_cpuUsageSlider->setAction([this](QObject* s) { cpuUsageSliderSelector(s); });
    // An arrow key on this slider moves by whole tick marks, while a drag can stop between them.
    m_frequencySlider->setKeyStepsByTickMarks(true);
    for (CustomSlider* s : {m_memoryUsageSlider.data(), m_cpuUsageSlider.data()}) {
        // A range of 0 to 1 with five marks puts them at 0, 0.25, 0.5, 0.75 and 1.
        s->setMinValue(0);
        s->setMaxValue(1);
        s->setNumberOfTickMarks(5);
    }
    for (CustomSlider* s : {m_frequencySlider.data(), m_memoryUsageSlider.data(), m_cpuUsageSlider.data()})
        s->setAccessibilityRole(ui::AccessibilityRole::Slider);
    // Must stay last: it passes the controls created above to the controller, and applyTitles()
    // dereferences them without checks.
    awakeFromNib();
}

// Defined here because the header only forward-declares the controller, and unique_ptr needs the
// complete type to delete it.
PreferencesAutomationView::~PreferencesAutomationView() = default;

void PreferencesAutomationView::awakeFromNib()
{
    m_controller = std::make_unique<PreferencesAutomationController>(m_model, m_frequencySlider, m_memoryUsageSlider,
        m_cpuUsageSlider, m_freeUpDescription, m_checkOnDescription, m_cleanupMemoryIfLargeAppQuitsButton);
    // Runs before the view becomes the delegate, so the view does not depend on a notification for
    // its first state; applyTitles() ends by reading that state from the controller.
    m_controller->setup();
    m_controller->setDelegate(this, this);
    applyTitles();
}

// This is the set that applyState() dims. The heading, the summary and both check boxes are left
// out, so they keep their opacity when the rows fade.
std::vector<ui::TextField*> PreferencesAutomationView::labels() const
{
    return {m_frequencyTitle, m_frequency1mTitle, m_frequency40mTitle, m_frequency8hrTitle, m_memoryUsageTitle,
        m_memory10percentUsageTitle, m_memory50percentUsageTitle, m_memory100percentUsageTitle, m_cpuUsageTitle,
        m_cpuUsage100Title, m_cpuUsage50Title, m_cpuUsage10Title};
}

// The cast gives null for a null sender or one that is not a slider, and the call is then ignored.
// The other two selectors follow the same rule.
void PreferencesAutomationView::frequencySliderSelector(QObject* sender)
{
    if (auto* s = qobject_cast<ui::Slider*>(sender); s && m_controller)
        m_controller->frequencySliderChanged(*s);
}

void PreferencesAutomationView::memoryUsageSliderSelector(QObject* sender)
{
    if (auto* s = qobject_cast<ui::Slider*>(sender); s && m_controller)
        m_controller->memoryUsageSliderChanged(*s);
}

void PreferencesAutomationView::cpuUsageSliderSelector(QObject* sender)
{
    if (auto* s = qobject_cast<ui::Slider*>(sender); s && m_controller)
        m_controller->cpuUsageSliderChanged(*s);
}

// Rounding matters because a product can land just under the whole number: 0.29 * 100 is
// 28.999999999999996 in binary floating point, which a plain int conversion would cut to 28.
// Digits and percent sign both come from the default locale.
QString PreferencesAutomationView::percentText(double fraction) const
{
    const QLocale locale;
    return locale.toString(int(std::lround(fraction * 100))) + locale.percent();
}

// Sets the heading, the box titles and the sliders' accessible names. The row titles and scale
// labels get their text in applyState(), reached through the last call here, so that call is
// needed even when the state has not changed.
void PreferencesAutomationView::applyTitles()
{
    m_titleAutomationView->setAttributedStringValue(PreferencesViewsFactory::styledText(
        AFMViewControllerLocalizable::automaticalyFreeupTitle(), FigmaTextStyle::title2, FigmaColor::popups_text_2));
    m_checkOnDescription->setAttributedTitle(PreferencesViewsFactory::styledText(
        AFMViewControllerLocalizable::checkOnDescription(), FigmaTextStyle::caption, FigmaColor::popups_text_2));
    m_cleanupMemoryIfLargeAppQuitsButton->setAttributedTitle(
        PreferencesViewsFactory::styledText(PreferencesStringsLocalizable::cleanUpMemoryIfLargeAppQuitCheckboxTitle(),
            FigmaTextStyle::caption, FigmaColor::popups_text_2));
    // Each slider is named by the title above it.
    m_frequencySlider->setAccessibilityLabel(
        PreferencesViewsFactory::nameFromLabel(AFMViewControllerLocalizable::frequencyTitle()));
    m_memoryUsageSlider->setAccessibilityLabel(
        PreferencesViewsFactory::nameFromLabel(AFMViewControllerLocalizable::memoryUsageTitle()));
    m_cpuUsageSlider->setAccessibilityLabel(
        PreferencesViewsFactory::nameFromLabel(AFMViewControllerLocalizable::cpuUsageTitle()));
    updateControlsState();
}

void PreferencesAutomationView::updateControlsState()
{
    // Layout depends on whether the summary is hidden, so the rows may have to move along with the
    // state change.
    setNeedsLayout(true);
    if (m_controller && m_controller->autoFreeUpMemoryEnabled())
        enableControls();
    else
        disableControls();
}

// Styles the rows as active without asking the controller; updateControlsState() is the entry that
// picks the matching state.
void PreferencesAutomationView::enableControls()
{
    applyState(true, 1.0);
}

// Affects only the rows. The box that switches automatic free-up is not touched here, so this call
// does not stop the user from switching it on again.
void PreferencesAutomationView::disableControls()
{
    applyState(false, 0.5);
}

// Rewrites the row texts, then applies opacity and colours, so every state change also fetches the
// strings and palette colours again. Both arguments are applied as given: (false, 0.5) yields
// half-transparent sliders that take no input.
void PreferencesAutomationView::applyState(bool enabled, double alpha)
{
    using A = ui::TextAlignment;
    auto title = [](ui::TextField* field, const QString& text) {
        field->setAttributedStringValue(
            PreferencesViewsFactory::styledText(text, FigmaTextStyle::caption, FigmaColor::popups_text_2));
    };
    // The alignment must match the third of the slider that layout() gives the label: left, centre
    // and right put the texts at the slider's start, middle and end.
    auto scale = [](ui::TextField* field, const QString& text, A alignment) {
        field->setAttributedStringValue(
            PreferencesViewsFactory::styledText(text, FigmaTextStyle::text_button3, FigmaColor::text_3, alignment));
    };
    title(m_frequencyTitle, AFMViewControllerLocalizable::frequencyTitle());
    scale(m_frequency1mTitle, AFMViewControllerLocalizable::frequency1mTitle(), A::Left);
    scale(m_frequency40mTitle, AFMViewControllerLocalizable::frequency40mTitle(), A::Center);
    scale(m_frequency8hrTitle, AFMViewControllerLocalizable::frequency8hrTitle(), A::Right);
    title(m_memoryUsageTitle, AFMViewControllerLocalizable::memoryUsageTitle());
    scale(m_memory10percentUsageTitle, percentText(0.1), A::Left);
    scale(m_memory50percentUsageTitle, percentText(0.5), A::Center);
    scale(m_memory100percentUsageTitle, percentText(1.0), A::Right);
    title(m_cpuUsageTitle, AFMViewControllerLocalizable::cpuUsageTitle());
    // The CPU scale runs from 100 % at the left to 10 % at the right.
    scale(m_cpuUsage100Title, percentText(1.0), A::Left);
    scale(m_cpuUsage50Title, percentText(0.5), A::Center);
    scale(m_cpuUsage10Title, percentText(0.1), A::Right);
    for (ui::TextField* l : labels())
        l->setAlphaValue(alpha);
    for (CustomSlider* s : {m_frequencySlider.data(), m_memoryUsageSlider.data(), m_cpuUsageSlider.data()}) {
        CustomSliderCell* cell = s->cell();
        // A slider without a cell would be passed over entirely, neither dimmed nor disabled.
        // CustomSlider creates its cell in its constructor, so this is only a guard.
        if (!cell)
            continue;
        s->setAlphaValue(alpha);
        s->setEnabled(enabled);
        // The cell's colours are plain fields that notify nobody, which is why the slider is asked
        // to redraw after they are set.
        cell->barFillColor = FigmaColor(FigmaColor::popups_element2).color();
        cell->barStrokeColor = FigmaColor(FigmaColor::stroke_1).color();
        cell->progressColor = FigmaColor(FigmaColor::other_blue).color();
        cell->progressBarStrokeColor = FigmaColor(FigmaColor::stroke_1).color();
        cell->progressTickMarkColor = FigmaColor(FigmaColor::other_blue).color();
        cell->tickMarkColor = FigmaColor(FigmaColor::popups_element1).color();
        s->setNeedsDisplay();
    }
}

// Works down the flipped view with y as a running offset. The heading is at 24, the switch at 58
// and the summary at 84. With the summary visible the rows start at 134, 194 and 254 and the last
// box is at 318; with it hidden they start at 94, 154 and 214 and the box is at 278.
void PreferencesAutomationView::layout()
{
    const double w = bounds().width();
    const double contentWidth = w - 2 * kMargin;
    double y = 24;
    m_titleAutomationView->setFrame(ui::Rect(kMargin, y, contentWidth, 24));
    y += 34;
    PreferencesViewsFactory::placeCheckBox(*m_checkOnDescription, kMargin, y, contentWidth);
    y += 26;
    // The summary shows only while automatic free-up is on; hidden, it leaves no gap.
    m_freeUpDescription->setFrame(ui::Rect(kMargin + 28, y, contentWidth - 28, 34));
    // Visibility is read only during a layout pass, so code that shows or hides the summary must
    // also request layout for the rows to move.
    y += m_freeUpDescription->isHidden() ? 10 : 50;
    const double sliderX = kMargin + kRowTitleWidth;
    const double sliderWidth = w - kMargin - sliderX;
    // Places one row and advances the shared y by 24 + 14 + 22 = 60, so the calls below must stay
    // in visual order.
    auto row = [&](ui::TextField* title, SliderContainerView* container, CustomSlider* slider,
                   std::array<ui::TextField*, 3> scale) {
        title->setFrame(ui::Rect(kMargin, y + 4, kRowTitleWidth - 8, 18));
        container->setFrame(ui::Rect(sliderX, y, sliderWidth, kSliderHeight));
        // Uses the container's bounds, so it has to follow the container's setFrame().
        slider->setFrame(container->bounds());
        const double scaleY = y + kSliderHeight + 2;
        // For a 410-wide slider each label gets about 136.7, and the three together span exactly
        // the slider's width.
        const double third = sliderWidth / 3;
        scale[0]->setFrame(ui::Rect(sliderX, scaleY, third, kScaleHeight));
        scale[1]->setFrame(ui::Rect(sliderX + third, scaleY, third, kScaleHeight));
        scale[2]->setFrame(ui::Rect(sliderX + 2 * third, scaleY, third, kScaleHeight));
        y += kSliderHeight + kScaleHeight + 22;
    };
    row(m_frequencyTitle, m_frequencyContainer, m_frequencySlider,
        {m_frequency1mTitle, m_frequency40mTitle, m_frequency8hrTitle});
    row(m_memoryUsageTitle, m_memoryContainer, m_memoryUsageSlider,
        {m_memory10percentUsageTitle, m_memory50percentUsageTitle, m_memory100percentUsageTitle});
    row(m_cpuUsageTitle, m_cpuContainer, m_cpuUsageSlider, {m_cpuUsage100Title, m_cpuUsage50Title, m_cpuUsage10Title});
    PreferencesViewsFactory::placeCheckBox(*m_cleanupMemoryIfLargeAppQuitsButton, kMargin, y + 4, contentWidth);
    View::layout();
}

} // namespace preferences
