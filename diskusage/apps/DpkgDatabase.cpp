#include "diskusage/apps/DpkgDatabase.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>

namespace diskusage {

namespace {

// A program's standard output; standard error (dpkg's warnings about a damaged database, say)
// is dropped. None when the program cannot be started or is killed.
class Query {
public:
    Query(const QString& program, const QStringList& arguments)
    {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.setStandardInputFile(QProcess::nullDevice());
        // Untranslated answers, whatever the user's locale.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QIODevice::ReadOnly);
    }
    ~Query()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(1000);
        }
    }

    // Exit codes up to lastGoodExitCode still carry an answer (dpkg-query --search says 1 when
    // nothing matched). A program that hangs is killed after a minute.
    std::optional<QByteArray> finish(int lastGoodExitCode = 0)
    {
        if (!m_process.waitForStarted(-1))
            return std::nullopt;
        QByteArray output;
        const QDeadlineTimer deadline(kTimeoutMs);
        // Read as it comes: waiting for the end alone would let a full pipe stall the child.
        while (m_process.state() != QProcess::NotRunning) {
            if (deadline.hasExpired())
                return std::nullopt; // the destructor kills it
            m_process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
            output += m_process.readAllStandardOutput();
        }
        output += m_process.readAllStandardOutput();
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() > lastGoodExitCode)
            return std::nullopt;
        return output;
    }

private:
    static constexpr int kTimeoutMs = 60000;
    QProcess m_process;
};

const QString kDpkgQuery = QStringLiteral("dpkg-query");
const QString kAptMark = QStringLiteral("apt-mark");

} // namespace

const char* const DpkgDatabase::kShowFormat
    = "${binary:Package}\\t${Architecture}\\t${Priority}\\t${Essential}\\t${db:Status-Status}\\t${Installed-Size}\\n";

DpkgDatabase::DpkgDatabase(QString adminDir, QString extendedStates)
    : m_adminDir(std::move(adminDir)), m_extendedStates(std::move(extendedStates))
{
}

QStringList DpkgDatabase::dpkgArguments(QStringList arguments) const
{
    if (!m_adminDir.isEmpty())
        arguments.prepend(QStringLiteral("--admindir=") + m_adminDir);
    return arguments;
}

QStringList DpkgDatabase::aptMarkArguments() const
{
    // The marks need dpkg's status and apt's extended states only. With the package lists left
    // out (a file, so that no list can be found below it) apt builds its cache from the status
    // alone: the same answer in a twentieth of the time, and no cache is written.
    QStringList arguments{QStringLiteral("showauto"), QStringLiteral("-o"), QStringLiteral("Dir::State::Lists=/dev/null"),
        QStringLiteral("-o"), QStringLiteral("Dir::Cache::pkgcache="), QStringLiteral("-o"),
        QStringLiteral("Dir::Cache::srcpkgcache=")};
    if (!m_adminDir.isEmpty())
        arguments << QStringLiteral("-o") << QStringLiteral("Dir::State::status=") + m_adminDir + QStringLiteral("/status");
    if (!m_extendedStates.isEmpty())
        arguments << QStringLiteral("-o") << QStringLiteral("Dir::State::extended_states=") + m_extendedStates;
    return arguments;
}

DpkgDatabase::Snapshot DpkgDatabase::snapshot(const QString& ownedPattern) const
{
    // Started together, waited for in turn: the slowest decides the time.
    Query packages(kDpkgQuery, dpkgArguments({QStringLiteral("--show"), QStringLiteral("--showformat"),
                                   QString::fromLatin1(kShowFormat)}));
    Query marks(kAptMark, aptMarkArguments());
    Query owners(kDpkgQuery, dpkgArguments({QStringLiteral("--search"), ownedPattern}));
    Snapshot snapshot;
    const std::optional<QByteArray> list = packages.finish();
    const std::optional<QByteArray> auto_ = marks.finish();
    const std::optional<QByteArray> search = owners.finish(1);
    if (!list)
        return snapshot;
    snapshot.available = true;
    snapshot.packages = parsePackages(*list, &snapshot.damaged);
    if (auto_)
        snapshot.autoInstalled = parseNames(*auto_);
    if (search)
        snapshot.owned = parseSearch(*search);
    return snapshot;
}

QStringList DpkgDatabase::installedFiles(const QString& package) const
{
    Query files(kDpkgQuery, dpkgArguments({QStringLiteral("--listfiles"), package}));
    const std::optional<QByteArray> text = files.finish();
    return text ? parseFileList(*text) : QStringList();
}

QList<DpkgDatabase::Package> DpkgDatabase::parsePackages(const QByteArray& text, int* damaged)
{
    QList<Package> packages;
    int bad = 0;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        const QString name = fields.isEmpty() ? QString() : QString::fromUtf8(fields[0]).trimmed();
        if (fields.size() != 6 || name.isEmpty() || name.contains(u'/') || name.contains(u' ')) {
            ++bad;
            continue;
        }
        Package p;
        p.name = name;
        p.architecture = QString::fromUtf8(fields[1]);
        p.priority = QString::fromUtf8(fields[2]);
        p.essential = fields[3] == "yes";
        p.installed = fields[4] == "installed";
        bool ok = false;
        const qulonglong kib = fields[5].toULongLong(&ok);
        if (ok)
            p.installedSizeKiB = kib;
        packages.append(p);
    }
    if (damaged)
        *damaged = bad;
    return packages;
}

QSet<QString> DpkgDatabase::parseNames(const QByteArray& text)
{
    QSet<QString> names;
    for (const QByteArray& line : text.split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        if (!name.isEmpty() && !name.contains(u' '))
            names.insert(name);
    }
    return names;
}

QHash<QString, QStringList> DpkgDatabase::parseSearch(const QByteArray& text)
{
    // "pkg: /path" or "pkg1, pkg2: /path"; diversions are reported on lines of their own.
    QHash<QString, QStringList> owned;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("diversion by ") || line.startsWith("local diversion "))
            continue;
        const int separator = line.indexOf(": /");
        if (separator <= 0)
            continue;
        const QString path = QFile::decodeName(line.mid(separator + 2));
        for (const QByteArray& package : line.left(separator).split(',')) {
            const QString name = QString::fromUtf8(package).trimmed();
            if (!name.isEmpty())
                owned[name].append(path);
        }
    }
    return owned;
}

QStringList DpkgDatabase::parseFileList(const QByteArray& text)
{
    QStringList paths;
    for (const QByteArray& line : text.split('\n')) {
        // Diverted files come as "diverted by ..." and "package diverts others to: ..." lines.
        if (line.startsWith('/'))
            paths << QFile::decodeName(line);
    }
    return paths;
}

bool DpkgDatabase::isAutoInstalled(const QSet<QString>& autoInstalled, const QString& package)
{
    // apt names a package of the native architecture without it, where dpkg may add it
    // (Multi-Arch: same).
    return autoInstalled.contains(package) || autoInstalled.contains(package.section(u':', 0, 0));
}

bool DpkgDatabase::isSystemPriority(const QString& priority)
{
    return priority == QLatin1String("required") || priority == QLatin1String("important")
        || priority == QLatin1String("standard");
}

} // namespace diskusage
