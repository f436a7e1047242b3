#pragma once

#include "platform/core/Bundle.h"

#include <QMap>
#include <QString>
#include <QVariantList>

#include <mutex>

namespace foundation {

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

    // A text with plural forms, kept in the tables as "<key>#<category>" entries ("one",
    // "other", … after PluralRule). The first language in the bundle's order that has forms of
    // the key gives the text, in the form its rule picks for `count` ("other" when that form is
    // missing); without any, `englishForms` ("one" and "other") do. Then formatted with the
    // arguments.
    QString localizedPluralFormat(const QString& key, const QString& table, const platform::Bundle& bundle,
        qint64 count, const QMap<QString, QString>& englishForms, const QVariantList& arguments);

    // Forgets the tables read so far (after the language changed).
    void clearCache();

private:
    LocalizationManager() = default;
    using Table = QMap<QString, QString>;
    const Table& tableAt(const QString& path);

    std::mutex m_mutex;
    QMap<QString, Table> m_tables;
};

} // namespace foundation
