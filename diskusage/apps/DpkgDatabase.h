#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace diskusage {

// Asks dpkg and apt about installed packages through their programs (dpkg-query, apt-mark),
// never through their private files. Blocking: run it on a background queue. An answer line that
// cannot be understood is skipped (and counted), never guessed.
class DpkgDatabase {
public:
    struct Package {
        QString name; // as dpkg names it: "foo", or "foo:arch" where the architecture is needed
        QString architecture;
        QString priority;
        bool essential = false;
        bool installed = false; // db:Status-Status "installed"
        std::optional<std::uint64_t> installedSizeKiB;
    };

    // What one inventory needs, asked of dpkg and apt side by side.
    struct Snapshot {
        bool available = false; // dpkg-query answered
        QList<Package> packages;
        int damaged = 0;
        QSet<QString> autoInstalled; // as apt-mark names them
        QHash<QString, QStringList> owned; // package -> its files that matched the pattern
    };

    // An empty folder means dpkg's own database (--admindir) and apt's own auto-installed marks.
    explicit DpkgDatabase(QString adminDir = {}, QString extendedStates = {});

    // The installed packages, apt's automatic marks and the owners of the files that match
    // `ownedPattern` (a dpkg-query --search pattern).
    Snapshot snapshot(const QString& ownedPattern) const;
    // The paths a package installed (dpkg-query --listfiles).
    QStringList installedFiles(const QString& package) const;

    // The answers' formats, read.
    static QList<Package> parsePackages(const QByteArray& text, int* damaged = nullptr);
    static QSet<QString> parseNames(const QByteArray& text);
    static QHash<QString, QStringList> parseSearch(const QByteArray& text);
    static QStringList parseFileList(const QByteArray& text);

    // Whether apt marked the package (dpkg's name) as installed automatically.
    static bool isAutoInstalled(const QSet<QString>& autoInstalled, const QString& package);
    // Priorities of the system's own packages.
    static bool isSystemPriority(const QString& priority);

    // The dpkg-query --showformat the package list is asked with.
    static const char* const kShowFormat;

private:
    QStringList dpkgArguments(QStringList arguments) const;
    QStringList aptMarkArguments() const;

    QString m_adminDir;
    QString m_extendedStates;
};

} // namespace diskusage
