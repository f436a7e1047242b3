/*
 * Answers both lookups from one in-memory map keyed by full desktop id, so a test finds just the
 * applications it added.
 */
#pragma once

#include "memory/processes/ApplicationRegistry.h"

#include <QMap>

// A fixed set of installed applications.
class FakeApplicationRegistry final : public ApplicationRegistry {
public:
    // Takes the id without its suffix: "foo" is stored under "foo.desktop", and adding "foo" again
    // replaces the first.
    void add(const QString& id, const QString& name, const QString& executable = {}, bool noDisplay = false)
    {
        DesktopApplication app;
        app.desktopId = id + QStringLiteral(".desktop");
        app.name = name;
        app.path = QStringLiteral("/usr/share/applications/") + app.desktopId;
        app.noDisplay = noDisplay;
        if (!executable.isEmpty())
            app.executables << executable;
        m_apps.insert(app.desktopId, app);
    }
    std::optional<DesktopApplication> applicationForDesktopId(const QString& id) override
    {
        // "foo" and "foo.desktop" find the same application.
        QString key = id.endsWith(QLatin1String(".desktop")) ? id : id + QStringLiteral(".desktop");
        if (!m_apps.contains(key))
            return std::nullopt;
        return m_apps.value(key);
    }
    std::optional<DesktopApplication> applicationForExecutable(const QString& executable) override
    {
        // QMap iterates in key order, so of two applications sharing an executable the lower
        // desktop id wins.
        for (const auto& app : m_apps)
            if (app.executables.contains(executable))
                return app;
        return std::nullopt;
    }

private:
    QMap<QString, DesktopApplication> m_apps;
};
