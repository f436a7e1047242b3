#include "diskusage/handoff/SiblingRegistry.h"

namespace diskusage {

SiblingRegistry::SiblingRegistry(QList<SiblingHandler> handlers) : m_handlers(std::move(handlers)) {}

QString SiblingRegistry::startScanningIdentifierWithType(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("com.zeltrano.CalvenorIdentifierToStartScanning");
    case 2:
        return QStringLiteral("com.zeltrano.PeldraneIdentifierToStartScanning");
    case 3:
        return QStringLiteral("com.zeltrano.SondrellIdentifierToStartScanning");
    case 4:
        return QStringLiteral("com.zeltrano.IthraneIdentifierToStartScanning");
    default:
        return {};
    }
}

SiblingRegistry SiblingRegistry::linuxDefaults(const QString& trashFolder, const ProductPages& pages)
{
    SiblingHandler junk;
    junk.type = 1;
    junk.displayName = QStringLiteral("Files");
    junk.folderToOpen = trashFolder + QStringLiteral("/files");
    junk.scanIdentifier = startScanningIdentifierWithType(1);

    SiblingHandler apps;
    apps.type = 2;
    apps.displayName = QStringLiteral("Software");
    apps.desktopIds = {QStringLiteral("org.gnome.Software"), QStringLiteral("org.kde.discover"),
        QStringLiteral("io.elementary.appcenter"), QStringLiteral("mintinstall"), QStringLiteral("synaptic")};
    apps.desktopCategories = {QStringLiteral("PackageManager")};
    apps.scanIdentifier = startScanningIdentifierWithType(2);

    SiblingHandler largeOld;
    largeOld.type = 3;
    largeOld.displayName = QStringLiteral("Disk Usage Analyzer");
    // Only programs that show disk usage: "System;Filesystem" also takes in partition editors.
    largeOld.desktopIds = {QStringLiteral("org.gnome.baobab"), QStringLiteral("baobab"),
        QStringLiteral("org.kde.filelight"), QStringLiteral("filelight"), QStringLiteral("qdirstat"),
        QStringLiteral("org.kde.k4dirstat"), QStringLiteral("k4dirstat")};
    largeOld.scanIdentifier = startScanningIdentifierWithType(3);

    SiblingHandler duplicates;
    duplicates.type = 4;
    duplicates.displayName = QStringLiteral("Application");
    duplicates.scanIdentifier = startScanningIdentifierWithType(4);

    for (SiblingHandler* h : {&junk, &apps, &largeOld, &duplicates}) {
        if (!pages)
            break;
        if (const auto page = pages(h->type))
            h->productPage = *page;
    }
    return SiblingRegistry({junk, apps, largeOld, duplicates});
}

const SiblingHandler* SiblingRegistry::handler(int type) const
{
    for (const SiblingHandler& h : m_handlers) {
        if (h.type == type)
            return &h;
    }
    return nullptr;
}

void SiblingRegistry::setHandler(SiblingHandler handler)
{
    for (SiblingHandler& h : m_handlers) {
        if (h.type == handler.type) {
            h = std::move(handler);
            return;
        }
    }
    m_handlers.append(std::move(handler));
}

} // namespace diskusage
