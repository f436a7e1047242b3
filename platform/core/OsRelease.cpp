#include "platform/core/OsRelease.h"

#include <QFile>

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

QString unquote(const QString& raw)
{
    QString value = raw.trimmed();
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front()) {
        const QChar quote = value.front();
        value = value.mid(1, value.size() - 2);
        if (quote == QLatin1Char('\''))
            return value;
    }
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            out += value[++i];
            continue;
        }
        out += value[i];
    }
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
