#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "windows/preferencesshell/HeightRestoreView.h"

namespace platform {
class UserDefaults;
namespace dispatch {
class Queue;
}
} // namespace platform

namespace ui {
class Constraint;
}

namespace windows {

// Remembers the height of a resizable tab in the user defaults, under
// "<defaultPrefix>-<identifier of the content>".
class HeightRestoreManager : public HeightRestoreViewDelegate {
public:
    // No store: the standard one. No queue: the main queue.
    HeightRestoreManager(ui::View* parentView, HeightRestoreView* heightRestoreView,
        std::shared_ptr<ui::Constraint> heightRestoreViewHeightConstraint, const QString& defaultPrefix,
        std::shared_ptr<ui::Constraint> bottomOptionalConstraint = nullptr, platform::UserDefaults* store = nullptr,
        platform::dispatch::Queue* queue = nullptr);
    ~HeightRestoreManager() override;

    // The content whose identifier names the stored height; not owned.
    void setSubview(HeightRestoreIdentifiable* subview) { m_subview = subview; }
    HeightRestoreIdentifiable* subview() const { return m_subview; }
    const QString& defaultPrefix() const { return m_defaultPrefix; }
    // The key a content's height is stored under; empty without a prefix or an identifier.
    QString keyFor(const QString& identifier) const;
    // The stored height of the current content, if any.
    std::optional<double> storedHeight() const;

    // Forgets every height this manager could have stored: the keys that begin with the prefix
    // and a hyphen. An empty prefix removes nothing.
    void reset();

    void heightRestoreViewDidEndLiveResize(HeightRestoreView& view) override;

private:
    QPointer<ui::View> m_parentView;
    QPointer<HeightRestoreView> m_heightRestoreView;
    std::shared_ptr<ui::Constraint> m_heightConstraint;
    std::shared_ptr<ui::Constraint> m_bottomOptionalConstraint;
    HeightRestoreIdentifiable* m_subview = nullptr;
    QString m_defaultPrefix;
    platform::UserDefaults& m_store;
    platform::dispatch::Queue& m_queue;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace windows
