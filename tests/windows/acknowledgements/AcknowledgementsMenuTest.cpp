/*
 * Checks the menu entry for the acknowledgements document and how the document is opened. The
 * source path and the opener are both replaceable, so the tests can point at a missing or
 * temporary file and catch the URL without starting a browser. Both replacements outlive a call
 * and have to be undone.
 */
#include <gtest/gtest.h>

#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuItem.h"
#include "windows/acknowledgements/ZTAcknowledgementsMenu.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Clears the override when the scope ends, also when a failed ASSERT leaves the test early.
struct OverrideGuard {
    explicit OverrideGuard(const QString& path) { ZTAcknowledgementsMenu::setFileOverride(path); }
    ~OverrideGuard() { ZTAcknowledgementsMenu::setFileOverride({}); }
};

TEST(AcknowledgementsMenu, ItemGoesOnceToTheEndOfTheHelpMenu)
{
    // The built bundle carries the document.
    ASSERT_TRUE(ZTAcknowledgementsMenu::acknowledgementsFileURL().has_value());
    ui::Menu main;
    auto file = std::make_unique<ui::MenuItem>(QStringLiteral("File"));
    file->setSubmenu(std::make_unique<ui::Menu>());
    main.addItem(std::move(file));
    auto helpItem = std::make_unique<ui::MenuItem>(QStringLiteral("Help"));
    auto help = std::make_unique<ui::Menu>();
    help->addItemWithTitle(QStringLiteral("Virelle Help"), {});
    // Kept before ownership moves to the item and then to the main menu; the menu itself stays
    // where it is.
    ui::Menu* helpMenu = help.get();
    helpItem->setSubmenu(std::move(help));
    main.addItem(std::move(helpItem));

    ZTAcknowledgementsMenu::addToHelpMenuOf(main);
    // The second call must find the entry and add nothing: help item, separator and
    // acknowledgements make 3.
    ZTAcknowledgementsMenu::addToHelpMenuOf(main);
    ASSERT_EQ(helpMenu->items().size(), 3u);
    EXPECT_TRUE(helpMenu->items()[1]->isSeparatorItem());
    EXPECT_EQ(helpMenu->items()[2]->title(), QStringLiteral("Acknowledgements"));

    // Set only now, because the calls above need the real document. Without a file no item is
    // made.
    OverrideGuard missing(QStringLiteral("/nonexistent/Acknowledgements.html"));
    EXPECT_FALSE(ZTAcknowledgementsMenu::makeMenuItem());
}

TEST(AcknowledgementsMenu, OpensAReadOnlyPrivateCopy)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Acknowledgements.html"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>libs</p>");
    file.close();
    OverrideGuard guard(source);
    QUrl opened;
    ZTAcknowledgementsMenu::shared().setOpener([&](const QUrl& url) {
        opened = url;
        return true;
    });
    ASSERT_TRUE(ZTAcknowledgementsMenu::shared().openAcknowledgements());
    const QFileInfo copy(opened.toLocalFile());
    EXPECT_TRUE(copy.exists());
    EXPECT_NE(copy.absoluteFilePath(), QFileInfo(source).absoluteFilePath());
    EXPECT_EQ(copy.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther), 0);
    // The folder is closed to other users as well, so they can neither list it nor swap the copy.
    EXPECT_EQ(QFileInfo(copy.path()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    // The opener holds a reference to the local URL, so it is removed before that goes away.
    ZTAcknowledgementsMenu::shared().setOpener({});
}

} // namespace
