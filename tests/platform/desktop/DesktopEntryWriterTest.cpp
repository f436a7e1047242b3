// The one desktop-entry writer: what it writes reads back through GIO, and what an entry cannot
// carry is refused with a reason.
#include <gtest/gtest.h>

#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/DesktopEntryText.h"
#include "platform/desktop/DesktopEntryWriter.h"

#include <QFile>
#include <QTemporaryDir>

using platform::DesktopEntryContent;
using platform::DesktopEntryWriter;

TEST(DesktopEntryWriter, ApplicationEntryReadsBackThroughGio)
{
    QTemporaryDir dir;
    DesktopEntryContent c;
    c.name = "Virelle";
    c.comment = "Shows memory use";
    c.program = "/opt/My Apps/Virelle.app/Contents/MacOS/Virelle";
    // A percent sign is fine in an argument, where it must come back as a single "%"; only in the
    // program path is it refused.
    c.arguments = {"50%"};
    // This is a switch, not a path: the TryExec value is taken from the program, as the check on
    // entry->tryExec shows.
    c.tryExec = true;
    c.icon = "app.virelle.Virelle";
    c.categories = {"System", "Monitor"};
    c.startupWMClass = "app.virelle.Virelle";
    // False has to be written out as a line of its own, not treated as a key that was left unset.
    c.startupNotify = false;
    const QString path = dir.filePath("app.virelle.Virelle.desktop");
    ASSERT_TRUE(DesktopEntryWriter::write(path, c));
    const auto entry = platform::XdgDesktopEntryRegistry::readFile(path);
    ASSERT_TRUE(entry);
    EXPECT_EQ(platform::DesktopEntryText::execArguments(entry->exec), (QStringList{c.program, "50%"}));
    EXPECT_EQ(entry->tryExec, c.program);
    EXPECT_EQ(entry->iconName, c.icon);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // A list value ends with a semicolon after its last item too, as the desktop entry format has
    // it.
    EXPECT_TRUE(text.contains("\nCategories=System;Monitor;\n"));
    EXPECT_TRUE(text.contains("\nStartupWMClass=app.virelle.Virelle\n"));
    EXPECT_TRUE(text.contains("\nStartupNotify=false\n"));
    // Whoever can write this file decides which program starts, so group and others must not have
    // write permission.
    EXPECT_EQ(QFile::permissions(path) & (QFile::WriteGroup | QFile::WriteOther), 0);
}

TEST(DesktopEntryWriter, WhatAnEntryCannotCarryIsRefusedWithAReason)
{
    // Each case spoils one field and leaves the rest valid, so a refusal can only come from that
    // field. The line break in the last argument, written as it stands, would begin a second Exec
    // line.
    const struct {
        QString program;
        QString name;
        QStringList arguments;
    } cases[] = {
        {"/opt/100% sure/Virelle", "Virelle", {}}, // GIO never starts it
        {"/opt/100%% sure/Virelle", "Virelle", {}},
        {"relative/Virelle", "Virelle", {}},
        {"/opt/bell\a/Virelle", "Virelle", {}},
        {"/opt/Virelle", "two\nlines", {}},
        {"/opt/Virelle", "Virelle", {"x\nExec=/bin/evil"}},
    };
    for (const auto& c : cases) {
        DesktopEntryContent content;
        content.program = c.program;
        content.name = c.name;
        content.arguments = c.arguments;
        const auto text = DesktopEntryWriter::text(content);
        EXPECT_FALSE(text.ok()) << c.program.toStdString();
        EXPECT_FALSE(text.error().isEmpty());
    }
    // programProblem() returns the reason as text, and an empty text means that the path can be
    // used. Quotes, spaces and "$" can be quoted in an Exec value, so they are no problem; "%" is.
    EXPECT_TRUE(DesktopEntryWriter::programProblem("/opt/100% sure/Virelle").contains("\"%\""));
    EXPECT_TRUE(DesktopEntryWriter::programProblem("/opt/we \"ird\" $HOME/Virelle").isEmpty());
}

// After the bundle moved, the entry that started the old copy starts the new one; its own
// arguments, field codes and other keys stay, and entries of other programs are left alone.
TEST(DesktopEntryWriter, RepointMovesAnEntryFromTheOldProgramToTheNewOne)
{
    QTemporaryDir dir;
    const QString from = "/home/u/build/Virelle.app/Contents/MacOS/Virelle";
    const QString to = "/home/u/Applications/My Apps/Virelle.app/Contents/MacOS/Virelle";
    const QString path = dir.filePath("app.virelle.Virelle.desktop");
    // Truncating matters because the test rewrites the same file with shorter text. The file is
    // closed when the lambda returns, so the next repoint() sees all of it.
    const auto writeText = [&](const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    const auto readText = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // repoint() has three outcomes: an error, true when the entry was rewritten, and false when
    // there was nothing to change. A file that does not exist counts as the last, not as an error.
    EXPECT_FALSE(DesktopEntryWriter::repoint(path, from, to).value()) << "no entry: nothing to do";

    writeText("[Desktop Entry]\nType=Application\nName=Virelle\nName[de]=Virelle\nExec=" + from.toUtf8()
        + " --flag %U\nTryExec=" + from.toUtf8() + "\nIcon=app.virelle.Virelle\n");
    const auto moved = DesktopEntryWriter::repoint(path, from, to);
    ASSERT_TRUE(moved.ok()) << qPrintable(moved.error());
    EXPECT_TRUE(moved.value());
    const auto entry = platform::XdgDesktopEntryRegistry::readFile(path);
    ASSERT_TRUE(entry);
    // The new path holds a space, so it comes back as one word only if repoint() quoted it; the
    // flag and %U follow it unchanged.
    EXPECT_EQ(platform::DesktopEntryText::execArguments(entry->exec), (QStringList{to, "--flag", "%U"}));
    EXPECT_EQ(entry->tryExec, to);
    // The translated name still stands directly before Exec, so the line was replaced in its place
    // and not moved to the end.
    EXPECT_TRUE(readText().contains("\nName[de]=Virelle\nExec="));
    EXPECT_TRUE(readText().contains("\nIcon=app.virelle.Virelle\n"));
    // Exec now names the new program, which is no longer the one looked for, so a second run
    // changes nothing.
    EXPECT_FALSE(DesktopEntryWriter::repoint(path, from, to).value()) << "already moved";

    // A quoted program is read as one word; another program stays as it is.
    writeText("[Desktop Entry]\nType=Application\nExec=\"" + to.toUtf8() + "\"\n");
    // The roles are swapped here: the entry starts the program with the space in its path and is
    // moved back to the plain one.
    EXPECT_TRUE(DesktopEntryWriter::repoint(path, to, from).value());
    // The quotes are gone, since the path now written needs none.
    EXPECT_TRUE(readText().contains("\nExec=" + from.toUtf8() + "\n"));
    // The old path occurs here only as an argument of another program. The match goes by the
    // program word, so a plain search and replace would fail this case.
    const QByteArray other = "[Desktop Entry]\nType=Application\nExec=/usr/bin/other " + from.toUtf8() + "\n";
    writeText(other);
    EXPECT_FALSE(DesktopEntryWriter::repoint(path, from, to).value());
    EXPECT_EQ(readText(), other);

    // The file still holds the entry of the other program, so the new path is refused even when no
    // line would have been changed.
    EXPECT_FALSE(DesktopEntryWriter::repoint(path, from, "/opt/100% sure/Virelle").ok());
}
