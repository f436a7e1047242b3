/*
 * Checks the polkit action in the bundle's resources and the two scripts that go with it. The
 * first test parses the policy file and compares its launcher path with the one RootLoopLauncher
 * reports, so the two cannot drift apart unnoticed. The others run the scripts as real processes
 * and judge them by exit code and output.
 */
#include "memory/tasks/RootLoopLauncher.h"

#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>

using namespace memory;

namespace {

const QString kResources = QStringLiteral(VIRELLE_APP_DIR "/Contents/Resources");

QString vendor()
{
    return QStringLiteral(VIRELLE_BUNDLE_ID).toLower();
}

// What the parser collects from one action element. A missing key reads as an empty string through
// operator[], so the comparison fails with a message.
struct Action {
    QString id;
    QString message;
    std::map<QString, QString> defaults;
    std::map<QString, QString> annotations;
};

} // namespace

TEST(PolkitAction, PolicyNamesVirelleAndTheLauncherTheApplicationStarts)
{
    QFile file(kResources + QLatin1Char('/') + vendor() + QStringLiteral(".policy"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString doctype;
    QStringList roots;
    std::vector<Action> actions;
    // Counts the open elements so that the root can be told apart. readElementText() consumes the
    // closing tag itself, so the loop never sees it and each branch that calls it lowers depth by
    // hand: action is 2, message raises it to 3, and it returns to 2.
    int depth = 0;
    QString defaultsChild;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isDTD())
            doctype = xml.dtdName().toString();
        if (xml.isEndElement())
            --depth;
        if (!xml.isStartElement())
            continue;
        ++depth;
        const QString name = xml.name().toString();
        if (depth == 1)
            roots << name;
        if (name == QLatin1String("action")) {
            actions.push_back({xml.attributes().value(QStringLiteral("id")).toString(), {}, {}, {}});
        } else if (!actions.empty() && name == QLatin1String("message")) {
            actions.back().message = xml.readElementText();
            --depth;
        } else if (!actions.empty() && name.startsWith(QLatin1String("allow_"))) {
            actions.back().defaults[name] = xml.readElementText();
            --depth;
        } else if (!actions.empty() && name == QLatin1String("annotate")) {
            const QString key = xml.attributes().value(QStringLiteral("key")).toString();
            actions.back().annotations[key] = xml.readElementText();
            --depth;
        }
    }
    // atEnd() is also true after a parse error, so a broken file ends the loop quietly and shows
    // up only here.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    EXPECT_EQ(doctype, QStringLiteral("policyconfig"));
    EXPECT_EQ(roots, QStringList{QStringLiteral("policyconfig")});
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(actions.size(), 1u);
    Action action = actions.front();
    // polkit takes lower-case action ids only.
    EXPECT_EQ(action.id, vendor() + QStringLiteral(".root-loop"));
    EXPECT_TRUE(action.message.contains(QStringLiteral("Virelle"))) << action.message.toStdString();
    for (const char* key : {"allow_any", "allow_inactive", "allow_active"})
        EXPECT_EQ(action.defaults[QLatin1String(key)], QStringLiteral("auth_admin")) << key;
    // pkexec picks the action by the program it runs: the launcher the application starts.
    const QString execPath = action.annotations[QStringLiteral("org.freedesktop.policykit.exec.path")];
    EXPECT_EQ(execPath, RootLoopLauncher::installedActionLauncher());
    EXPECT_TRUE(execPath.startsWith(QStringLiteral("/usr/"))) << execPath.toStdString();
}

TEST(PolkitAction, LauncherRunsTheLoopTextAndLeavesTheRestOfTheInput)
{
    QProcess launcher;
    launcher.start(QStringLiteral("/bin/bash"),
        {kResources + QStringLiteral("/Scripts/root-loop.sh"), QStringLiteral("/run/folder with space")});
    ASSERT_TRUE(launcher.waitForStarted());
    // The text up to the zero byte is the script to run; the rest must stay unread for that
    // script's own `read`. The zero is appended as a character, since a string literal would be
    // cut off there.
    launcher.write(QByteArray("printf '[%s] [%s] ' \"$0\" \"$1\"; read -r key; echo \"$key\"") + '\0' + "0123abcd\n");
    launcher.closeWriteChannel();
    ASSERT_TRUE(launcher.waitForFinished(20000));
    EXPECT_EQ(launcher.exitCode(), 0);
    EXPECT_EQ(launcher.readAllStandardOutput(), QByteArray("[virelle-root-loop] [/run/folder with space] 0123abcd\n"));
}

TEST(PolkitAction, InstallScriptRefusesAnIdentifierThatIsNotAName)
{
    // QProcess passes the argument without a shell, so "$(touch x)" reaches the script literally.
    for (const char* id : {"../x", "a/b", "a b", "$(touch x)", ""}) {
        QProcess install;
        install.start(QStringLiteral(VIRELLE_SOURCE_DIR "/scripts/install-polkit-action.sh"),
            {QStringLiteral(VIRELLE_APP_DIR), QString::fromUtf8(id)});
        ASSERT_TRUE(install.waitForFinished(20000));
        EXPECT_EQ(install.exitCode(), 0) << id; // never fails the caller
        EXPECT_TRUE(install.readAllStandardError().contains("unusable bundle identifier")) << id;
    }
}
