#include "foundation/logging/Logger.h"

#include "foundation/system/PathsManager.h"
#include "platform/core/FileManager.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <syslog.h>

namespace foundation {

Logger& Logger::shared()
{
    static Logger* instance = new Logger;
    return *instance;
}

QString Logger::levelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return QStringLiteral("debug");
    case Level::Info:
        return QStringLiteral("info");
    case Level::Warning:
        return QStringLiteral("warning");
    case Level::Error:
        return QStringLiteral("error");
    }
    return QStringLiteral("info");
}

void Logger::setMinimumLevel(Level level)
{
    std::lock_guard lock(m_mutex);
    m_minimumLevel = level;
}

void Logger::setLogFolder(const QString& folder)
{
    std::lock_guard lock(m_mutex);
    m_folder = folder;
}

QString Logger::logFilePath() const
{
    std::lock_guard lock(m_mutex);
    return logFilePathLocked();
}

QString Logger::logFilePathLocked() const
{
    const QString folder = m_folder.isEmpty() ? PathsManager::applicationSafeLogsFolder() : m_folder;
    return folder + QStringLiteral("/Virelle.log");
}

void Logger::setMaximumFileSize(qint64 bytes)
{
    std::lock_guard lock(m_mutex);
    m_maximumFileSize = bytes;
}

void Logger::setSink(Sink sink)
{
    std::lock_guard lock(m_mutex);
    m_sink = std::move(sink);
}

void Logger::log(Level level, const QString& category, const QString& message)
{
    Sink sink;
    {
        std::lock_guard lock(m_mutex);
        if (level < m_minimumLevel)
            return;
        sink = m_sink;

        const QString line = QStringLiteral("%1 [%2] %3: %4\n")
                                 .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), levelName(level),
                                     category, message);
        const QByteArray bytes = line.toUtf8();
        if (level >= Level::Warning)
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);

        const QString path = logFilePathLocked();
        const QString folder = path.section(QLatin1Char('/'), 0, -2);
        if (platform::FileManager::createDirectory(folder, true, 0700)) {
            QFile file(path);
            if (file.open(QIODevice::Append | QIODevice::WriteOnly)) {
                // One older file is kept; a line never straddles the two.
                if (file.size() > 0 && file.size() + bytes.size() > m_maximumFileSize) {
                    file.close();
                    const QString older = path + QStringLiteral(".1");
                    QFile::remove(older);
                    QFile::rename(path, older);
                    file.open(QIODevice::Append | QIODevice::WriteOnly);
                }
                if (file.isOpen())
                    file.write(bytes);
            }
        }
    }
    if (sink)
        sink(level, category, message);
}

void Logger::systemLog(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    syslog(LOG_NOTICE, "%s", bytes.constData());
    Sink sink;
    {
        std::lock_guard lock(shared().m_mutex);
        sink = shared().m_sink;
    }
    if (sink)
        sink(Level::Info, QStringLiteral("syslog"), text);
}

} // namespace foundation
