#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace preferences {

// Day and month arithmetic and relative-time texts over the user's calendar and locale. "Now"
// is a parameter so the rules can be checked at any moment.
class DateExtensions {
public:
    DateExtensions() = delete;

    // The time in the short time style when `date` falls on the day of `now`, else none. The
    // formatting locale is the one of the first call.
    static std::optional<QString> timeDescriptionIfSameDay(const QDateTime& date, const QDateTime& now);
    static std::optional<QString> timeDescriptionIfSameDay(const QDateTime& date);

    static bool isTheSameDay(const QDateTime& date, const std::optional<QDateTime>& other);
    static bool isNewDay(const QDateTime& date, const std::optional<QDateTime>& other);
    static bool isTheSameMonth(const QDateTime& date, const std::optional<QDateTime>& other);
    static bool isNewMonth(const QDateTime& date, const std::optional<QDateTime>& other);

    static int getDayNumber(const QDateTime& date);
    static int getDayCountInMonth(const QDateTime& date);
    static int getMonthNumber(const QDateTime& date);
    static QString getMonthName(const QDateTime& date);
    // The month's name in the user's language for 1 to 12; none otherwise.
    static std::optional<QString> getMonthNameByNum(int month);

    // The same day and time `count` months (years) away, the day kept within the new month.
    static QDateTime dateWithMonthsSinceDate(const QDateTime& date, int count);
    static QDateTime dateWithYearsSinceDate(const QDateTime& date, int count);

    // "2 hours ago", "yesterday", "just now", …: the largest whole unit between date and now.
    static QString stringDateIntervalSinceNow(const QDateTime& date, const QDateTime& now);
    // "Opened more than 2 weeks ago", "Opened 3 days ago", …
    static QString stringDateIntervalSinceNowExtended(const QDateTime& date, const QDateTime& now);
    // The month's abbreviated name and the day ("Mar, 5"); empty for the epoch itself.
    static QString shortStringDate(const QDateTime& date);

    static int currentGregorianYearWithMinValue(int minimum);
    // A date-time record counted in seconds from 1904-01-01 UTC (the fraction is not counted);
    // none for an all-zero record.
    static std::optional<QDateTime> convertUTCtoDate(quint16 highSeconds, quint32 lowSeconds, quint16 fraction);

    struct Interval {
        qint64 years = 0, months = 0, weeks = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
    };
    // Calendar difference from `from` to `to`; all zero when `to` is earlier.
    static Interval interval(const QDateTime& from, const QDateTime& to);
};

} // namespace preferences
