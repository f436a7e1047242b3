#include "diskusage/apps/DpkgDatabase.h"

#include <QFile>

namespace diskusage {

QList<QHash<QString, QString>> DpkgDatabase::parseStanzas(const QByteArray& text, int* damaged)
{
    QList<QHash<QString, QString>> stanzas;
    QHash<QString, QString> current;
    QString lastField;
    bool broken = false;
    int damagedCount = 0;
    auto finish = [&] {
        if (broken)
            ++damagedCount;
        else if (!current.isEmpty())
            stanzas.append(current);
        current.clear();
        lastField.clear();
        broken = false;
    };
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.endsWith('\r') ? rawLine.chopped(1) : rawLine;
        if (line.trimmed().isEmpty()) {
            finish();
            continue;
        }
        if (line.startsWith(' ') || line.startsWith('\t')) {
            if (lastField.isEmpty())
                broken = true;
            continue; // continuation lines carry nothing this reader needs
        }
        const int colon = line.indexOf(':');
        if (colon <= 0) {
            broken = true;
            continue;
        }
        lastField = QString::fromUtf8(line.left(colon)).trimmed();
        current.insert(lastField, QString::fromUtf8(line.mid(colon + 1)).trimmed());
    }
    finish();
    if (damaged)
        *damaged = damagedCount;
    return stanzas;
}

QList<DpkgDatabase::Package> DpkgDatabase::readStatus(const QString& path, int* damaged)
{
    QFile file(path);
    QList<Package> packages;
    int bad = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        if (damaged)
            *damaged = 0;
        return packages;
    }
    for (const auto& stanza : parseStanzas(file.readAll(), &bad)) {
        Package p;
        p.name = stanza.value(QStringLiteral("Package"));
        if (p.name.isEmpty() || p.name.contains(u'/')) {
            ++bad;
            continue;
        }
        p.architecture = stanza.value(QStringLiteral("Architecture"));
        p.priority = stanza.value(QStringLiteral("Priority"));
        p.essential = stanza.value(QStringLiteral("Essential")) == QLatin1String("yes");
        p.installed = stanza.value(QStringLiteral("Status")).endsWith(QLatin1String(" installed"));
        if (stanza.contains(QStringLiteral("Installed-Size"))) {
            bool ok = false;
            const qulonglong kib = stanza.value(QStringLiteral("Installed-Size")).toULongLong(&ok);
            if (ok)
                p.installedSizeKiB = kib;
        }
        packages.append(p);
    }
    if (damaged)
        *damaged = bad;
    return packages;
}

QSet<QString> DpkgDatabase::readAutoInstalled(const QString& path)
{
    QSet<QString> names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    for (const auto& stanza : parseStanzas(file.readAll())) {
        if (stanza.value(QStringLiteral("Auto-Installed")) != QLatin1String("1"))
            continue;
        const QString name = stanza.value(QStringLiteral("Package"));
        const QString arch = stanza.value(QStringLiteral("Architecture"));
        if (name.isEmpty())
            continue;
        // Architecture-independent packages are recorded under the native architecture, so the
        // plain name is what the status file's entries are matched by.
        names.insert(name);
        if (!arch.isEmpty())
            names.insert(name + u':' + arch);
    }
    return names;
}

QStringList DpkgDatabase::installedFiles(const QString& infoFolder, const Package& package)
{
    const QStringList candidates{
        infoFolder + u'/' + package.name + u':' + package.architecture + QStringLiteral(".list"),
        infoFolder + u'/' + package.name + QStringLiteral(".list"),
    };
    for (const QString& candidate : candidates) {
        QFile file(candidate);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QStringList paths;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith('/'))
                paths << QFile::decodeName(line);
        }
        return paths;
    }
    return {};
}

bool DpkgDatabase::isSystemPriority(const QString& priority)
{
    return priority == QLatin1String("required") || priority == QLatin1String("important")
        || priority == QLatin1String("standard");
}

} // namespace diskusage
