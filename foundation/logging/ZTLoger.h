#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <mutex>

namespace foundation {

// A file logger of its own file: each added line is appended at once, with its date when
// `includingDate` is set. The folder is created on the first write.
class ZTLoger {
public:
    ZTLoger(QString logPath, bool includingDate);

    void addMessage(const QString& message);

    // "2024-05-01 09:30:00 +0000": the date as log lines and log file names write it (UTC).
    static QString dateDescription(const QDateTime& date);

    QString logPath() const { return m_logPath; }
    bool includingDate() const { return m_includingDate; }
    // The lines added so far (also those that could not be written).
    QStringList messages() const;

private:
    void saveLocked();

    QString m_logPath;
    bool m_includingDate;
    QStringList m_messages;
    int m_saved = 0;
    mutable std::mutex m_lock;
};

} // namespace foundation
