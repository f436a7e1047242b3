/*
 * Does calendar arithmetic in local time and turns the gap between two moments into localized
 * text. interval() splits the gap into units from years down to seconds with the help of the month
 * and year functions, which both end in clampedDate(). The two stringDateIntervalSinceNow
 * functions then take the largest unit that is not zero and pass it to countText(), or to plain()
 * when the text has no number. Apart from the locale kept for the short time text, nothing is
 * carried from one call to the next.
 */
#include "preferences/extensions/DateExtensions.h"

#include "foundation/text/LocalizationManager.h"

#include <QCalendar>
#include <QLocale>
#include <QTimeZone>

using namespace foundation;

namespace preferences {

namespace {

const QString kTable = QStringLiteral("DateTextsLocalizable");

// A count in a text with plural forms; `single` is the text for exactly one.
QString countText(const QString& key, qint64 count, const QString& single, const QString& other)
{
    // Exactly one has its own key, such as "YearsAgo_single", because its text may hold no number
    // at all ("an hour ago").
    if (count == 1)
        return LocalizationManager::shared().localizedString(key + QStringLiteral("_single"), kTable, single);
    // The English fallback is the same for both forms, since a count of 1 has already returned
    // above.
    return LocalizationManager::shared().localizedPluralFormat(key, kTable, platform::Bundle::main(), count,
        {{QStringLiteral("one"), other}, {QStringLiteral("other"), other}}, {count});
}

QString plain(const QString& key, const QString& english)
{
    return LocalizationManager::shared().localizedString(key, kTable, english);
}

// Keeps the day inside the month: year 2023, month 2, day 31 gives 28 February 2023. The month
// itself is not corrected, so callers must pass 1 to 12.
QDate clampedDate(int year, int month, int day)
{
    const QDate first(year, month, 1);
    return QDate(year, month, std::min(day, first.daysInMonth()));
}

} // namespace

std::optional<QString> DateExtensions::timeDescriptionIfSameDay(const QDateTime& date, const QDateTime& now)
{
    static const QLocale locale;
    if (!isTheSameDay(date, now))
        return std::nullopt;
    return locale.toString(date.toLocalTime().time(), QLocale::ShortFormat);
}

std::optional<QString> DateExtensions::timeDescriptionIfSameDay(const QDateTime& date)
{
    return timeDescriptionIfSameDay(date, QDateTime::currentDateTime());
}

bool DateExtensions::isTheSameDay(const QDateTime& date, const std::optional<QDateTime>& other)
{
    // A missing or invalid other date matches no day, so isNewDay() is true for it.
    return other && other->isValid() && date.toLocalTime().date() == other->toLocalTime().date();
}

bool DateExtensions::isNewDay(const QDateTime& date, const std::optional<QDateTime>& other)
{
    return !isTheSameDay(date, other);
}

bool DateExtensions::isTheSameMonth(const QDateTime& date, const std::optional<QDateTime>& other)
{
    if (!other || !other->isValid())
        return false;
    const QDate a = date.toLocalTime().date();
    const QDate b = other->toLocalTime().date();
    // The year counts too: March 2023 and March 2024 are different months.
    return a.year() == b.year() && a.month() == b.month();
}

bool DateExtensions::isNewMonth(const QDateTime& date, const std::optional<QDateTime>& other)
{
    return !isTheSameMonth(date, other);
}

int DateExtensions::getDayNumber(const QDateTime& date)
{
    return date.toLocalTime().date().day();
}

int DateExtensions::getDayCountInMonth(const QDateTime& date)
{
    return date.toLocalTime().date().daysInMonth();
}

int DateExtensions::getMonthNumber(const QDateTime& date)
{
    return date.toLocalTime().date().month();
}

QString DateExtensions::getMonthName(const QDateTime& date)
{
    // A null date has month number 0, for which getMonthNameByNum() returns none, hence the
    // fallback to an empty string.
    return getMonthNameByNum(getMonthNumber(date)).value_or(QString());
}

std::optional<QString> DateExtensions::getMonthNameByNum(int month)
{
    if (month < 1 || month > 12)
        return std::nullopt;
    return QLocale().standaloneMonthName(month, QLocale::LongFormat);
}

QDateTime DateExtensions::dateWithMonthsSinceDate(const QDateTime& date, int count)
{
    const QDateTime local = date.toLocalTime();
    const QDate d = local.date();
    // Months counted from year 0 so that any count wraps correctly.
    const qint64 total = qint64(d.year()) * 12 + (d.month() - 1) + count;
    // The division must round down for negative totals as well, or the month would leave 1 to 12:
    // a total of -1 gives year -1 and month 12. For 31 January 2024 and a count of -2 the total is
    // 24286, which gives year 2023, month 11 and, after clamping, day 30.
    const int year = int(total >= 0 ? total / 12 : (total - 11) / 12);
    const int month = int(total - qint64(year) * 12) + 1;
    return QDateTime(clampedDate(year, month, d.day()), local.time(), local.timeZone());
}

QDateTime DateExtensions::dateWithYearsSinceDate(const QDateTime& date, int count)
{
    const QDateTime local = date.toLocalTime();
    const QDate d = local.date();
    // 29 February 2024 plus one year becomes 28 February 2025.
    return QDateTime(clampedDate(d.year() + count, d.month(), d.day()), local.time(), local.timeZone());
}

// Takes whole years first, then months, then days, and splits the seconds that remain. From 31
// January 2023 10:00 to 15 March 2024 12:30 it finds 1 year and 1 month, which puts the cursor on
// 29 February 2024 10:00; the 15 days left become 2 weeks and 1 day, and the rest is 2 hours 30
// minutes.
DateExtensions::Interval DateExtensions::interval(const QDateTime& from, const QDateTime& to)
{
    Interval result;
    // Invalid dates share the all-zero result, which the text functions below show as "just now".
    if (!from.isValid() || !to.isValid() || to < from)
        return result;
    QDateTime cursor = from.toLocalTime();
    const QDateTime end = to.toLocalTime();
    // Finds the largest n for which n steps from the cursor do not pass the end, then moves the
    // cursor there, so that what follows measures only the remainder.
    auto step = [&](auto advance) {
        qint64 n = 0;
        while (advance(cursor, n + 1) <= end)
            ++n;
        cursor = advance(cursor, n);
        return n;
    };
    // Years and months are stepped from the start each time so that a short month clamps once.
    const QDateTime start = cursor;
    qint64 years = 0;
    while (dateWithYearsSinceDate(start, int(years + 1)) <= end)
        ++years;
    // Both helpers are given the full distance from the start: 31 January plus two months is 31
    // March, while two single steps would pass through the end of February and stop at 28 or 29
    // March.
    qint64 months = 0;
    while (dateWithMonthsSinceDate(start, int(years * 12 + months + 1)) <= end)
        ++months;
    cursor = dateWithMonthsSinceDate(start, int(years * 12 + months));
    result.years = years;
    result.months = months;
    const qint64 days = step([](const QDateTime& c, qint64 n) { return c.addDays(n); });
    result.weeks = days / 7;
    result.days = days % 7;
    // These are elapsed seconds, while addDays() keeps the clock time, so on a day lengthened by a
    // clock change the hours can reach 24.
    qint64 secs = cursor.secsTo(end);
    result.hours = secs / 3600;
    secs %= 3600;
    result.minutes = secs / 60;
    result.seconds = secs % 60;
    return result;
}

QString DateExtensions::stringDateIntervalSinceNow(const QDateTime& date, const QDateTime& now)
{
    // Units are whole and the remainder is dropped, so 13 days read "1 week ago". A date later
    // than now falls through to "just now".
    const Interval i = interval(date, now);
    if (i.years >= 1)
        return countText(
            QStringLiteral("YearsAgo"), i.years, QStringLiteral("1 year ago"), QStringLiteral("%d years ago"));
    if (i.months >= 1)
        return countText(
            QStringLiteral("MonthsAgo"), i.months, QStringLiteral("1 month ago"), QStringLiteral("%d months ago"));
    if (i.weeks >= 1)
        return countText(
            QStringLiteral("WeeksAgo"), i.weeks, QStringLiteral("1 week ago"), QStringLiteral("%d weeks ago"));
    // A day is complete only at the same clock time, so 20 hours ago is told in hours even across
    // midnight. Two to six days show the date itself.
    if (i.days >= 1)
        return i.days == 1 ? plain(QStringLiteral("Yesterday"), QStringLiteral("yesterday")) : shortStringDate(date);
    if (i.hours >= 1)
        return countText(
            QStringLiteral("HoursAgo"), i.hours, QStringLiteral("an hour ago"), QStringLiteral("%d hours ago"));
    if (i.minutes >= 1)
        return countText(
            QStringLiteral("MinutesAgo"), i.minutes, QStringLiteral("a minute ago"), QStringLiteral("%d minutes ago"));
    return plain(QStringLiteral("JustNow"), QStringLiteral("just now"));
}

QString DateExtensions::stringDateIntervalSinceNowExtended(const QDateTime& date, const QDateTime& now)
{
    // Unlike the shorter form, this one counts one to six days in words and shows seconds. From a
    // week upwards the text says "more than" because the remainder is dropped: 17 days read "more
    // than 2 weeks".
    const Interval i = interval(date, now);
    if (i.years >= 1)
        return countText(QStringLiteral("OpenedYearsAgo"), i.years, QStringLiteral("Opened more than 1 year ago"),
            QStringLiteral("Opened more than %d years ago"));
    if (i.months >= 1)
        return countText(QStringLiteral("OpenedMonthsAgo"), i.months, QStringLiteral("Opened more than 1 month ago"),
            QStringLiteral("Opened more than %d months ago"));
    if (i.weeks >= 1)
        return countText(QStringLiteral("OpenedWeeksAgo"), i.weeks, QStringLiteral("Opened more than 1 week ago"),
            QStringLiteral("Opened more than %d weeks ago"));
    if (i.days >= 1)
        return countText(QStringLiteral("OpenedDaysAgo"), i.days, QStringLiteral("Opened 1 day ago"),
            QStringLiteral("Opened %d days ago"));
    if (i.hours >= 1)
        return countText(
            QStringLiteral("OpenedHoursAgo"), i.hours, QStringLiteral("An hour ago"), QStringLiteral("%d hours ago"));
    if (i.minutes >= 1)
        return countText(QStringLiteral("OpenedMinutesAgo"), i.minutes, QStringLiteral("A minute ago"),
            QStringLiteral("%d minutes ago"));
    // Below five seconds the text is "Just now".
    if (i.seconds >= 5)
        return countText(QStringLiteral("OpenedSecondsAgo"), i.seconds, QStringLiteral("1 second ago"),
            QStringLiteral("%d seconds ago"));
    return plain(QStringLiteral("OpenedJustNow"), QStringLiteral("Just now"));
}

QString DateExtensions::shortStringDate(const QDateTime& date)
{
    if (date.toMSecsSinceEpoch() == 0)
        return {};
    const QDate d = date.toLocalTime().date();
    const QString month = QLocale().standaloneMonthName(std::clamp(d.month(), 1, 12), QLocale::LongFormat);
    // The first three letters of the full month name are used, not the locale's own short form.
    return QStringLiteral("%1, %2").arg(month.left(3), QLocale().toString(d.day()));
}

int DateExtensions::currentGregorianYearWithMinValue(int minimum)
{
    // The Gregorian calendar is named explicitly so that the year is comparable with the minimum;
    // a clock set to an earlier year yields the minimum.
    const int year = QDate::currentDate().year(QCalendar(QCalendar::System::Gregorian));
    return std::max(minimum, year);
}

std::optional<QDateTime> DateExtensions::convertUTCtoDate(quint16 highSeconds, quint32 lowSeconds, quint16 fraction)
{
    // The fraction matters only here: a record with nothing but a fraction is not empty and gives
    // the start of 1904.
    if (highSeconds == 0 && lowSeconds == 0 && fraction == 0)
        return std::nullopt;
    // The high part must be widened before the shift, which would not fit in an int. High 1 and
    // low 0 make 4,294,967,296 seconds, a moment in February 2040.
    const qint64 seconds = (qint64(highSeconds) << 32) | lowSeconds;
    const QDateTime base(QDate(1904, 1, 1), QTime(0, 0), QTimeZone::utc());
    return base.addSecs(seconds);
}

} // namespace preferences
