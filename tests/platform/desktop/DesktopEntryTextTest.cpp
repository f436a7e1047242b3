/*
 * Checks the text side of desktop entries by round trips: values and Exec words are quoted and
 * parsed back, and the program is picked out of an Exec line, also behind env. The same parsing
 * then judges two producers of whole entries, LoginItems and the shell script that installs an
 * entry for a bundle, by reading their files with XdgDesktopEntryRegistry::readFile. The script
 * tests share a fixture that gives each test a temporary data folder, runs the script in it and
 * lists what it left there. Its install() has to run before the error text or the file list mean
 * anything.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/DesktopEntryText.h"
#include "platform/desktop/LoginItems.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using platform::DesktopEntryText;

TEST(DesktopEntryText, ValuesAreEscapedAsTheRulesSpell)
{
    // A space is escaped only at the start of a value, where a key file reader would otherwise
    // skip it; spaces inside or at the end stay. Backslashes are doubled so that a literal "\s" in
    // the text is not read back as an escape.
    const struct {
        QString text;
        QString value;
    } cases[] = {
        {"plain", "plain"},
        {" leading", "\\sleading"},
        {"in between ", "in between "},
        {"tab\there", "tab\\there"},
        {"two\nlines", "two\\nlines"},
        {"cr\rhere", "cr\\rhere"},
        {"back\\slash", "back\\\\slash"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopEntryText::escapeValue(c.text), c.value) << c.text.toStdString();
}

TEST(DesktopEntryText, ExecWordsComeBackAsTheyWereQuoted)
{
    // Each list is one command line: its words are quoted one by one, joined with spaces and split
    // again. The last list ends in an empty word, which must survive as a word of its own, so
    // quoting cannot return nothing for it.
    const QStringList words[] = {
        {"/usr/bin/app"},
        {"/opt/My App/app", "a b"},
        {"/opt/100% sure/app", "50%"},
        {"/opt/we \"ird\" $HOME \\x`y/app", "tab\there", ""},
    };
    for (const QStringList& w : words) {
        QStringList quoted;
        for (const QString& word : w)
            quoted << DesktopEntryText::quoteExecArgument(word);
        EXPECT_EQ(DesktopEntryText::execArguments(quoted.join(' ')), w) << quoted.join(' ').toStdString();
    }
    // Unquoted text splits at spaces, here into five words. The field code %U is handed back as it
    // stands and not expanded or dropped.
    EXPECT_EQ(DesktopEntryText::execArguments("env FOO=1 tool --new %U"),
        (QStringList{"env", "FOO=1", "tool", "--new", "%U"}));
    // A quote that is never closed makes the whole line unusable: the result is an empty list, not
    // the part read so far.
    EXPECT_TRUE(DesktopEntryText::execArguments("\"/opt/unterminated").isEmpty());
}

TEST(DesktopEntryText, ExecProgramIsTheWordEnvRunsNotAnOptionsValue)
{
    // The cases follow how env reads its command line. In "-iu HOME", -i takes no value and -u
    // takes the next word, so HOME is skipped; "-uHOME" carries its value itself. "--uns" is
    // accepted as a shortened --unset. After "--" options end but assignments are still skipped,
    // so "-- FOO=1 -tool" runs "-tool". With -S the program is inside the quoted string. Where no
    // word is left to run, the answer is empty.
    const struct {
        const char* exec;
        const char* program;
    } cases[] = {
        {"tool --new %U", "tool"},
        {"\"/opt/My App/app\" %F", "/opt/My App/app"},
        {"env FOO=1 BAR=2 tool --new", "tool"},
        {"/usr/bin/env FOO=1 tool", "tool"},
        {"env -u HOME tool", "tool"},
        {"env -uHOME tool", "tool"},
        {"env -iu HOME tool", "tool"},
        {"env --unset HOME tool", "tool"},
        {"env --unset=HOME tool", "tool"},
        {"env --uns HOME tool", "tool"},
        {"env --ch=/tmp --ignore-environment tool", "tool"},
        {"env -a name tool", "tool"},
        {"env -C /tmp tool", "tool"},
        {"env --chdir /tmp FOO=1 tool", "tool"},
        {"env --chdir=/tmp tool", "tool"},
        {"env -i -0 -v tool", "tool"},
        {"env - FOO=1 tool", "tool"},
        {"env -- tool", "tool"},
        {"env -u X -- FOO=1 -tool", "-tool"},
        {"env -S \"FOO=1 tool --new\"", "tool"},
        {"env --split-string=\"tool -x\"", "tool"},
        {"env --ignore-signal=INT tool", "tool"},
        {"env", ""},
        {"env FOO=1", ""},
        {"env -u", ""},
        {"env -u HOME", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        platform::DesktopEntry entry;
        // Only exec is set, so the answer can depend on nothing else in the entry.
        entry.exec = QString::fromUtf8(c.exec);
        EXPECT_EQ(entry.execProgram().toStdString(), c.program) << c.exec;
    }
}

TEST(DesktopEntryText, LoginItemReadsBackWhatWasWritten)
{
    QTemporaryDir dir;
    platform::LoginItems items(dir.path());
    const QString program = "/opt/we \"ird\" $HOME \\x`y/Virelle.app/Contents/MacOS/VirelleLauncher";
    const QStringList arguments{"--from", "a\tb", "50%"};
    // The leading space, the tab and the backslash each need an escape in the file, so this name
    // comes back whole only if writer and reader agree.
    const QString name = " Virelle\t\\ launcher";
    ASSERT_TRUE(items.setEnabled("app.virelle.Virelle.launcher", true, program, arguments, name));
    const auto entry = platform::XdgDesktopEntryRegistry::readFile(items.entryPath("app.virelle.Virelle.launcher"));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, name);
    EXPECT_EQ(entry->execProgram(), program);
    EXPECT_EQ(DesktopEntryText::execArguments(entry->exec), QStringList{program} + arguments);

    // GIO looks the program up before it reads "%%" as "%": such an entry would never start.
    EXPECT_FALSE(items.setEnabled("app.virelle.Virelle.launcher", true, "/opt/100% sure/VirelleLauncher"));
    // A control character in the program path, here the bell, is refused as well.
    EXPECT_FALSE(items.setEnabled("app.virelle.Virelle.launcher", true, "/opt/bell\a/VirelleLauncher"));
}

// Runs the real install script against a throwaway bundle, with XDG_DATA_HOME set to a folder
// inside the temporary one, so nothing reaches the user's own applications.
class InstallDesktopEntryScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The folder is only named here, not created; the script has to make what it needs.
        data = dir.filePath("data");
    }

    // Runs the script on a bundle at `bundle` (made with the files it copies).
    int install(const QString& bundle, const QString& id)
    {
        QDir().mkpath(bundle + "/Contents/Resources");
        QDir().mkpath(bundle + "/Contents/MacOS");
        // The icon is the only file put in the bundle. Contents/MacOS stays empty, so the tests
        // compare the program path as text and never start it.
        QFile icon(bundle + "/Contents/Resources/AppIcon.svg");
        EXPECT_TRUE(icon.open(QIODevice::WriteOnly));
        icon.write("<svg/>");
        icon.close();
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data);
        env.insert("VIRELLE_DESKTOP_ENTRY_WRITER", VIRELLE_DESKTOP_ENTRY_WRITER);
        script.setProcessEnvironment(env);
        // Bundle and identifier go to bash as separate arguments, with no command line in between,
        // so quotes, "$" and line breaks reach the script unchanged.
        script.start("bash", {QStringLiteral(VIRELLE_SOURCE_DIR "/scripts/install-desktop-entry.sh"), bundle, id});
        EXPECT_TRUE(script.waitForFinished(30000));
        errors = QString::fromLocal8Bit(script.readAllStandardError());
        // A script that crashed has no meaningful exit code; -1 keeps it apart from the codes 0
        // and 2 that the tests expect.
        return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    }

    // Files the script left in the data folder, relative to it.
    QStringList writtenFiles() const
    {
        QStringList files;
        // Hidden files are included, otherwise an entry written for the identifier ".hidden" would
        // go unnoticed.
        QDirIterator it(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(data).relativeFilePath(it.next());
        // This cache is the work of update-desktop-database, which not every machine has, so it is
        // left out of the comparison. Sorting then removes the dependence on directory order.
        files.removeAll("applications/mimeinfo.cache");
        files.sort();
        return files;
    }

    QTemporaryDir dir;
    QString data;
    QString errors; // what the last run said on standard error
};

TEST_F(InstallDesktopEntryScript, BundlePathWithReservedCharactersRunsThatProgram)
{
    const QString bundle = dir.filePath("we \"ird\" $HOME \\x`y/Virelle.app");
    ASSERT_EQ(install(bundle, "app.virelle.Virelle"), 0);
    EXPECT_EQ(writtenFiles(),
        (QStringList{
            "applications/app.virelle.Virelle.desktop", "icons/hicolor/scalable/apps/app.virelle.Virelle.svg"}));
    const auto entry = platform::XdgDesktopEntryRegistry::readFile(data + "/applications/app.virelle.Virelle.desktop");
    ASSERT_TRUE(entry);
    const QString program = bundle + "/Contents/MacOS/Virelle";
    EXPECT_EQ(DesktopEntryText::execArguments(entry->exec), QStringList{program});
    EXPECT_EQ(entry->tryExec, program);
    EXPECT_EQ(entry->iconName, "app.virelle.Virelle");
    EXPECT_EQ(entry->name, "Virelle");
    QFile written(data + "/applications/app.virelle.Virelle.desktop");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The line breaks on both sides make this match a whole line, not part of a longer key or
    // value.
    EXPECT_TRUE(written.readAll().contains("\nStartupWMClass=app.virelle.Virelle\n"));
}

TEST_F(InstallDesktopEntryScript, BundlePathAnExecKeyCannotCarryIsRefusedWithAReason)
{
    // GIO refuses to launch an entry whose program path holds "%", doubled or not.
    const QString bundle = dir.filePath("100% sure/Virelle.app");
    EXPECT_EQ(install(bundle, "app.virelle.Virelle"), 2);
    EXPECT_TRUE(errors.contains("\"%\"")) << errors.toStdString();
    EXPECT_TRUE(writtenFiles().isEmpty());
}

TEST_F(InstallDesktopEntryScript, IdentifiersThatAreNotPlainNamesAreRefused)
{
    const QString bundle = dir.filePath("Virelle.app");
    // All identifiers share one data folder, so a file left by any of them also fails the checks
    // of those that follow.
    for (const QString id : {"../x", "a/b", ".hidden", "a..b", "", "two words", "line\nbreak", "x*"}) {
        EXPECT_NE(install(bundle, id), 0) << id.toStdString();
        EXPECT_TRUE(writtenFiles().isEmpty()) << id.toStdString();
        // writtenFiles() looks only below the data folder; this looks for an entry that climbed
        // out of it.
        EXPECT_FALSE(QFile::exists(dir.filePath("x.desktop")));
    }
}
