#pragma once

#include <QString>

namespace styles {

// Replaces a start or end tag of one name by a text (as "br" becomes a newline).
struct TagTransformer {
    enum class Kind { start, end };
    QString tagName;
    Kind kind = Kind::start;
    QString replacement;

    static TagTransformer brTransformer() { return {QStringLiteral("br"), Kind::start, QStringLiteral("\n")}; }
};

} // namespace styles
