/*
 * Finds a bundle folder on disk, reads its info dictionary and answers questions about its
 * identity, resources and localized values. withPath() fills a Data record that the returned
 * Bundle and its copies share; a null record is the invalid bundle. main() picks the override or
 * the folder around the running executable and keeps the result. Localized look-ups go through
 * localizationSearchOrder(), which combines the preferred languages held in file-level state with
 * the .lproj folders of the bundle. The caches inside Data are filled on demand, under mutexes of
 * their own.
 */
#include "platform/core/Bundle.h"

#include "platform/core/FileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/StringsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <mutex>
#include <optional>

namespace platform {
namespace {
// Guards overridePath and preferredLanguages. It is held just long enough to copy or set a value,
// so no file access happens under it.
std::mutex overrideMutex;
QString overridePath;
std::optional<QStringList> preferredLanguages;

// Resource names and folders never reach outside the bundle.
bool isSafeRelative(const QString& part)
{
    if (part.isEmpty())
        return true;
    if (part.startsWith(u'/'))
        return false;
    // Whole pieces are compared, so "a..b" passes, while "img/../x" splits into img, .. and x and
    // is refused.
    const QStringList pieces = part.split(u'/');
    return !pieces.contains(QStringLiteral(".."));
}

QStringList systemLanguages()
{
    {
        std::lock_guard lock(overrideMutex);
        // An override is returned as given, without the underscore form and base language added
        // below, so it must already be spelled like the .lproj folders.
        if (preferredLanguages)
            return *preferredLanguages;
    }
    QStringList result;
    for (QString lang : QLocale::system().uiLanguages()) {
        // The region form comes before the bare language: "pt-BR" adds "pt_BR", then "pt", each
        // once and in order of preference.
        lang.replace(u'-', u'_');
        if (!result.contains(lang))
            result.append(lang);
        const QString base = lang.section(u'_', 0, 0);
        if (!result.contains(base))
            result.append(base);
    }
    return result;
}

} // namespace

// Filled by withPath(), then shared as const by the copies of a Bundle, possibly on several
// threads. Only the mutable caches change afterwards, each under the mutex declared before it.
struct Bundle::Data {
    QString path;
    QString contents;
    QString resources;
    QVariantMap info;
    mutable std::mutex localizedMutex;
    mutable std::optional<StringsFile::Table> localizedInfo;
    // Whether the bundle has a <lang>.lproj folder: asked on every localized string, so the
    // folder is looked for once per language.
    mutable std::mutex lprojMutex;
    mutable QHash<QString, bool> hasLproj;
};

Bundle::Bundle() = default;

Bundle::Bundle(std::shared_ptr<const Data> data) : d(std::move(data)) {}

void Bundle::setMainBundleOverride(const QString& bundlePath)
{
    std::lock_guard lock(overrideMutex);
    overridePath = bundlePath;
}

QString Bundle::mainBundleOverride()
{
    std::lock_guard lock(overrideMutex);
    return overridePath;
}

void Bundle::setPreferredLanguagesOverride(const QStringList& languages)
{
    std::lock_guard lock(overrideMutex);
    if (languages.isEmpty())
        preferredLanguages.reset();
    else
        preferredLanguages = languages;
}

Bundle Bundle::main()
{
    const QString override = mainBundleOverride();
    if (!override.isEmpty()) {
        // Read once per override: the main bundle is asked for often (every resource look-up).
        static std::mutex cacheMutex;
        static QString cachedPath;
        static Bundle cached;
        std::lock_guard lock(cacheMutex);
        // An invalid result is cached too: a path that failed is tried again only after main() has
        // run with a different override.
        if (override != cachedPath) {
            cached = withPath(override);
            cachedPath = override;
        }
        return cached;
    }
    static const Bundle fromExecutable = [] {
        auto exe = FileManager::resolvingSymlinks(QStringLiteral("/proc/self/exe"));
        if (!exe)
            return Bundle();
        // <bundle>/Contents/MacOS/<executable>
        QDir dir = QFileInfo(exe.value()).dir();
        // The order matters, as each cdUp() moves dir: /opt/X.app/Contents/MacOS is tested for
        // MacOS, moved up and tested for Contents, then moved up to /opt/X.app. An executable in
        // another layout gives an invalid bundle.
        if (dir.dirName() != QLatin1String("MacOS") || !dir.cdUp() || dir.dirName() != QLatin1String("Contents")
            || !dir.cdUp())
            return Bundle();
        return withPath(dir.absolutePath());
    }();
    return fromExecutable;
}

Bundle Bundle::withPath(const QString& path)
{
    if (path.isEmpty())
        return Bundle();
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!QFileInfo(clean).isDir())
        return Bundle();
    auto data = std::make_shared<Data>();
    data->path = clean;
    if (QFileInfo(clean + QStringLiteral("/Contents")).isDir()) {
        data->contents = clean + QStringLiteral("/Contents");
        data->resources = data->contents + QStringLiteral("/Resources");
    } else {
        data->contents = clean;
        data->resources = clean;
    }
    const QString infoPath = data->contents + QStringLiteral("/Info.plist");
    // Neither a missing nor a damaged dictionary makes the bundle invalid, so callers must cope
    // with empty values.
    if (FileManager::exists(infoPath)) {
        auto info = PropertyList::readFile(infoPath);
        if (info && info.value().typeId() == QMetaType::QVariantMap)
            data->info = info.value().toMap();
        else
            qWarning("Bundle: cannot read %s: %s", qPrintable(infoPath),
                qPrintable(info ? QStringLiteral("not a dictionary") : info.error()));
    }
    return Bundle(std::move(data));
}

bool Bundle::isValid() const
{
    return d != nullptr;
}

QString Bundle::bundlePath() const
{
    return d ? d->path : QString();
}

QUrl Bundle::bundleURL() const
{
    return d ? QUrl::fromLocalFile(d->path) : QUrl();
}

QString Bundle::contentsPath() const
{
    return d ? d->contents : QString();
}

QString Bundle::resourcePath() const
{
    return d ? d->resources : QString();
}

QString Bundle::executablePath() const
{
    if (!d)
        return {};
    const QString name = d->info.value(QStringLiteral("CFBundleExecutable")).toString();
    if (name.isEmpty() || !isSafeRelative(name))
        return {};
    const QString path = d->contents + QStringLiteral("/MacOS/") + name;
    return FileManager::exists(path) ? path : QString();
}

QString Bundle::bundleIdentifier() const
{
    return d ? d->info.value(QStringLiteral("CFBundleIdentifier")).toString() : QString();
}

QVariantMap Bundle::infoDictionary() const
{
    return d ? d->info : QVariantMap();
}

QVariant Bundle::infoValue(const QString& key) const
{
    return d ? d->info.value(key) : QVariant();
}

QVariant Bundle::objectForInfoDictionaryKey(const QString& key) const
{
    if (!d)
        return {};
    {
        // Held while the table loads, so concurrent callers wait and the files are read once.
        // localizationSearchOrder() takes lprojMutex inside this lock, so code that holds
        // lprojMutex must not call back into this method.
        std::lock_guard lock(d->localizedMutex);
        if (!d->localizedInfo) {
            StringsFile::Table table;
            for (const QString& lang : localizationSearchOrder()) {
                const QString file = d->resources + u'/' + lang + QStringLiteral(".lproj/InfoPlist.strings");
                if (!FileManager::exists(file))
                    continue;
                auto parsed = StringsFile::read(file);
                if (parsed) {
                    // The first readable file wins as a whole: a key it lacks comes from the plain
                    // dictionary, not from the next language.
                    table = parsed.value();
                    break;
                }
                qWarning("Bundle: %s", qPrintable(parsed.error()));
            }
            // An empty table is stored as well, which marks the search as done when no language
            // had a usable file.
            d->localizedInfo = table;
        }
        const auto it = d->localizedInfo->find(key);
        if (it != d->localizedInfo->end())
            return *it;
    }
    return d->info.value(key);
}

QString Bundle::localizedInfoString(const QString& key) const
{
    return objectForInfoDictionaryKey(key).toString();
}

QStringList Bundle::localizationSearchOrder() const
{
    if (!d)
        return {};
    // With de_DE and de preferred, a de.lproj folder and the development region en, the order
    // becomes de, en, Base.
    QStringList order;
    for (const QString& lang : systemLanguages()) {
        if (order.contains(lang))
            continue;
        std::lock_guard lock(d->lprojMutex);
        auto it = d->hasLproj.constFind(lang);
        if (it == d->hasLproj.constEnd())
            it = d->hasLproj.insert(lang, QFileInfo(d->resources + u'/' + lang + QStringLiteral(".lproj")).isDir());
        if (*it)
            order.append(lang);
    }
    // The development region and Base are added without checking for their folders; a look-up in
    // an absent folder just finds nothing.
    QString development = d->info.value(QStringLiteral("CFBundleDevelopmentRegion")).toString();
    if (development.isEmpty() || !isSafeRelative(development))
        development = QStringLiteral("en");
    if (!order.contains(development))
        order.append(development);
    if (development != QLatin1String("Base") && !order.contains(QStringLiteral("Base")))
        order.append(QStringLiteral("Base"));
    return order;
}

QString Bundle::pathForResource(const QString& name, const QString& ext, const QString& subdir) const
{
    // The extension may not hold a slash, because it is joined to the name after the name has been
    // checked.
    if (!d || name.isEmpty() || !isSafeRelative(name) || !isSafeRelative(subdir) || ext.contains(u'/'))
        return {};
    QString fileName = name;
    if (!ext.isEmpty())
        fileName += ext.startsWith(u'.') ? ext : u'.' + ext;
    const QString sub = subdir.isEmpty() ? QString() : subdir + u'/';
    QString candidate = d->resources + u'/' + sub + fileName;
    if (FileManager::exists(candidate))
        return candidate;
    for (const QString& lang : localizationSearchOrder()) {
        candidate = d->resources + u'/' + lang + QStringLiteral(".lproj/") + sub + fileName;
        if (FileManager::exists(candidate))
            return candidate;
    }
    return {};
}

QUrl Bundle::urlForResource(const QString& name, const QString& ext, const QString& subdir) const
{
    const QString path = pathForResource(name, ext, subdir);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

// Looks in the one folder only, not in the .lproj folders. Subfolders whose names match are listed
// along with files, and a folder that cannot be listed gives an empty result.
QStringList Bundle::pathsForResources(const QString& ext, const QString& subdir) const
{
    if (!d || !isSafeRelative(subdir))
        return {};
    const QString folder = subdir.isEmpty() ? d->resources : d->resources + u'/' + subdir;
    auto names = FileManager::contentsOfDirectory(folder);
    if (!names)
        return {};
    const QString suffix = ext.isEmpty() ? QString() : (ext.startsWith(u'.') ? ext : u'.' + ext);
    QStringList paths;
    for (const QString& n : names.value())
        if (suffix.isEmpty() || n.endsWith(suffix))
            paths.append(folder + u'/' + n);
    return paths;
}

bool Bundle::operator==(const Bundle& other) const
{
    // Two invalid bundles are equal, as both have an empty path; the loaded dictionaries are not
    // compared.
    return bundlePath() == other.bundlePath();
}

} // namespace platform
