#pragma once
// A whole desktop (GNOME Shell or KDE Plasma) on an X display of its own, started by
// start-desktop.sh beside this file, as the throwaway user the script runs it as when the test
// runs as root. The test joins its session bus and drives its display.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace programtest {

class DesktopSession {
public:
    DesktopSession() = default;
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    ~DesktopSession() { stop(); }

    // Starts the desktop and waits until its shell is up. Empty when it runs; otherwise why this
    // machine cannot run it.
    QString start(const QString& kind)
    {
        // Sockets live under the folder: a short path keeps them under the length a socket allows.
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther | QFile::ReadOther);
        m_folder = m_dir.filePath(QStringLiteral("s"));
        m_script.setProcessChannelMode(QProcess::ForwardedChannels);
        m_script.start(QStringLiteral(VIRELLE_SOURCE_DIR "/tests/app/x11/desktops/start-desktop.sh"),
            {kind, QStringLiteral("230"), m_folder});
        if (!m_script.waitForStarted(5000))
            return QStringLiteral("the start-up script did not run");
        const QString envFile = m_folder + QStringLiteral("/session.env");
        (void)QTest::qWaitFor(
            [&] { return QFile::exists(envFile) || m_script.state() == QProcess::NotRunning; }, 150000);
        if (!QFile::exists(envFile)) {
            QFile skip(m_folder + QStringLiteral("/skip"));
            const QString why = skip.open(QIODevice::ReadOnly) ? QString::fromUtf8(skip.readAll()).trimmed()
                                                               : QStringLiteral("the desktop did not come up");
            stop();
            return why.isEmpty() ? QStringLiteral("the desktop did not come up") : why;
        }
        QFile env(envFile);
        if (!env.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read the session's environment");
        for (const QByteArray& line : env.readAll().split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                m_env.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        return {};
    }

    void stop()
    {
        if (m_script.state() == QProcess::NotRunning)
            return;
        m_script.terminate();
        if (!m_script.waitForFinished(10000)) {
            m_script.kill();
            m_script.waitForFinished(3000);
        }
    }

    QString value(const QString& name) const { return m_env.value(name); }
    QString display() const { return value(QStringLiteral("DISPLAY")); }
    QString busAddress() const { return value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); }
    QString home() const { return value(QStringLiteral("HOME")); }
    QString folder() const { return m_folder; }
    QString logFile(const QString& name) const { return m_folder + QStringLiteral("/log/") + name; }

    // The environment of a program of the session.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (auto it = m_env.cbegin(); it != m_env.cend(); ++it)
            env.insert(it.key(), it.value());
        env.insert(QStringLiteral("USER"), user());
        env.insert(QStringLiteral("LOGNAME"), user());
        return env;
    }

    QString user() const { return value(QStringLiteral("SESSION_USER")); }

    // Starts `program` as the session's user; the process keeps its id across setpriv's exec.
    bool startAsUser(QProcess& p, const QString& program, const QStringList& args, const QProcessEnvironment& env) const
    {
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (::getuid() == 0)
            p.start(QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=") + user(), QStringLiteral("--regid=") + user(),
                    QStringLiteral("--init-groups"), program}
                    + args);
        else
            p.start(program, args);
        return p.waitForStarted(5000);
    }

    // Hands the files the test wrote under `path` to the session's user.
    void giveToUser(const QString& path) const
    {
        if (::getuid() == 0)
            QProcess::execute(QStringLiteral("chown"), {QStringLiteral("-R"), user() + QLatin1Char(':'), path});
    }

    QImage screenShot() const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QStringLiteral("import"), {"-window", "root", "png:-"});
        p.waitForFinished(15000);
        return QImage::fromData(p.readAllStandardOutput(), "PNG");
    }

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/virelle-desktop-XXXXXX")};
    QString m_folder;
    QProcess m_script;
    QMap<QString, QString> m_env;
};

} // namespace programtest
