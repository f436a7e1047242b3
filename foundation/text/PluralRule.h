#pragma once

#include <QString>

namespace foundation {

// The plural category of a count in a language, after the CLDR cardinal rules for whole numbers
// of the languages we ship or expect: "one"/"other" (English and most of Western Europe), French
// (0 and 1 are "one"), the East Slavic and Polish "one"/"few"/"many", Czech and Slovak
// "one"/"few"/"other", and "other" only (Chinese, Japanese, Korean, …). Unknown languages follow
// English.
class PluralRule {
public:
    enum class Category { Zero, One, Two, Few, Many, Other };

    // `language` is a code such as "en", "pt-BR" or "ru_RU".
    static Category category(const QString& language, qint64 count);
    static QString name(Category category); // "zero", "one", … "other"
};

} // namespace foundation
