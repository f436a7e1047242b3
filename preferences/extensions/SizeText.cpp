#include "preferences/extensions/SizeText.h"

namespace preferences {

QString SizeText::stringFromSize(qint64 bytes)
{
    if (bytes <= 999)
        return QString::asprintf("%lli bytes", static_cast<long long>(bytes));
    // Divided by 1,024, but the unit moves on at 1,000: 1,023,999 bytes read 1000 KB.
    static const char* const units[] = {"KB", "MB", "GB", "TB"};
    double value = double(bytes) / 1024.0;
    int unit = 0;
    while (value >= 1000.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    const char* format = value < 10.0 ? "%1.2f %s" : value < 100.0 ? "%1.1f %s" : "%1.0f %s";
    return QString::asprintf(format, value, units[unit]);
}

} // namespace preferences
