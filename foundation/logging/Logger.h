#pragma once

#include <QString>

#include <functional>
#include <mutex>

namespace foundation {

// The application's logger: leveled lines to standard error (warnings and errors) and to
// "Virelle.log" in the logs folder, which is capped: past its size it becomes "Virelle.log.1"
// (replacing the older one) and a new file starts. Messages are written as plain text, never used as a format.
// Callers never pass secrets (passwords, keys, tokens): nothing here can tell them apart.
// Thread-safe.
class Logger {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = std::function<void(Level level, const QString& category, const QString& message)>;

    static Logger& shared();

    void log(Level level, const QString& category, const QString& message);
    void debug(const QString& category, const QString& message) { log(Level::Debug, category, message); }
    void info(const QString& category, const QString& message) { log(Level::Info, category, message); }
    void warning(const QString& category, const QString& message) { log(Level::Warning, category, message); }
    void error(const QString& category, const QString& message) { log(Level::Error, category, message); }

    // Lines below this level are dropped (default Info).
    void setMinimumLevel(Level level);
    // Where the log file goes; empty = the logs folder of PathsManager (resolved at first write).
    void setLogFolder(const QString& folder);
    QString logFilePath() const;
    // The size past which the file is moved aside (default 1 MiB).
    void setMaximumFileSize(qint64 bytes);
    static constexpr qint64 kDefaultMaximumFileSize = 1024 * 1024;
    // Also hands every line that passes the level to `sink` (tests, diagnostics); null removes it.
    void setSink(Sink sink);

    // One line to the system log (the journal, through syslog), as plain text; the sink sees it
    // under the category "syslog".
    static void systemLog(const QString& text);

    static QString levelName(Level level);

private:
    Logger() = default;
    QString logFilePathLocked() const;

    mutable std::mutex m_mutex;
    Level m_minimumLevel = Level::Info;
    QString m_folder;
    qint64 m_maximumFileSize = kDefaultMaximumFileSize;
    Sink m_sink;
};

} // namespace foundation
