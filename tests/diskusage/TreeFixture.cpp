/*
 * Builds real folders, files and links on disk for tests and tells how much space they take. Paths
 * are relative to one temporary root, and missing parent folders are created on the way, except
 * for raw names. Entries whose mode was cleared are remembered so that the destructor can open
 * them up again.
 */
#include "tests/diskusage/TreeFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace {
// Writes in chunks of at most 64 KiB: 100,000 bytes go out as 65,536 and then 34,464. An existing
// file is cut to zero first.
void writeBytes(const QByteArray& path, std::int64_t bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + path.toStdString());
    QByteArray chunk(64 * 1024, 'x');
    std::int64_t left = bytes;
    while (left > 0) {
        const auto n = ::write(fd, chunk.constData(), size_t(std::min<std::int64_t>(left, chunk.size())));
        if (n <= 0)
            break;
        left -= n;
    }
    ::close(fd);
}
} // namespace

TreeFixture::TreeFixture() = default;

TreeFixture::~TreeFixture()
{
    // The destructor body runs before m_dir is destroyed, so the modes are back when the temporary
    // folder deletes its tree.
    for (const QString& p : m_locked)
        ::chmod(QFile::encodeName(p).constData(), 0755);
}

void TreeFixture::folder(const QString& relative) const
{
    QDir().mkpath(path(relative));
}

void TreeFixture::file(const QString& relative, std::int64_t bytes) const
{
    QDir().mkpath(QFileInfo(path(relative)).path());
    writeBytes(QFile::encodeName(path(relative)), bytes);
}

void TreeFixture::sparse(const QString& relative, std::int64_t logicalBytes) const
{
    QDir().mkpath(QFileInfo(path(relative)).path());
    const QByteArray p = QFile::encodeName(path(relative));
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create sparse file");
    // Writing one byte at the last offset sets the full length and leaves a hole before it. Zero
    // skips this, since the offset would be -1.
    if (logicalBytes > 0) {
        ::lseek(fd, logicalBytes - 1, SEEK_SET);
        (void)::write(fd, "y", 1);
    }
    ::close(fd);
}

void TreeFixture::hardLink(const QString& existing, const QString& relative) const
{
    QDir().mkpath(QFileInfo(path(relative)).path());
    ::link(QFile::encodeName(path(existing)).constData(), QFile::encodeName(path(relative)).constData());
}

void TreeFixture::symlink(const QString& target, const QString& relative) const
{
    QDir().mkpath(QFileInfo(path(relative)).path());
    ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path(relative)).constData());
}

void TreeFixture::rawFile(const QString& folder, const QByteArray& name, std::int64_t bytes) const
{
    // The name is joined as bytes and never passes through QString, which could not hold invalid
    // UTF-8 unchanged.
    writeBytes(QFile::encodeName(path(folder)) + '/' + name, bytes);
}

void TreeFixture::remove(const QString& relative) const
{
    QFileInfo info(path(relative));
    // isDir() follows links, so without the second test a link to a folder would have its target
    // emptied.
    if (info.isDir() && !info.isSymLink())
        QDir(path(relative)).removeRecursively();
    else
        QFile::remove(path(relative));
}

void TreeFixture::lock(const QString& relative)
{
    ::chmod(QFile::encodeName(path(relative)).constData(), 0);
    m_locked << path(relative);
}

std::uint64_t TreeFixture::findAllocatedBytes(const QString& root)
{
    QProcess find;
    find.start(QStringLiteral("find"),
        {root, QStringLiteral("-xdev"), QStringLiteral("!"), QStringLiteral("-type"), QStringLiteral("d"),
            QStringLiteral("-printf"), QStringLiteral("%i %b\\n")});
    find.waitForFinished(60000);
    QSet<QByteArray> seen;
    std::uint64_t blocks = 0;
    for (const QByteArray& line : find.readAllStandardOutput().split('\n')) {
        const auto parts = line.split(' ');
        // Hard links share an inode, so two names of an 8-block file add 4096 bytes once. The
        // empty piece after the last newline is dropped here too.
        if (parts.size() != 2 || seen.contains(parts[0]))
            continue;
        seen.insert(parts[0]);
        blocks += parts[1].toULongLong();
    }
    return blocks * 512;
}

bool TreeFixture::permissionsApply()
{
    return ::geteuid() != 0;
}
