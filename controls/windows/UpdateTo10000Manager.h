#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace platform {
class UserDefaults;
}

namespace ui {
class MenuItem;
}

namespace controls {

// A testers' switch, "Enable Update to 10000 build", that points the update feed at a test feed.
// The pairs of release and test feeds are configuration and empty unless given, so the switch
// maps nothing by default.
class UpdateTo10000Manager : public QObject {
    Q_OBJECT
public:
    // defaults: none = the standard store.
    explicit UpdateTo10000Manager(const QString& keyPrefix, platform::UserDefaults* defaults = nullptr);

    QString enabledKey() const { return m_enabledKey; }
    bool isEnabled() const;
    // The test feed for a release feed (exact match), or none.
    std::optional<QString> mappedURLFor(const QString& url) const;
    static void assertMappingExistsForBaseURL(const QString&) {}
    // The feed pairs, release feed → test feed.
    static void setFeedTable(QHash<QString, QString> table);
    static const QHash<QString, QString>& feedTable();

    // Inserts the switch's item right below the given one, once while that item lives.
    void addMenuItemBelow(ui::MenuItem* item);
    ui::MenuItem* insertedMenuItem() const { return m_insertedMenuItem.data(); }
    void reset();
    void onToggled(ui::MenuItem* sender);

private:
    platform::UserDefaults& defaults() const;

    QPointer<ui::MenuItem> m_insertedMenuItem;
    QString m_enabledKey;
    platform::UserDefaults* m_defaults;
};

} // namespace controls
