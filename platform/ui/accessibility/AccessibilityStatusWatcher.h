/*
 * Offers one process-wide flag through shared(); updates reach the private slot only while the
 * event loop of the object's thread runs.
 */
#pragma once

#include <QObject>
#include <QVariantMap>

namespace ui {

// Follows org.a11y.Status ScreenReaderEnabled on the session bus.
class AccessibilityStatusWatcher : public QObject {
    Q_OBJECT
public:
    static AccessibilityStatusWatcher& shared();
    bool screenReaderEnabled() const { return m_enabled; }

private Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    AccessibilityStatusWatcher();
    bool m_enabled = false;
};

} // namespace ui
