#pragma once

#include <QPointer>

#include <functional>
#include <memory>

#include "app/processes/ProcessQuitter.h"
#include "app/processes/ProcessTableModel.h"

namespace ui {
class Menu;
class ProgressIndicator;
class View;
} // namespace ui

namespace app {

class ProcessListSource;
class ProcessTableView;

// The panel's list of the applications that use the most memory, refreshed while the panel
// shows. Double click opens an application; the context menu activates or quits it.
class ProcessTableviewController {
public:
    using Opener = std::function<bool(const QString& desktopEntryPath)>;
    using Quitter = std::function<ProcessQuitter::Result(const memory::ProcessRow&, bool forced)>;

    // `opener` default: the workspace launches the entry; `quitter` default: ProcessQuitter.
    explicit ProcessTableviewController(
        std::shared_ptr<ProcessListSource> source, Opener opener = {}, Quitter quitter = {});
    ~ProcessTableviewController();

    ui::View* view() const;
    ProcessTableView* tableView() const;
    const ProcessTableModel& model() const { return m_model; }
    ui::Menu* contextMenu() const { return m_menu.get(); }
    bool isWaitingForFirstList() const { return !m_model.hasList(); }

    // One refresh: the selection is taken now, the list comes later.
    void updateApps();
    void select(int row);
    void scrollToFirstRow();

    void doubleClickAction(int row);
    // Builds the menu for a clicked row (empty for none); returns it without showing it.
    ui::Menu* menuNeedsUpdate(int clickedRow);
    void menuActivatePressed();
    void menuQuitPressed(bool forced);

private:
    void applyList(std::vector<memory::ProcessRow> rows, const ProcessRowPresentation& remembered);

    std::shared_ptr<ProcessListSource> m_source;
    Opener m_opener;
    Quitter m_quitter;
    ProcessTableModel m_model;
    QPointer<ProcessTableView> m_table;
    QPointer<ui::ProgressIndicator> m_spinner;
    std::unique_ptr<ui::Menu> m_menu;
    std::optional<memory::ProcessRow> m_clickedRow;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_requestInFlight = false;
};

} // namespace app
