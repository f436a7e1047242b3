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
    c.arguments = {"50%"};
    c.tryExec = true;
    c.icon = "app.virelle.Virelle";
    c.categories = {"System", "Monitor"};
    c.startupWMClass = "app.virelle.Virelle";
    c.startupNotify = false;
    const QString path = dir.filePath("app.virelle.Virelle.desktop");
    ASSERT_TRUE(DesktopEntryWriter::write(path, c));
    const auto entry = platform::GioDesktopEntryRegistry::readFile(path);
    ASSERT_TRUE(entry);
    EXPECT_EQ(platform::DesktopEntryText::execArguments(entry->exec), (QStringList{c.program, "50%"}));
    EXPECT_EQ(entry->tryExec, c.program);
    EXPECT_EQ(entry->iconName, c.icon);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("\nCategories=System;Monitor;\n"));
    EXPECT_TRUE(text.contains("\nStartupWMClass=app.virelle.Virelle\n"));
    EXPECT_TRUE(text.contains("\nStartupNotify=false\n"));
    EXPECT_EQ(QFile::permissions(path) & (QFile::WriteGroup | QFile::WriteOther), 0);
}

TEST(DesktopEntryWriter, WhatAnEntryCannotCarryIsRefusedWithAReason)
{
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
    EXPECT_TRUE(DesktopEntryWriter::programProblem("/opt/100% sure/Virelle").contains("\"%\""));
    EXPECT_TRUE(DesktopEntryWriter::programProblem("/opt/we \"ird\" $HOME/Virelle").isEmpty());
}
