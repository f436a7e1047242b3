#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "platform/ui/drawing/Appearance.h"

namespace ui {
class View;
}

namespace controls {

// Runs named handlers when the effective appearance (light or dark) of one view changes. The
// owner calls onDeinitParentController before it lets the observer go.
class AppearanceObserver : public QObject {
    Q_OBJECT
public:
    explicit AppearanceObserver(ui::View* view);
    AppearanceObserver() = delete;

    ui::View* view() const { return m_view.data(); }
    // Replaces a handler stored under the same name.
    void addApearanceUpdateHandlerFor(const QString& name, std::function<void()> handler);
    void onDeinitParentController();
    int handlerCount() const { return int(apearanceUpdateHandlers.size()); }

    // A change of an observed key path; only "effectiveAppearance" runs the handlers.
    void observeValueForKeyPath(const QString& keyPath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkAppearance();

    QPointer<ui::View> m_view;
    QHash<QString, std::function<void()>> apearanceUpdateHandlers;
    std::optional<ui::Appearance> m_lastSeen;
    bool m_observing = false;
    QMetaObject::Connection m_connection;
};

} // namespace controls
