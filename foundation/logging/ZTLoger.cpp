#include "foundation/logging/ZTLoger.h"

#include "platform/core/FileManager.h"

#include <QDateTime>
#include <QFile>

namespace foundation {

ZTLoger::ZTLoger(QString logPath, bool includingDate) : m_logPath(std::move(logPath)), m_includingDate(includingDate) {}

void ZTLoger::addMessage(const QString& message)
{
    std::lock_guard lock(m_lock);
    QString line = message;
    if (m_includingDate)
        line = dateDescription(QDateTime::currentDateTimeUtc()) + QLatin1Char(' ') + line;
    m_messages.push_back(line);
    saveLocked();
}

QString ZTLoger::dateDescription(const QDateTime& date)
{
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

QStringList ZTLoger::messages() const
{
    std::lock_guard lock(m_lock);
    return m_messages;
}

void ZTLoger::saveLocked()
{
    const QString folder = m_logPath.section(QLatin1Char('/'), 0, -2);
    if (!folder.isEmpty() && !platform::FileManager::createDirectory(folder, true, 0700))
        return;
    QFile file(m_logPath);
    if (!file.open(QIODevice::Append | QIODevice::WriteOnly))
        return;
    QByteArray bytes;
    for (int i = m_saved; i < m_messages.size(); ++i)
        bytes += m_messages.at(i).toUtf8() + '\n';
    if (file.write(bytes) == bytes.size())
        m_saved = int(m_messages.size());
}

} // namespace foundation
