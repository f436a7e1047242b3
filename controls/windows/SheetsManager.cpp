/*
 * Keeps a queue of sheets for each parent window and presents them one after another. enqueue
 * presents a sheet at once if its queue was empty; sheetDidEnd removes the front sheet and
 * presents the next. The front entry is the shown one, and the manager listens to that one alone.
 */
#include "controls/windows/SheetsManager.h"

#include <algorithm>

namespace controls {

SheetsManager& SheetsManager::shared()
{
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static SheetsManager* manager = new SheetsManager();
    return *manager;
}

SheetsManager::SheetsManager() = default;
SheetsManager::~SheetsManager() = default;

SheetsManager::Queue* SheetsManager::find(const ui::Window* parent)
{
    if (!parent)
        return nullptr;
    for (auto& q : m_queues)
        if (q->parent && q->parent.data() == parent)
            return q.get();
    return nullptr;
}

const SheetsManager::Queue* SheetsManager::find(const ui::Window* parent) const
{
    return const_cast<SheetsManager*>(this)->find(parent);
}

void SheetsManager::enqueue(const std::shared_ptr<PresentableSheet>& sheet, ui::Window* parent)
{
    if (!sheet || !parent)
        return;
    Queue* queue = find(parent);
    if (!queue) {
        auto q = std::make_unique<Queue>();
        // The QPointer is already null when destroyed is emitted, so the handler needs the id to
        // find the queue.
        q->id = m_nextId++;
        q->parent = parent;
        const std::uint64_t id = q->id;
        connect(parent, &QObject::destroyed, this, [this, id] { parentDestroyed(id); });
        queue = q.get();
        m_queues.push_back(std::move(q));
    }
    queue->sheets.push_back(sheet);
    // Size 1 means nothing was ahead of it. An emptied queue stays in the list and is used again
    // for the same window.
    if (queue->sheets.size() == 1) {
        sheet->listeners().add(this, this);
        sheet->present(parent);
    }
}

void SheetsManager::sheetDidEnd(PresentableSheet& sheet)
{
    ui::Window* parent = sheet.parentWindow();
    Queue* queue = find(parent);
    if (!queue || queue->sheets.empty() || queue->sheets.front().get() != &sheet)
        return;
    // Kept alive until its own completion has unwound.
    std::shared_ptr<PresentableSheet> ended = queue->sheets.front();
    // A sheet enqueued by the ended one's completion before this notice found the queue occupied,
    // so it waits and gets its turn below.
    queue->sheets.pop_front();
    ended->listeners().remove(this);
    if (!queue->sheets.empty()) {
        std::shared_ptr<PresentableSheet> next = queue->sheets.front();
        next->listeners().add(this, this);
        next->present(parent);
    }
}

bool SheetsManager::endWaitingSheet(ui::Window* window)
{
    if (!window)
        return false;
    for (auto& q : m_queues) {
        // Index 0 is on screen and is skipped: with A, B, C queued, ending B leaves A, C.
        for (std::size_t i = 1; i < q->sheets.size(); ++i) {
            if (q->sheets[i]->presentedWindow() != window)
                continue;
            std::shared_ptr<PresentableSheet> sheet = q->sheets[i];
            // Removed before its completion runs, since that may enqueue more sheets and change
            // these containers; the return then leaves both loops at once.
            q->sheets.erase(q->sheets.begin() + std::ptrdiff_t(i));
            sheet->endWithoutPresenting();
            return true;
        }
    }
    return false;
}

std::vector<std::shared_ptr<PresentableSheet>> SheetsManager::queue(const ui::Window* parent) const
{
    const Queue* q = find(parent);
    if (!q)
        return {};
    return {q->sheets.begin(), q->sheets.end()};
}

void SheetsManager::parentDestroyed(std::uint64_t id)
{
    auto it = std::find_if(m_queues.begin(), m_queues.end(), [id](const auto& q) { return q->id == id; });
    if (it == m_queues.end())
        return;
    // Taken out of the list first, so completions that call back into the manager cannot disturb
    // this loop.
    std::unique_ptr<Queue> gone = std::move(*it);
    m_queues.erase(it);
    // The first one was shown and ends with its window; the others were never shown.
    for (std::size_t i = 1; i < gone->sheets.size(); ++i)
        gone->sheets[i]->endWithoutPresenting();
}

} // namespace controls
