/*
 * Builds a small preview window in code and turns its settings into an alert shown as a sheet. The
 * constructor registers a builder under the nib name and loads it, which leads back to build on
 * the same controller. build creates the controls and keeps weak pointers to them; showAlert reads
 * them, fills a new AlertWindowCore, begins the sheet and then stores the core. The completion
 * handler finds that stored core again to end the sheet.
 */
#include "alerts/window/AlertTestWindowController.h"

#include "controls/windows/SheetPresenter.h"
#include "platform/ui/app/NibRegistry.h"
#include "platform/ui/app/Window.h"

using namespace controls;

namespace alerts {

void AlertTestWindowController::registerNib()
{
    // Makes repeated calls harmless, as the constructor calls this for each controller.
    if (ui::NibRegistry::hasNib(nibName()))
        return;
    // The builder captures nothing and works on the owner passed to loadNib, so one registration
    // serves every controller; an owner of another type is ignored.
    ui::NibRegistry::registerNib(nibName(), [](QObject* owner, std::vector<QObject*>& topLevel) {
        if (auto* controller = qobject_cast<AlertTestWindowController*>(owner))
            controller->build(topLevel);
    });
}

AlertTestWindowController::AlertTestWindowController(QObject* parent) : ui::WindowController(nullptr, parent)
{
    // Registration has to come first, since loadNib looks the builder up by this name.
    registerNib();
    ui::NibRegistry::loadNib(nibName(), this);
}

AlertTestWindowController::~AlertTestWindowController() = default;

void AlertTestWindowController::build(std::vector<QObject*>& topLevel)
{
    auto* window = new ui::Window(ui::Rect(0, 0, 520, 330), ui::WindowStyleMaskTitled | ui::WindowStyleMaskClosable);
    window->setTitle(QStringLiteral("Alert preview"));
    ui::View* content = window->contentView();
    // Both helpers below capture this by reference, so controls made between two decrements share
    // a row. The rows run 294, 264, 230, 200, 170, 140, 110 and 80, which ends above the Show
    // button at 16 to 44.
    double top = 330 - 36;
    auto field = [&](const QString& value, double x, double width) {
        auto* f = ui::TextField::textFieldWithString(value);
        f->setFrame(ui::Rect(x, top, width, 22));
        content->addSubview(f);
        return f;
    };
    auto box = [&](const QString& title, bool on) {
        auto* b = new ui::Button(ui::Rect(20, top, 200, 22));
        b->setButtonType(ui::ButtonType::Switch);
        b->setTitle(title);
        b->setState(on ? ui::ControlStateValue::On : ui::ControlStateValue::Off);
        content->addSubview(b);
        return b;
    };
    m_titleTextField = field(QStringLiteral("Message"), 20, 480);
    top -= 30;
    m_messageTextField = field(QStringLiteral("Informative text"), 20, 480);
    top -= 34;
    m_showFirstBtnCheckbox = box(QStringLiteral("First button"), true);
    m_firstButtonTitleTextField = field(QStringLiteral("OK"), 240, 260);
    top -= 30;
    m_showSecondBtnCheckbox = box(QStringLiteral("Second button"), true);
    m_secondButtonTitleTextField = field(QStringLiteral("Cancel"), 240, 260);
    top -= 30;
    m_showThirdBtnCheckbox = box(QStringLiteral("Third button"), false);
    m_thirdButtonTitleTextField = field(QStringLiteral("Other"), 240, 260);
    top -= 30;
    m_shouldUseAdditionalSpaceCheckbox = box(QStringLiteral("Third button at left"), false);
    top -= 30;
    m_showLinkBtnCheckbox = box(QStringLiteral("Link button"), false);
    m_linkTitleTextField = field(QStringLiteral("Learn more"), 240, 260);
    top -= 30;
    m_showCheckboxBtnCheckbox = box(QStringLiteral("Suppression check box"), false);
    m_checkboxTitleTextField = field(QString(), 240, 260);
    auto* show = new ui::Button(ui::Rect(400, 16, 100, 28));
    show->setTitle(QStringLiteral("Show"));
    // The button sits in this controller's window and its action holds a plain this, so the
    // controller has to outlive any click.
    show->setAction([this](QObject* sender) { showAlert(sender); });
    content->addSubview(show);
    topLevel.push_back(window);
    setWindow(window);
}

void AlertTestWindowController::showAlert(QObject*)
{
    auto core = std::make_unique<AlertWindowCore>();
    // The controls are weak pointers that turn null once deleted; a missing check box counts as
    // off.
    auto on = [](ui::Button* b) { return b && b->state() == ui::ControlStateValue::On; };
    QStringList titles;
    const std::pair<ui::Button*, ui::TextField*> rows[] = {{m_showFirstBtnCheckbox, m_firstButtonTitleTextField},
        {m_showSecondBtnCheckbox, m_secondButtonTitleTextField}, {m_showThirdBtnCheckbox, m_thirdButtonTitleTextField}};
    // Titles keep the row order and skip unticked rows: with the first and third ticked the list
    // is OK, Other. With none ticked it stays empty, and applyContent puts in its default button.
    for (const auto& [check, title] : rows)
        if (on(check))
            titles << (title ? title->stringValue() : QString());
    if (on(m_showLinkBtnCheckbox)) {
        core->setLinkButtonTitle(m_linkTitleTextField ? m_linkTitleTextField->stringValue() : QString());
        core->setLinkButtonAction([] {});
    }
    if (on(m_showCheckboxBtnCheckbox))
        core->setShowsSuppressionButton(true);
    // These are raw layout values, which applyContent converts to a layout type.
    const long layout = on(m_shouldUseAdditionalSpaceCheckbox) ? 2 : 1;
    // The handler can run long after this call, so it holds the controller weakly and looks the
    // core up through the member when it runs.
    QPointer<AlertTestWindowController> weak(this);
    core->userDidCompleteActionWithCompletionHandler([weak](long) {
        // The preview or its core may be gone by now: then there is nothing left to end.
        if (weak && weak->m_alerWindowCore)
            SheetPresenter::endSheet(weak->m_alerWindowCore->window());
    });
    core->applyContent(m_titleTextField ? m_titleTextField->stringValue() : QString(),
        m_messageTextField ? m_messageTextField->stringValue() : QString(), std::nullopt, titles, std::nullopt, layout,
        std::nullopt);
    // Without a window on either side no sheet begins, yet the core is still stored below.
    if (ui::Window* own = window(); own && core->window())
        SheetPresenter::beginSheet(own, core->window(), [] {});
    // Storing the new core destroys the one from the previous call, together with the alert window
    // object it owns.
    m_alerWindowCore = std::move(core);
}

} // namespace alerts
