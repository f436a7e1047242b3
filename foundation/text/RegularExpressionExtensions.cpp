/*
 * Turns group 1 of the first match into an optional, so an empty capture stays distinct from no
 * capture.
 */
#include "foundation/text/RegularExpressionExtensions.h"

namespace foundation {

std::optional<QString> RegularExpressionExtensions::firstCapture(
    const QRegularExpression& expression, const QString& text)
{
    if (!expression.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match = expression.match(text);
    // An expression that has no group 1 also gives -1 here.
    if (!match.hasMatch() || match.capturedStart(1) < 0)
        return std::nullopt;
    return match.captured(1);
}

} // namespace foundation
