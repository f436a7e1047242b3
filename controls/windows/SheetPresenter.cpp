/*
 * Wraps windows, alerts and panels as queue entries for SheetsManager, ends them again and finds
 * the topmost one. The begin methods only enqueue; SheetsManager decides when an entry is
 * presented. Ending depends on the state of the window: attached as a real sheet, waiting in a
 * queue, or neither.
 */
#include "controls/windows/SheetPresenter.h"

#include "controls/windows/CustomPresentableSheet.h"
#include "controls/windows/CustomPresentableWindowSheet.h"
#include "controls/windows/SheetsManager.h"
#include "controls/windows/WindowSimplePresentableSheet.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/app/Window.h"

namespace controls {

void SheetPresenter::beginSheetModal(
    ui::Window* parent, std::shared_ptr<SimplePresentableSheet> sheet, std::function<void(int)> completion)
{
    SheetsManager::shared().enqueue(
        std::make_shared<CustomPresentableSheet>(std::move(sheet), std::move(completion)), parent);
}

void SheetPresenter::beginSheet(ui::Window* parent, ui::Window* sheet, std::function<void(int)> completion)
{
    // The adapter lets a plain window take the same route as an alert or panel.
    beginSheetModal(parent, std::make_shared<WindowSimplePresentableSheet>(sheet), std::move(completion));
}

void SheetPresenter::beginSheet(
    ui::Window* parent, ui::Window* sheet, double verticalOffset, std::function<void()> completion)
{
    SheetsManager::shared().enqueue(
        std::make_shared<CustomPresentableWindowSheet>(sheet, verticalOffset, std::move(completion)), parent);
}

void SheetPresenter::endSheet(ui::Window* sheet)
{
    if (!sheet)
        return;
    if (ui::Window* parent = sheet->sheetParent()) {
        parent->endSheet(sheet);
        return;
    }
    // Tried before the notice: a waiting window is not on screen yet, so leaving the queue and
    // running its completion is all that ending it takes.
    if (SheetsManager::shared().endWaitingSheet(sheet))
        return;
    platform::NotificationCenter::defaultCenter().post(ZTShouldBeClosedNotification, sheet);
}

void SheetPresenter::endSheet(ui::Window* sheet, int returnCode)
{
    if (!sheet)
        return;
    if (ui::Window* parent = sheet->sheetParent()) {
        parent->endSheet(sheet, returnCode);
        return;
    }
    // The return code reaches only a real sheet; neither this route nor the notice carries it.
    if (SheetsManager::shared().endWaitingSheet(sheet))
        return;
    platform::NotificationCenter::defaultCenter().post(ZTShouldBeClosedNotification, sheet);
}

ui::Window* SheetPresenter::topSheet(const ui::Window* window)
{
    if (!window)
        return nullptr;
    ui::Window* sheet = window->attachedSheet();
    if (!sheet) {
        const auto sheets = window->sheets();
        if (!sheets.empty())
            sheet = sheets.front();
    }
    if (sheet) {
        // Follows the chain to its end: a window with sheet A, which has sheet B, gives B. Child
        // windows are looked at only when there is no sheet.
        ui::Window* inner = topSheet(sheet);
        return inner ? inner : sheet;
    }
    const auto children = window->childWindows();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        ui::Window* child = *it;
        if (!child)
            continue;
        // Searched before the child itself is judged, so a sheet on a popover is still found
        // although the popover is not.
        if (ui::Window* inner = topSheet(child))
            return inner;
        const bool popover = QString::fromLatin1(child->metaObject()->className()).contains(QLatin1String("Popover"));
        if ((child->canBecomeKeyWindow() || child->canBecomeMainWindow()) && !popover)
            return child;
    }
    return nullptr;
}

ui::Window* SheetPresenter::topSheetSelfIfNoSheets(ui::Window* window)
{
    // A null window gives null, as topSheet finds nothing for it.
    ui::Window* top = topSheet(window);
    return top ? top : window;
}

bool SheetPresenter::hasAnyParent(const ui::Window* window)
{
    return window && (window->sheetParent() || window->parentWindow());
}

} // namespace controls
