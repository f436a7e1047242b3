#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace windows {

// One weakly held object.
class ZTWeakObjectWrapper {
public:
    explicit ZTWeakObjectWrapper(QObject* value) : m_value(value) {}

    QObject* value() const { return m_value.data(); }
    void setValue(QObject* value) { m_value = value; }
    // The object as T, or none when it is gone or of another type.
    template <typename T>
    T* typedValue() const
    {
        return dynamic_cast<T*>(m_value.data());
    }

private:
    QPointer<QObject> m_value;
};

// A plain, unlocked list of weakly held listeners (main thread only). Elements must be QObjects.
// Dead entries stay counted until compact() runs, directly or after a forEach that met one.
template <typename T>
class ZTWeakObjects {
public:
    // Adding the same object twice gives two entries.
    void add(T* element) { m_objects.emplace_back(dynamic_cast<QObject*>(element)); }
    void removeAll() { m_objects.clear(); }
    // Drops every live entry that is this very object.
    void remove(T* element)
    {
        QObject* target = dynamic_cast<QObject*>(element);
        for (auto i = m_objects.size(); i-- > 0;) {
            QObject* live = m_objects[i].value();
            if (live && live == target)
                m_objects.erase(m_objects.begin() + qsizetype(i));
        }
    }
    // Over a snapshot, so listeners that add or remove entries do not change the pass.
    void forEach(const std::function<void(T&)>& visit)
    {
        const std::vector<ZTWeakObjectWrapper> snapshot = m_objects;
        bool metDead = false;
        for (const ZTWeakObjectWrapper& w : snapshot) {
            if (T* element = w.typedValue<T>())
                visit(*element);
            else
                metDead = true;
        }
        if (metDead)
            compact();
    }
    void compact()
    {
        std::vector<ZTWeakObjectWrapper> alive;
        for (const ZTWeakObjectWrapper& w : m_objects)
            if (w.typedValue<T>())
                alive.push_back(w);
        m_objects = std::move(alive);
    }
    int count() const { return int(m_objects.size()); }

private:
    std::vector<ZTWeakObjectWrapper> m_objects;
};

} // namespace windows
