#include "platform/core/OsRelease.h"

#include <QFile>

#undef signals
#include <glib.h>

namespace platform {

namespace {

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file is a few hundred bytes; anything far larger is not an os-release file.
    return file.read(64 * 1024);
}

// Values are shell words (os-release(5)): GLib's shell rules undo the quotes and escapes, as
// it does for its own lookup. An unterminated quote keeps the text as it stands.
QString unquote(const QString& raw)
{
    const QByteArray value = raw.trimmed().toUtf8();
    GError* error = nullptr;
    char* unquoted = g_shell_unquote(value.constData(), &error);
    if (!unquoted) {
        g_clear_error(&error);
        return QString::fromUtf8(value);
    }
    const QString out = QString::fromUtf8(unquoted);
    g_free(unquoted);
    return out;
}

QString osInfo(const char* key)
{
    char* value = g_get_os_info(key);
    const QString out = QString::fromUtf8(value).trimmed();
    g_free(value);
    return out;
}

} // namespace

QMap<QString, QString> OsRelease::parse(const QByteArray& text)
{
    QMap<QString, QString> values;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        values.insert(key, unquote(line.mid(eq + 1)));
    }
    return values;
}

std::optional<QMap<QString, QString>> OsRelease::read(const QString& path)
{
    std::optional<QByteArray> bytes;
    if (!path.isEmpty()) {
        bytes = readFile(path);
    } else {
        bytes = readFile(QString::fromLatin1(kDefaultPath));
        if (!bytes)
            bytes = readFile(QString::fromLatin1(kFallbackPath));
    }
    if (!bytes)
        return std::nullopt;
    return parse(*bytes);
}

QString OsRelease::prettyName(const QString& path)
{
    // This system's own files: GLib's lookup, which gives "Linux" without a PRETTY_NAME.
    if (path.isEmpty()) {
        const QString pretty = osInfo(G_OS_INFO_KEY_PRETTY_NAME);
        return pretty.isEmpty() ? QStringLiteral("Linux") : pretty;
    }
    const auto values = read(path);
    if (values) {
        const QString pretty = values->value(QStringLiteral("PRETTY_NAME")).trimmed();
        if (!pretty.isEmpty())
            return pretty;
        const QString name = values->value(QStringLiteral("NAME")).trimmed();
        QString version = values->value(QStringLiteral("VERSION")).trimmed();
        if (version.isEmpty())
            version = values->value(QStringLiteral("VERSION_ID")).trimmed();
        if (!name.isEmpty())
            return version.isEmpty() ? name : name + QLatin1Char(' ') + version;
    }
    return QStringLiteral("Linux");
}

} // namespace platform
