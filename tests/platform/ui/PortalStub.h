#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QTest>

// Stands in for the desktop portal's settings interface.
class PortalStub : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 1;
    // A portal still being started: questions wait for answerHeld(). Needs the stub on a
    // connection of its own (a call within one connection is answered at once).
    bool holdAnswers = false;

    void answerHeld(QDBusConnection connection)
    {
        for (const QDBusMessage& question : std::as_const(m_held))
            connection.send(question.createReply(QVariant::fromValue(answer())));
        m_held.clear();
    }
    qsizetype heldCount() const { return m_held.size(); }

public Q_SLOTS:
    QDBusVariant Read(const QString& ns, const QString& key)
    {
        if (ns != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        if (holdAnswers && calledFromDBus()) {
            setDelayedReply(true);
            m_held << message();
            return {};
        }
        return answer();
    }

private:
    // The portal answers a variant holding the variant.
    QDBusVariant answer() const { return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme)))); }
    QList<QDBusMessage> m_held;
};

// The portal's name on the test bus, which tests running beside each other share: waits for the
// other to let it go rather than skip.
inline bool claimPortalName(QDBusConnection connection)
{
    return QTest::qWaitFor(
        [&] { return connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop")); }, 20000);
}
