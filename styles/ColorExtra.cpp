/*
 * Parses hex colour text with ColorGenerator and, when that fails, logs the text and returns the
 * loud invalid colour. One entry ends in the generator's own lookup, the other returns the parse
 * result directly.
 */
#include "styles/ColorExtra.h"

#include "controls/colors/ColorGenerator.h"
#include "foundation/logging/Logger.h"

namespace {
void logInvalid(const QString& text)
{
    Logger::shared().error(QStringLiteral("ColorExtra"),
        QStringLiteral("Color value %1 is invalid. It should be a hex value of the form #RBG, #ARGB, #RRGGBB, or "
                       "#RRGGBBAA")
            .arg(text));
}
} // namespace

std::optional<ui::Color> ColorExtra::colorWithHexString(const std::optional<QString>& text)
{
    // Absent text is not an error: it gives no colour and logs nothing, unlike malformed text.
    if (!text)
        return std::nullopt;
    if (!ColorGenerator::tryParseHex(*text)) {
        logInvalid(*text);
        return invalidColor();
    }
    return ColorGenerator::color(*text);
}

ui::Color ColorExtra::colorWithHexStringNotCacheable(const QString& text)
{
    if (auto parsed = ColorGenerator::tryParseHex(text))
        return *parsed;
    logInvalid(text);
    return invalidColor();
}
