#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Bundle.h"
#include "platform/core/UserDefaults.h"
#include "promo/identity/BundleSubIDManager.h"
#include "promo/news/SuiteMamanger.h"

namespace promo_test {

// A bundle of the test's own with the given Info.plist entries (key → XML value), made the
// main bundle until the fixture ends.
class FixtureBundle {
public:
    explicit FixtureBundle(const QList<std::pair<QString, QString>>& entries)
        : m_previous(platform::Bundle::mainBundleOverride())
    {
        const QString contents = m_dir.filePath(QStringLiteral("Fixture.app/Contents"));
        QDir().mkpath(contents + QStringLiteral("/Resources"));
        QByteArray plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const auto& [key, value] : entries)
            plist += "<key>" + key.toUtf8() + "</key>" + value.toUtf8() + "\n";
        plist += "</dict>\n</plist>\n";
        QFile file(contents + QStringLiteral("/Info.plist"));
        file.open(QIODevice::WriteOnly);
        file.write(plist);
        file.close();
        platform::Bundle::setMainBundleOverride(m_dir.filePath(QStringLiteral("Fixture.app")));
        promo::BundleSubIDManager::reset();
        promo::SuiteMamanger::reset();
    }
    ~FixtureBundle()
    {
        // The suite flag and the sub-identifier are copied into the standard store on first
        // use; other tests of the run must not see this bundle's values.
        platform::UserDefaults::standard().removeObject(QStringLiteral("ZTP_KEY_Suite"));
        platform::UserDefaults::standard().removeObject(QStringLiteral("ZTBundleSubID"));
        platform::UserDefaults::standard().synchronize();
        platform::Bundle::setMainBundleOverride(m_previous);
        promo::BundleSubIDManager::reset();
        promo::SuiteMamanger::reset();
    }

    static QString string(const QString& text)
    {
        return QStringLiteral("<string>") + text + QStringLiteral("</string>");
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace promo_test
