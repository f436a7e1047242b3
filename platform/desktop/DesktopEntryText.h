#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Values of desktop entries written and read as the Desktop Entry rules spell them.
class DesktopEntryText {
public:
    // A string value for "Key=value": backslashes, tabs and line breaks as escapes, and a leading
    // space as "\s" (readers trim spaces after "=").
    static QString escapeValue(const QString& text);
    // One Exec argument: quoted when it holds a reserved character (inside the quotes `"`, `` ` ``,
    // `$` and `\` take a backslash), "%" doubled. The result still goes through escapeValue.
    static QString quoteExecArgument(const QString& argument);
    // The words of an Exec value as a key-file reader gives it (string escapes already resolved):
    // quotes removed, "%%" read as "%", field codes kept. Empty for an unterminated quote.
    static QStringList execArguments(const QString& exec);
};

} // namespace platform
