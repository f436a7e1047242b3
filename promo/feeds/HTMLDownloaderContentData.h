#pragma once

#include "promo/feeds/HTMLDownloaderCustomData.h"

#include <QSizeF>
#include <QString>
#include <QUrl>

#include <optional>

namespace promo {

// The content a web window shows now: a downloaded package or the built-in page.
struct HTMLDownloaderContentData {
    bool embeddedContent = true;
    qint32 version = 0;
    qint32 majorVersion = 0;
    std::optional<QString> customDataValue;
    std::optional<QString> localizationIdentifierValue;
    std::optional<QUrl> htmlURL;
    std::optional<QUrl> contentFolderURL;
    QSizeF contentSize;

    HTMLDownloaderCustomData customData() const { return HTMLDownloaderCustomData(customDataValue); }
    // A file of that name inside the package folder; none without a name or a folder, or for a
    // name that would leave the folder.
    std::optional<QUrl> localUrlOfRemoteContentWithName(const QString& name) const;
};

} // namespace promo
