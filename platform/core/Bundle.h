#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace platform {

// A bundle folder (Name.app or Name.bundle) with its info dictionary and resources.
// Layout: <bundle>/Contents/{Info.plist, MacOS/<executable>, Resources/…}; a folder without
// Contents/ is taken as a flat bundle (<bundle>/Info.plist, resources in <bundle>/).
// A value type: copies share the loaded info dictionary. A bundle that was not found is
// invalid: every query answers empty.
class Bundle {
public:
    Bundle();

    // The bundle of the running program, derived from /proc/self/exe
    // (…/Virelle.app/Contents/MacOS/Virelle → …/Virelle.app), or the override in tests.
    static Bundle main();
    // The bundle at a path; invalid when the folder does not exist.
    static Bundle withPath(const QString& path);
    static Bundle bundleWithPath(const QString& path) { return withPath(path); }

    // Tests run outside any bundle: they point the main bundle at the build's Virelle.app.
    static void setMainBundleOverride(const QString& bundlePath);
    static QString mainBundleOverride();

    bool isValid() const;
    QString bundlePath() const;
    QUrl bundleURL() const;
    QString contentsPath() const;
    QString resourcePath() const;
    QString executablePath() const;
    QString bundleIdentifier() const;

    // Contents/Info.plist as read (empty when missing or damaged; a damaged file is logged).
    QVariantMap infoDictionary() const;
    // The non-localized value.
    QVariant infoValue(const QString& key) const;
    // The localized value from <Resources>/<lang>.lproj/InfoPlist.strings when present,
    // else the non-localized one.
    QVariant objectForInfoDictionaryKey(const QString& key) const;
    QString localizedInfoString(const QString& key) const;

    // Languages to look in, best first: the preferred ones that the bundle has, then the
    // development region ("en").
    QStringList localizationSearchOrder() const;
    static void setPreferredLanguagesOverride(const QStringList& languages);

    // A resource file, looked up in <Resources>/<subdir>, then <Resources>/<lang>.lproj/<subdir>
    // per the search order. `ext` may be empty or start with a dot. Empty when absent; names that
    // would leave the bundle ("..", absolute) find nothing.
    QString pathForResource(const QString& name, const QString& ext, const QString& subdir = {}) const;
    QUrl urlForResource(const QString& name, const QString& ext, const QString& subdir = {}) const;
    QStringList pathsForResources(const QString& ext, const QString& subdir = {}) const;

    bool operator==(const Bundle& other) const;

private:
    struct Data;
    explicit Bundle(std::shared_ptr<const Data> data);
    std::shared_ptr<const Data> d;
};

} // namespace platform
