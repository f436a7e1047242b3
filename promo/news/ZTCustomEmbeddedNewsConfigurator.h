#pragma once

#include <QString>

namespace promo {

// Replaces the built-in page of the normal news feed.
struct ZTCustomEmbeddedNewsConfigurator {
    qint32 width = 0;
    qint32 height = 0;
    QString embeddedFileName; // with extension
    QString embeddedFileBundle; // bundle folder
};

} // namespace promo
