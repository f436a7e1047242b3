#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace platform {

// How stored values read as a given type.
// Exact reads ("the stored object if it is a T"): 0/1 read as Bool, other numbers do not; whole
// doubles read as integers, fractional ones do not; integers read as doubles; bools read as 0/1;
// text is never a number and a number is never text.
// Lenient reads (the defaults store's boolForKey/integerForKey/…): numbers convert (doubles
// truncate), text "YES"/"true"/"NO"/"false" and numeric text convert, anything else gives the
// type's zero.
class NumberBridge {
public:
    static bool isNumber(const QVariant& value); // Bool, integer or double

    static std::optional<bool> exactBool(const QVariant& value);
    static std::optional<qint64> exactInteger(const QVariant& value);
    static std::optional<quint64> exactUnsigned(const QVariant& value);
    static std::optional<double> exactDouble(const QVariant& value);
    static std::optional<QString> exactString(const QVariant& value);
    static std::optional<QByteArray> exactData(const QVariant& value);
    static std::optional<QDateTime> exactDate(const QVariant& value);
    static std::optional<QVariantList> exactArray(const QVariant& value);
    static std::optional<QVariantMap> exactDictionary(const QVariant& value);

    static bool lenientBool(const QVariant& value);
    static qint64 lenientInteger(const QVariant& value);
    static double lenientDouble(const QVariant& value);
    // Text, or a number's text form; otherwise none.
    static std::optional<QString> lenientString(const QVariant& value);
};

} // namespace platform
