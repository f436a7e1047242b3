#pragma once

#include "platform/core/Bundle.h"

#include <QMap>
#include <QString>
#include <QVariantList>

#include <mutex>

// Localized texts from strings tables: <bundle resources>/<lang>.lproj/<Table>.strings, looked
// up in the bundle's language order (the user's languages the bundle has, then English, then
// Base). A translation whose placeholders differ from the English text is not used; the English
// text is. A key no table has gives the caller's default (or the key when there is none).
// Tables are read once per process. Thread-safe.
class LocalizationManager {
public:
    static LocalizationManager& shared();

    QString localizedString(const QString& key, const QString& table, const platform::Bundle& bundle,
        const QString& defaultValue = QString());
    // In the main bundle.
    QString localizedString(const QString& key, const QString& table, const QString& defaultValue = QString());
    // localizedString, then StringFormatter::format with the arguments.
    QString localizedFormat(const QString& key, const QString& table, const platform::Bundle& bundle,
        const QString& defaultValue, const QVariantList& arguments);

    // Forgets the tables read so far (after the language changed).
    void clearCache();

private:
    LocalizationManager() = default;
    using Table = QMap<QString, QString>;
    const Table& tableAt(const QString& path);

    std::mutex m_mutex;
    QMap<QString, Table> m_tables;
};
