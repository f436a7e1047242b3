/*
 * Finds out whether the process runs under Flatpak or Snap and what that means for reading the
 * home folder. detect() fills in the kind, the id and, for Flatpak, the granted filesystems. From
 * these, grantCommand() builds the command a user can run, and applyTo() adds a missing home grant
 * to a probe report. current() detects once and keeps the result.
 */
#include "diskaccess/poll/SandboxInfo.h"

#include <QDir>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>
#include <cerrno>

using namespace foundation;

namespace diskaccess {

namespace {

using KeyFile = QHash<QString, QString>;

// "Section/key" -> value of a desktop-style key file (lists stay joined by ';').
KeyFile readKeyFile(const QString& path)
{
    KeyFile out;
    QFile file(path);
    // A file that cannot be opened gives an empty map, the same as one without entries.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return out;
    QString section;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Splits at the first '=', so "a=b=c" under [S] becomes "S/a" with value "b=c". Lines
        // without a key are skipped, and a repeated key keeps its last value.
        if (eq > 0)
            out.insert(section + QLatin1Char('/') + line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return out;
}

} // namespace

bool SandboxInfo::isPlainId(const QString& id)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,254}$"));
    return plain.match(id).hasMatch();
}

QString SandboxInfo::grantCommand() const
{
    // The id is pasted into a command line, so an empty id or one with spaces yields no command at
    // all.
    if (!isPlainId(appId))
        return {};
    switch (kind) {
    case Kind::Flatpak:
        return QStringLiteral("flatpak override --user --filesystem=home %1").arg(appId);
    case Kind::Snap:
        return QStringLiteral("snap connect %1:home").arg(appId);
    case Kind::None:
        break;
    }
    return {};
}

SandboxInfo SandboxInfo::detect(const QString& root)
{
    return detect(root, qEnvironmentVariable("SNAP"), qEnvironmentVariable("SNAP_NAME"));
}

SandboxInfo SandboxInfo::detect(const QString& root, const QString& snap, const QString& snapName)
{
    SandboxInfo info;
    const QString flatpakInfo = QDir(root).filePath(QStringLiteral(".flatpak-info"));
    if (QFile::exists(flatpakInfo)) {
        info.kind = Kind::Flatpak;
        const KeyFile keyFile = readKeyFile(flatpakInfo);
        info.appId = keyFile.value(QStringLiteral("Application/name"));
        const QString joined = keyFile.value(QStringLiteral("Context/filesystems"));
        // Each entry is cut at its first ':' before comparing, so "home:ro" counts as home, while
        // "xdg-download" is listed but grants nothing here.
        for (const QString& entry : joined.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
            const QString name = entry.trimmed();
            info.filesystems << name;
            // "home", "host", "home:ro" …; "!home" takes it away.
            const QString base = name.section(QLatin1Char(':'), 0, 0);
            if (base == QLatin1String("home") || base == QLatin1String("host"))
                info.homeGranted = true;
        }
        // The Flatpak file wins: the Snap values are not looked at once it exists.
        return info;
    }
    if (!snap.isEmpty()) {
        info.kind = Kind::Snap;
        info.appId = snapName;
    }
    return info;
}

void SandboxInfo::applyTo(AccessProbe::Report& report, const QString& home) const
{
    if (kind != Kind::Flatpak || homeGranted || home.isEmpty())
        return;
    // Home is reported once at most, so applying this twice to a report adds nothing more.
    for (const AccessProbe::Unreadable& u : report.unreadable) {
        if (u.path == home)
            return;
    }
    report.unreadable.prepend(
        {home, EACCES, QStringLiteral("the sandbox was started without access to the home folder")});
}

const SandboxInfo& SandboxInfo::current()
{
    static const SandboxInfo info = detect();
    return info;
}

} // namespace diskaccess
