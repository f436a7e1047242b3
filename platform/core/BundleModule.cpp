#include "platform/core/BundleModule.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Only root or this user may have put it there, and no one else may change it.
QString untrustedBecause(const struct stat& st, const QString& what)
{
    if (st.st_uid != 0 && st.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user").arg(what);
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("%1 may be written by other users").arg(what);
    return {};
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QLibrary* BundleModule::load(const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) -> QLibrary* {
        if (error)
            *error = why;
        return nullptr;
    };
    const QFileInfo info(path);
    const QByteArray folderName = QFile::encodeName(info.absolutePath());
    const QByteArray fileName = QFile::encodeName(info.fileName());
    // The folder as it is now, by descriptor; the file is then opened in that very folder.
    const int folder = ::open(folderName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return fail(QStringLiteral("its folder cannot be opened: %1").arg(errnoText()));
    struct stat st {};
    QString why = ::fstat(folder, &st) == 0 ? untrustedBecause(st, QStringLiteral("its folder")) : errnoText();
    const int fd
        = why.isEmpty() ? ::openat(folder, fileName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
    if (why.isEmpty() && fd < 0)
        why = errno == ELOOP ? QStringLiteral("it is a link") : errnoText();
    ::close(folder);
    if (why.isEmpty() && ::fstat(fd, &st) != 0)
        why = errnoText();
    if (why.isEmpty() && !S_ISREG(st.st_mode))
        why = QStringLiteral("it is not a plain file");
    if (why.isEmpty())
        why = untrustedBecause(st, QStringLiteral("it"));
    if (!why.isEmpty()) {
        if (fd >= 0)
            ::close(fd);
        return fail(why);
    }
    auto* library = new QLibrary(QStringLiteral("/proc/self/fd/%1").arg(fd));
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (!library->load()) {
        why = library->errorString();
        delete library;
        ::close(fd);
        return fail(why);
    }
    // The descriptor stays open: the dynamic loader knows the library by this name, which must
    // never name another file later.
    return library;
}

QFunctionPointer BundleModule::entry(
    const QStringList& paths, const char* symbol, const QString& component, QString* error)
{
    QString path;
    for (const QString& candidate : paths)
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("the %1 component is not installed").arg(component);
        return nullptr;
    }
    QString why;
    QLibrary* library = load(path, &why);
    // Never unloaded, nor is the library object freed.
    const QFunctionPointer found = library ? library->resolve(symbol) : nullptr;
    if (library && !found)
        why = library->errorString();
    if (!found && error)
        *error = QStringLiteral("the %1 component cannot be loaded: %2").arg(component, why);
    return found;
}

} // namespace platform
