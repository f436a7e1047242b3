/*
 * Gives tests files, a main bundle and a process locale. A UserLocale builds its locale into one
 * temporary folder per process, points the C library at it and then switches. Failures in writing
 * are reported to the running test, while locale failures are kept as text for the caller to
 * check.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <clocale>
#include <cstdlib>
#include <string_view>

#ifdef VIRELLE_HAVE_PLATFORM
#include "platform/core/Bundle.h"
#endif

namespace virelle::test {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as a failure too. The failure is not fatal, so the calling test runs
    // on.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

void installMainBundleOverride(const char* bundlePath)
{
#ifdef VIRELLE_HAVE_PLATFORM
    platform::Bundle::setMainBundleOverride(QString::fromUtf8(bundlePath));
#else
    (void)bundlePath;
#endif
}

namespace {

// One private folder per test program for the locales it builds.
QString builtLocales()
{
    // Made at the first call and reused afterwards. mkdtemp fills in the X's in place, hence the
    // writable array; an empty string means it failed.
    static const QString folder = [] {
        QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/virelle-locales-XXXXXX";
        return ::mkdtemp(pattern.data()) ? QString::fromLocal8Bit(pattern) : QString();
    }();
    return folder;
}

} // namespace

UserLocale::UserLocale(const char* name)
{
    // These two are built into the C library and need no files.
    if (std::string_view(name) == "C" || std::string_view(name) == "POSIX") {
        std::setlocale(LC_ALL, name);
        return;
    }
    // Built every time rather than tried first: the C library remembers a locale it did not find.
    const QString folder = builtLocales();
    const QString locale = QString::fromLatin1(name);
    // "de_DE.UTF-8" gives the input de_DE and the charmap UTF-8; without a dot the charmap is
    // empty and UTF-8 is used.
    const QString input = locale.section(u'.', 0, 0);
    const QString charmap = locale.section(u'.', 1);
    if (folder.isEmpty()) {
        m_error = QStringLiteral("no folder for built locales");
        return;
    }
    // A later object with the same name finds the finished folder and skips localedef.
    if (!QFileInfo::exists(folder + u'/' + locale)) {
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
            {QStringLiteral("-i"), input, QStringLiteral("-f"), charmap.isEmpty() ? QStringLiteral("UTF-8") : charmap,
                folder + u'/' + locale});
        // localedef warns about some sources and still writes the locale (exit 1).
        if (!localedef.waitForFinished(60000) || !QFileInfo::exists(folder + u'/' + locale)) {
            m_error = QStringLiteral("localedef could not build %1 (the locales package has its sources): %2")
                          .arg(locale, QString::fromLocal8Bit(localedef.readAllStandardError()));
            return;
        }
    }
    ::setenv("LOCPATH", QFile::encodeName(folder).constData(), 1);
    // LOCPATH has to be set before this call, which searches there.
    if (!std::setlocale(LC_ALL, name))
        m_error = QStringLiteral("%1 does not load").arg(locale);
}

UserLocale::~UserLocale()
{
    std::setlocale(LC_ALL, "C");
}

} // namespace virelle::test
