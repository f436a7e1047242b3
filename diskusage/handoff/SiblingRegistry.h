#pragma once

#include "diskusage/handoff/SiblingHandler.h"

#include <QList>
#include <QUrl>

#include <functional>

#include <optional>

// The handlers of the four sibling types.
class SiblingRegistry {
public:
    explicit SiblingRegistry(QList<SiblingHandler> handlers = {});

    // A sibling type's product page, if there is one.
    using ProductPages = std::function<std::optional<QUrl>(int type)>;

    // Linux defaults: the file manager on the trash for junk, the software centre for
    // applications, a disk-usage analyser for large and old files, nothing for duplicates; each
    // with the product page the caller names (none without one).
    static SiblingRegistry linuxDefaults(const QString& trashFolder, const ProductPages& pages = {});

    const SiblingHandler* handler(int type) const;
    void setHandler(SiblingHandler handler);

    // Scan identifiers of the hand-off (names other programs match).
    static QString startScanningIdentifierWithType(int type);

private:
    QList<SiblingHandler> m_handlers;
};
