/*
 * Builds the path of a test picture under the build directory, creating the folder first.
 */
#include "tests/alerts/AlertTestSupport.h"

#include <QDir>

namespace alerts_test {

QString outputImagePath(const QString& name)
{
    QDir dir(QStringLiteral(VIRELLE_BUILD_DIR "/test-output"));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name + QStringLiteral(".png"));
}

} // namespace alerts_test
