#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace diskusage {

// Reads what dpkg and apt record about installed packages, tolerating damaged files: a stanza
// that cannot be understood is skipped (and counted), never guessed.
class DpkgDatabase {
public:
    struct Package {
        QString name;
        QString architecture;
        QString priority;
        bool essential = false;
        bool installed = false; // Status: install ok installed
        std::optional<std::uint64_t> installedSizeKiB;
    };

    // Stanzas of a control-file-like text ("Field: value" lines, blank-line separated).
    static QList<QHash<QString, QString>> parseStanzas(const QByteArray& text, int* damaged = nullptr);

    static QList<Package> readStatus(const QString& path, int* damaged = nullptr);
    // Plain "name" and "name:arch" of every package apt marked as installed automatically.
    static QSet<QString> readAutoInstalled(const QString& path);
    // The paths a package installed (<info>/<name>.list or <name>:<arch>.list).
    static QStringList installedFiles(const QString& infoFolder, const Package& package);
    // Priorities of the system's own packages.
    static bool isSystemPriority(const QString& priority);
};

} // namespace diskusage
