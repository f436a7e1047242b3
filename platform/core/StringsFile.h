#pragma once

#include "platform/core/Result.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace platform {

// A strings table: `"key" = "value";` entries with /* */ and // comments, backslash escapes
// (\" \\ \n \t \r \UXXXX \uXXXX) and unquoted keys/values made of word characters.
// UTF-8, or UTF-16 with a byte-order mark. A syntax error gives an error with its line.
class StringsFile {
public:
    using Table = QMap<QString, QString>;
    static Result<Table> parse(const QByteArray& bytes);
    static Result<Table> read(const QString& path);
};

} // namespace platform
