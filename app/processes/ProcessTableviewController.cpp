/*
 * Connects the row source, the table model and the table view. A refresh runs from `updateApps`
 * through the source to `applyList`, which updates the model and redraws the table only if
 * something visible changed. User input comes back through the view's callbacks to selection,
 * opening and the context menu. The opener and quitter are replaceable functions, so those actions
 * can run without touching real processes.
 */
#include "app/processes/ProcessTableviewController.h"

#include "app/processes/ProcessListSource.h"
#include "app/processes/ProcessTableView.h"
#include "app/processes/ProcessTableViewLocalizable.h"
#include "platform/desktop/Workspace.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "platform/ui/controls/ProgressIndicator.h"

#include <tuple>
#include <utility>

using namespace memory;

namespace app {

ProcessTableviewController::ProcessTableviewController(
    std::shared_ptr<ProcessListSource> source, Opener opener, Quitter quitter)
    : m_source(std::move(source)), m_opener(std::move(opener)), m_quitter(std::move(quitter))
{
    if (!m_opener)
        m_opener = [](const QString& path) { return platform::Workspace::shared().launchApplication(path); };
    if (!m_quitter)
        m_quitter = [](const ProcessRow& row, bool forced) { return ProcessQuitter::quit(row, forced); };
    // The height of 130 fits five rows of 26. The spinner is centred: (268 - 20) / 2 = 124 and
    // (130 - 20) / 2 = 55.
    m_table = new ProcessTableView(m_model, ui::Rect(0, 0, 268, 130));
    m_spinner = new ui::ProgressIndicator(ui::Rect(124, 55, 20, 20));
    m_spinner->setStyle(ui::ProgressIndicatorStyle::Spinning);
    // All four margins are flexible, which keeps the spinner centred when the table is resized.
    m_spinner->setAutoresizingMask(
        ui::View::MinXMargin | ui::View::MaxXMargin | ui::View::MinYMargin | ui::View::MaxYMargin);
    m_table->addSubview(m_spinner);
    m_spinner->startAnimation();
    m_menu = std::make_unique<ui::Menu>();

    m_table->onSelect = [this](int row) { select(row); };
    m_table->onDoubleClick = [this](int row) { doubleClickAction(row); };
    m_table->onContextMenu = [this](int row, ui::Point where) {
        // The menu is rebuilt for the clicked row before it is counted; a click outside the rows
        // leaves it empty and nothing pops up.
        if (menuNeedsUpdate(row)->numberOfItems() > 0)
            m_menu->popUpAtLocation(where, m_table);
    };
}

ProcessTableviewController::~ProcessTableviewController()
{
    *m_alive = false;
    // A table placed in a parent is destroyed by that parent. Only one without a parent is deleted
    // here, and the guarded pointer is null if the table has already gone.
    if (m_table && !m_table->parent())
        delete m_table.data();
}

ui::View* ProcessTableviewController::view() const
{
    return m_table.data();
}

void ProcessTableviewController::updateApps()
{
    // Refreshes are not stacked: a slow list is asked for again only after it came.
    if (m_requestInFlight)
        return;
    // Set before the fetch because a source may answer at once; set afterwards, the flag would
    // stay on and block later refreshes. The source has to call back for the next refresh to
    // start.
    m_requestInFlight = true;
    const ProcessRowPresentation remembered = m_model.rememberSelection();
    // The callback holds the flag weakly, so it expires with the controller and a late answer
    // returns before touching any member. A strong copy would keep it alive and defeat the check.
    std::weak_ptr<bool> alive = m_alive;
    m_source->fetch([this, alive, remembered](std::vector<ProcessRow> rows) {
        if (!alive.lock())
            return;
        m_requestInFlight = false;
        applyList(std::move(rows), remembered);
    });
}

void ProcessTableviewController::applyList(std::vector<ProcessRow> rows, const ProcessRowPresentation& remembered)
{
    // A row picked while the list was on its way wins over the remembered one.
    ProcessRowPresentation current = m_model.rememberSelection();
    const bool first = !m_model.hasList();
    // What the rows show: a list whose figures moved by less than their text shows is not drawn
    // again.
    auto shown = [this] {
        // Sizes are compared as formatted text, together with pid, name, path, order and the
        // selected index.
        std::vector<std::tuple<pid_t, QString, QString, QString>> out;
        out.reserve(m_model.rows().size());
        for (const ProcessRow& r : m_model.rows())
            out.emplace_back(r.pid, r.name, r.url, ProcessTableModel::sizeText(r));
        return std::make_pair(out, m_model.selectedRow());
    };
    const auto before = shown();
    // If A was selected when the list was requested and B was picked since, B is looked up in the
    // new rows.
    m_model.apply(std::move(rows), current.isHasSelectedProcess ? current : remembered);
    // The first list is drawn even when it is empty and so equals what was there before.
    if (m_table && (first || shown() != before)) {
        if (first)
            scrollToFirstRow();
        // A shorter list may leave the offset beyond its end.
        m_table->setScrollOffset(m_table->scrollOffset());
        m_table->setNeedsDisplay();
    }
    if (m_spinner) {
        m_spinner->stopAnimation();
        m_spinner->setHidden(true);
    }
}

void ProcessTableviewController::select(int row)
{
    m_model.select(row);
    if (m_table)
        m_table->setNeedsDisplay();
}

void ProcessTableviewController::doubleClickAction(int row)
{
    const ProcessRow* r = m_model.row(row);
    if (r && !r->url.isEmpty())
        m_opener(r->url);
}

ui::Menu* ProcessTableviewController::menuNeedsUpdate(int clickedRow)
{
    m_menu->removeAllItems();
    const ProcessRow* r = m_model.row(clickedRow);
    // A copy is kept because a refresh may replace the model's rows while the menu is open, which
    // would leave a pointer into them dangling. The menu actions then apply to the row that was
    // clicked, not to its successor at that index.
    m_clickedRow = r ? std::optional<ProcessRow>(*r) : std::nullopt;
    if (!r)
        return m_menu.get();
    m_menu->addItemWithTitle(
        ProcessTableViewLocalizable::activateMenuItemTitle(), [this](QObject*) { menuActivatePressed(); });
    m_menu->addSeparator();
    m_menu->addItemWithTitle(
        ProcessTableViewLocalizable::quitMenuItemTitle(), [this](QObject*) { menuQuitPressed(false); });
    m_menu->addItemWithTitle(
        ProcessTableViewLocalizable::forceQuitMenuItemTitle(), [this](QObject*) { menuQuitPressed(true); });
    return m_menu.get();
}

void ProcessTableviewController::menuActivatePressed()
{
    if (m_clickedRow && !m_clickedRow->url.isEmpty())
        m_opener(m_clickedRow->url);
}

void ProcessTableviewController::menuQuitPressed(bool forced)
{
    if (m_clickedRow)
        m_quitter(*m_clickedRow, forced);
}

ProcessTableView* ProcessTableviewController::tableView() const
{
    return m_table.data();
}

void ProcessTableviewController::scrollToFirstRow()
{
    if (m_table)
        m_table->setScrollOffset(0);
}

} // namespace app
