/*
 * Reads texts from a bundle's info values and derives a display name and a major version from
 * them. The getters share one typed look-up, which gives none for a value that is not a text.
 */
#include "foundation/system/BundleInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace foundation {

namespace {

std::optional<QString> textValue(const platform::Bundle& bundle, const char* key)
{
    return BundleInfo::infoValue<QString>(QString::fromLatin1(key), bundle);
}

} // namespace

std::optional<QString> BundleInfo::appName(const platform::Bundle& bundle)
{
    return textValue(bundle, "CFBundleName");
}

std::optional<QString> BundleInfo::appVersion(const platform::Bundle& bundle)
{
    return textValue(bundle, "CFBundleShortVersionString");
}

std::optional<QString> BundleInfo::appBuildVersion(const platform::Bundle& bundle)
{
    return textValue(bundle, "CFBundleVersion");
}

std::optional<QString> BundleInfo::teamIdentifierPrefix(const platform::Bundle& bundle)
{
    return textValue(bundle, "TeamIdentifierPrefix");
}

// An empty name counts as missing here, whereas appName() hands it on. The executable's file name
// comes next, then a fixed name, so the result always has text.
QString BundleInfo::appDisplayName(const platform::Bundle& bundle)
{
    for (const char* key : {"CFBundleDisplayName", "CFBundleName"}) {
        const std::optional<QString> name = textValue(bundle, key);
        if (name && !name->isEmpty())
            return *name;
    }
    const QString process = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return process.isEmpty() ? QStringLiteral("Virelle") : process;
}

std::optional<qint64> BundleInfo::majorVersion(const std::optional<QString>& version)
{
    if (!version)
        return std::nullopt;
    // "14.2.1" gives "14"; a version without a dot is taken whole.
    const QString first = version->section(QLatin1Char('.'), 0, 0);
    QString digits = first;
    if (digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-')))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return std::nullopt;
    // Checked by hand because toLongLong would also take surrounding spaces, and only the digits 0
    // to 9 may pass.
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    // The minus stays in the parsed text, so "-3.1" gives -3 and the lowest 64-bit value still
    // fits; parsing its digits alone would overflow. A number out of range clears ok and gives
    // none.
    const qint64 value = first.startsWith(QLatin1Char('+')) ? digits.toLongLong(&ok) : first.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<qint64> BundleInfo::mainBundleMajorVersion()
{
    return majorVersion(appVersion());
}

} // namespace foundation
