/*
 * Turns language tags into lookup identifiers, giving the region form of each before its bare
 * code. The tags come from a process-wide override while that is non-empty, else from the system
 * locale.
 */
#include "promo/feeds/LocalizationOrder.h"

#include <QLocale>

namespace promo {

namespace {

QStringList& override()
{
    static QStringList languages;
    return languages;
}

} // namespace

QStringList LocalizationOrder::identifiersToBeIteratedByHTMLDownloader()
{
    return identifiers(override().isEmpty() ? QLocale::system().uiLanguages() : override());
}

QStringList LocalizationOrder::identifiers(const QStringList& preferredLanguages)
{
    QStringList result;
    for (const QString& language : preferredLanguages) {
        // "pt-BR", "pt_BR", "de": language, then region when there is one.
        const QStringList parts = QString(language).replace(QLatin1Char('_'), QLatin1Char('-')).split(QLatin1Char('-'));
        const QString code = parts.value(0).toLower();
        if (code.isEmpty() || code == QLatin1String("c"))
            continue;
        QString region;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QString& part = parts.at(i);
            // A region has two characters starting with a letter, or three starting with a digit.
            // "zh-Hans-CN" thus skips the four-letter script and yields "zh_CN", "zh"; "es-419"
            // yields "es_419", "es".
            if ((part.size() == 2 && part.at(0).isLetter()) || (part.size() == 3 && part.at(0).isDigit())) {
                region = part.toUpper();
                break;
            }
        }
        if (!region.isEmpty())
            result << code + QLatin1Char('_') + region;
        // Repeats stay in the list: "en-US", "en-GB" give "en_US", "en", "en_GB", "en".
        result << code;
    }
    return result;
}

void LocalizationOrder::setPreferredLanguagesOverride(const QStringList& languages)
{
    override() = languages;
}

} // namespace promo
