#pragma once

#include "diskusage/handoff/SiblingHandler.h"

#include <QList>

#include <optional>

// The handlers of the four sibling types.
class SiblingRegistry {
public:
    explicit SiblingRegistry(QList<SiblingHandler> handlers = {});

    // Linux defaults: the file manager on the trash for junk, the software centre for
    // applications, a disk-usage analyser for large and old files, nothing for duplicates. No
    // product pages: none exist for this system.
    static SiblingRegistry linuxDefaults(const QString& trashFolder);

    const SiblingHandler* handler(int type) const;
    void setHandler(SiblingHandler handler);

    // Scan identifiers of the hand-off (names other programs match).
    static QString startScanningIdentifierWithType(int type);

private:
    QList<SiblingHandler> m_handlers;
};
