#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef VIRELLE_HAVE_PLATFORM
#include "platform/core/Bundle.h"
#endif

namespace virelle::test {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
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

} // namespace virelle::test
