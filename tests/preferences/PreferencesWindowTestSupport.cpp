/*
 * Saves a test's picture as a PNG in the build tree, creating the folder first, and returns its
 * path.
 */
#include "tests/preferences/PreferencesWindowTestSupport.h"

#include <QDir>
#include <QImage>

QString writeTestImage(const QImage& image, const QString& name)
{
    QDir dir(QStringLiteral(VIRELLE_BUILD_DIR "/test-output"));
    dir.mkpath(QStringLiteral("."));
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    image.save(path);
    return path;
}
