#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace virelle::test {

// Writes an image under the build's test-output folder and answers its path.
inline QString writeTestOutput(const QImage& image, const QString& name)
{
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    image.save(path);
    return path;
}

} // namespace virelle::test
