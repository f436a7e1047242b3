#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

namespace foundation {

class RegularExpressionExtensions {
public:
    // Capture group 1 of the first match over the whole text; none without a match or when the
    // group took no part.
    static std::optional<QString> firstCapture(const QRegularExpression& expression, const QString& text);
};

} // namespace foundation
