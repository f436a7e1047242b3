/*
 * Resolves a name to a file URL by cleaned path text, without checking that the file exists.
 */
#include "promo/feeds/HTMLDownloaderContentData.h"

#include <QDir>
#include <QFileInfo>

namespace promo {

std::optional<QUrl> HTMLDownloaderContentData::localUrlOfRemoteContentWithName(const QString& name) const
{
    if (name.isEmpty() || !contentFolderURL)
        return std::nullopt;
    const QString folder = QDir::cleanPath(contentFolderURL->toLocalFile());
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name);
    // The slash matters: with folder /c/p, "../p2/x" cleans to /c/p2/x, which starts with /c/p but
    // not /c/p/.
    if (!path.startsWith(folder + QLatin1Char('/')))
        return std::nullopt;
    return QUrl::fromLocalFile(path);
}

} // namespace promo
