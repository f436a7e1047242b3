/*
 * Reduces the language code to its base, takes the count without its sign, and tests language
 * groups in turn until one returns a category, with the English rule last. The name of that
 * category is the suffix localizedPluralFormat looks up.
 */
#include "foundation/text/PluralRule.h"

#include <QStringList>

namespace foundation {

namespace {

QString baseLanguage(const QString& language)
{
    QString base = language.toLower();
    base.replace(QLatin1Char('_'), QLatin1Char('-'));
    return base.section(QLatin1Char('-'), 0, 0);
}

} // namespace

PluralRule::Category PluralRule::category(const QString& language, qint64 count)
{
    // Negating the smallest qint64 would overflow, so one is added before and after the negation:
    // -5 becomes 4, then 5.
    const quint64 n = count < 0 ? quint64(-(count + 1)) + 1 : quint64(count);
    const quint64 mod10 = n % 10;
    const quint64 mod100 = n % 100;
    const QString lang = baseLanguage(language);
    static const QStringList otherOnly{QStringLiteral("ja"), QStringLiteral("zh"), QStringLiteral("ko"),
        QStringLiteral("vi"), QStringLiteral("th"), QStringLiteral("id"), QStringLiteral("ms")};
    static const QStringList eastSlavic{QStringLiteral("ru"), QStringLiteral("uk"), QStringLiteral("be"),
        QStringLiteral("sr"), QStringLiteral("hr"), QStringLiteral("bs")};

    if (otherOnly.contains(lang))
        return Category::Other;
    if (lang == QLatin1String("fr"))
        return n <= 1 ? Category::One : Category::Other;
    if (eastSlavic.contains(lang)) {
        // The last two digits decide: 21 is one, but 11 is many; 22 is few, but 12 and 25 are
        // many.
        if (mod10 == 1 && mod100 != 11)
            return Category::One;
        if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14))
            return Category::Few;
        return Category::Many;
    }
    if (lang == QLatin1String("pl")) {
        // Here one is for 1 alone, so 21 falls through to many while 22 is still few.
        if (n == 1)
            return Category::One;
        if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14))
            return Category::Few;
        return Category::Many;
    }
    if (lang == QLatin1String("cs") || lang == QLatin1String("sk")) {
        if (n == 1)
            return Category::One;
        // The whole number is tested, not its last digit: 3 is few, 23 is other.
        return n >= 2 && n <= 4 ? Category::Few : Category::Other;
    }
    return n == 1 ? Category::One : Category::Other;
}

QString PluralRule::name(Category category)
{
    switch (category) {
    case Category::Zero:
        return QStringLiteral("zero");
    case Category::One:
        return QStringLiteral("one");
    case Category::Two:
        return QStringLiteral("two");
    case Category::Few:
        return QStringLiteral("few");
    case Category::Many:
        return QStringLiteral("many");
    case Category::Other:
        break;
    }
    return QStringLiteral("other");
}

} // namespace foundation
