#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "controls/windows/PresentableSheet.h"

namespace controls {

// One queue of sheets per parent window: the first sheet of a queue is shown at once, each later
// one when the sheets before it have ended. A queue belongs to one window object, never to an
// address: it goes away with its window, and the sheets still waiting in it end with the cancel
// response.
class SheetsManager : public QObject, public PresentableSheetListener {
    Q_OBJECT
public:
    static SheetsManager& shared();
    SheetsManager();
    ~SheetsManager() override;

    void enqueue(const std::shared_ptr<PresentableSheet>& sheet, ui::Window* parent);
    void sheetDidEnd(PresentableSheet& sheet) override;

    // Ends the waiting (not yet shown) sheet that shows this window: it leaves its queue and its
    // completion runs. False when no waiting sheet shows it.
    bool endWaitingSheet(ui::Window* window);

    // The queue of a window, first entry shown.
    std::vector<std::shared_ptr<PresentableSheet>> queue(const ui::Window* parent) const;
    int queueCount() const { return int(m_queues.size()); }

private:
    struct Queue {
        std::uint64_t id = 0;
        QPointer<ui::Window> parent;
        std::deque<std::shared_ptr<PresentableSheet>> sheets;
    };
    Queue* find(const ui::Window* parent);
    const Queue* find(const ui::Window* parent) const;
    void parentDestroyed(std::uint64_t id);

    std::vector<std::unique_ptr<Queue>> m_queues;
    std::uint64_t m_nextId = 1;
};

} // namespace controls
