/*
 * Finds texts by walking the bundle's language order, building one path per language and fetching
 * its table through tableAt, which reads a file on first use and then answers from m_tables. Both
 * lookups keep m_mutex while they hold references into that map, since clearCache empties it.
 * Plain texts are checked against the development-language text before use; plural texts are
 * gathered from entries that share a key prefix. Formatting runs after the lock is released.
 */
#include "foundation/text/LocalizationManager.h"

#include "foundation/logging/Logger.h"
#include "foundation/text/PluralRule.h"
#include "foundation/text/StringFormatter.h"
#include "platform/core/FileManager.h"
#include "platform/core/StringsFile.h"

#include <optional>

namespace foundation {

LocalizationManager& LocalizationManager::shared()
{
    static LocalizationManager* instance = new LocalizationManager;
    return *instance;
}

// The caller must hold m_mutex, and the reference is good until clearCache. A missing or
// unparsable file is stored as an empty table, so it is neither read nor logged again before the
// next clearCache.
const LocalizationManager::Table& LocalizationManager::tableAt(const QString& path)
{
    auto it = m_tables.find(path);
    if (it != m_tables.end())
        return *it;
    Table table;
    if (platform::FileManager::exists(path)) {
        auto parsed = platform::StringsFile::read(path);
        if (parsed)
            table = parsed.value();
        else
            Logger::shared().warning(QStringLiteral("Localization"), parsed.error());
    }
    return *m_tables.insert(path, table);
}

QString LocalizationManager::localizedString(
    const QString& key, const QString& table, const platform::Bundle& bundle, const QString& defaultValue)
{
    // Only a null default means none; an empty but non-null one is returned as empty text.
    const QString fallback = defaultValue.isNull() ? key : defaultValue;
    if (!bundle.isValid() || key.isEmpty() || table.isEmpty() || table.contains(QLatin1Char('/'))
        || table.startsWith(QLatin1Char('.')))
        return fallback;

    QString development = bundle.infoValue(QStringLiteral("CFBundleDevelopmentRegion")).toString();
    if (development.isEmpty() || development.contains(QLatin1Char('/')) || development.startsWith(QLatin1Char('.')))
        development = QStringLiteral("en");
    const QStringList order = bundle.localizationSearchOrder();
    const QString resources = bundle.resourcePath();
    auto pathFor = [&](const QString& lang) {
        return resources + QLatin1Char('/') + lang + QStringLiteral(".lproj/") + table + QStringLiteral(".strings");
    };

    std::lock_guard lock(m_mutex);
    const Table& english = tableAt(pathFor(development));
    // When the development table lacks the key, the fallback stands in here, and its placeholders
    // become the ones a translation must match.
    const QString englishText = english.value(key, fallback);
    for (const QString& lang : order) {
        // The search ends at the development language even when its table lacks the key: with the
        // order fr, en, Base and development en, Base is not consulted.
        if (lang == development)
            return englishText;
        const Table& translated = tableAt(pathFor(lang));
        auto it = translated.find(key);
        if (it == translated.end())
            continue;
        // Arguments are bound by position, so "%d of %@" against an English "%@ of %d" would
        // render them in the wrong slots. Languages further down the order are not tried after a
        // mismatch.
        if (StringFormatter::placeholderSignature(*it) != StringFormatter::placeholderSignature(englishText)) {
            Logger::shared().warning(QStringLiteral("Localization"),
                QStringLiteral("the %1 text of \"%2\" in %3 has other placeholders than the "
                               "English one; using English")
                    .arg(lang, key, table));
            return englishText;
        }
        return *it;
    }
    return englishText;
}

QString LocalizationManager::localizedString(const QString& key, const QString& table, const QString& defaultValue)
{
    return localizedString(key, table, platform::Bundle::main(), defaultValue);
}

QString LocalizationManager::localizedFormat(const QString& key, const QString& table, const platform::Bundle& bundle,
    const QString& defaultValue, const QVariantList& arguments)
{
    return StringFormatter::format(localizedString(key, table, bundle, defaultValue), arguments);
}

// The count only picks the form; a text that shows the number needs it in the arguments as well.
// For count 3 in ru the category is few, so the "#few" entry is used, else "#other".
QString LocalizationManager::localizedPluralFormat(const QString& key, const QString& table,
    const platform::Bundle& bundle, qint64 count, const QMap<QString, QString>& englishForms,
    const QVariantList& arguments)
{
    const QString other = QStringLiteral("other");
    auto formIn = [&](const QString& language, const QMap<QString, QString>& forms) -> std::optional<QString> {
        const QString category = PluralRule::name(PluralRule::category(language, count));
        auto it = forms.find(category);
        if (it == forms.end())
            it = forms.find(other);
        return it == forms.end() ? std::nullopt : std::optional<QString>(*it);
    };
    QString text;
    bool found = false;
    if (bundle.isValid() && !key.isEmpty() && !table.isEmpty() && !table.contains(QLatin1Char('/'))
        && !table.startsWith(QLatin1Char('.'))) {
        const QString resources = bundle.resourcePath();
        QStringList order = bundle.localizationSearchOrder();
        if (order.isEmpty())
            order << QStringLiteral("en");
        const QString prefix = key + QLatin1Char('#');
        std::lock_guard lock(m_mutex);
        for (const QString& lang : order) {
            const Table& t = tableAt(
                resources + QLatin1Char('/') + lang + QStringLiteral(".lproj/") + table + QStringLiteral(".strings"));
            QMap<QString, QString> forms;
            // The map is sorted by key, so entries with the prefix lie side by side: for "files#"
            // the walk takes "files#few" and "files#one" and stops at the first other key.
            for (auto it = t.lowerBound(prefix); it != t.end() && it.key().startsWith(prefix); ++it)
                forms.insert(it.key().mid(prefix.size()), it.value());
            if (const auto form = forms.isEmpty() ? std::nullopt : formIn(lang, forms)) {
                text = *form;
                found = true;
                break;
            }
        }
    }
    if (!found)
        text = formIn(QStringLiteral("en"), englishForms).value_or(QString());
    return StringFormatter::format(text, arguments);
}

void LocalizationManager::clearCache()
{
    std::lock_guard lock(m_mutex);
    m_tables.clear();
}

} // namespace foundation
