#include "memory/tasks/ShellPath.h"

namespace memory {

ShellPath::ShellPath(QString path) : raw(std::move(path))
{
    value = raw;
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    value.replace(QLatin1Char('$'), QStringLiteral("\\$"));
    value.replace(QLatin1Char('`'), QStringLiteral("\\`"));
}

QString ShellPath::doubleQuoted() const
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString ShellPath::singleQuoted() const
{
    QString escaped = raw;
    escaped.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace memory
