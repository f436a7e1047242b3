#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <mutex>
#include <vector>

namespace foundation {

// A set of weakly held listeners, each object at most once. forEach calls a snapshot of the live
// listeners outside the lock, so a listener may add, remove or walk the same list from its call.
//
// Two kinds of entry:
// - shared listeners (std::shared_ptr): the snapshot holds them strongly for the walk;
// - QObject listeners (add(QObject*, T*)): guarded by a QPointer and checked just before each
//   call, so one deleted during the walk is skipped. Such listeners must be destroyed on the
//   thread that announces changes to them (normally the main thread).
// Identity is the listener's address. No order is promised.
template <typename T>
class WeakDelegates {
public:
    WeakDelegates() = default;
    WeakDelegates(const WeakDelegates&) = delete;
    WeakDelegates& operator=(const WeakDelegates&) = delete;

    void add(const std::shared_ptr<T>& listener)
    {
        if (!listener)
            return;
        std::lock_guard lock(m_mutex);
        pruneLocked();
        if (findLocked(listener.get()) != m_entries.end())
            return;
        Entry entry;
        entry.shared = listener;
        entry.address = listener.get();
        m_entries.push_back(std::move(entry));
    }

    void add(QObject* owner, T* listener)
    {
        if (!owner || !listener)
            return;
        std::lock_guard lock(m_mutex);
        pruneLocked();
        if (findLocked(listener) != m_entries.end())
            return;
        Entry entry;
        entry.guard = owner;
        entry.address = listener;
        entry.isQObject = true;
        m_entries.push_back(std::move(entry));
    }

    void remove(const T* listener)
    {
        if (!listener)
            return;
        std::lock_guard lock(m_mutex);
        pruneLocked();
        auto it = findLocked(listener);
        if (it != m_entries.end())
            m_entries.erase(it);
    }
    void remove(const std::shared_ptr<T>& listener) { remove(listener.get()); }

    template <typename F>
    void forEach(F&& f) const
    {
        struct Held {
            std::shared_ptr<T> strong;
            QPointer<QObject> guard;
            T* raw = nullptr;
        };
        std::vector<Held> snapshot;
        {
            std::lock_guard lock(m_mutex);
            snapshot.reserve(m_entries.size());
            for (const Entry& e : m_entries) {
                if (e.isQObject) {
                    if (e.guard)
                        snapshot.push_back(Held{nullptr, e.guard, e.address});
                } else if (auto strong = e.shared.lock()) {
                    snapshot.push_back(Held{strong, {}, strong.get()});
                }
            }
        }
        for (Held& h : snapshot) {
            if (h.strong) {
                f(*h.strong);
            } else if (h.guard) {
                f(*h.raw);
            }
        }
    }

    int count() const
    {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const Entry& e : m_entries)
            n += e.isAlive() ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        std::weak_ptr<T> shared;
        QPointer<QObject> guard;
        T* address = nullptr;
        bool isQObject = false;
        bool isAlive() const { return isQObject ? !guard.isNull() : !shared.expired(); }
    };

    void pruneLocked() const
    {
        std::erase_if(m_entries, [](const Entry& e) { return !e.isAlive(); });
    }
    typename std::vector<Entry>::iterator findLocked(const T* address) const
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->address == address)
                return it;
        return m_entries.end();
    }

    mutable std::mutex m_mutex;
    mutable std::vector<Entry> m_entries;
};

} // namespace foundation
