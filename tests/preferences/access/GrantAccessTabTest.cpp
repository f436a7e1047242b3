/*
 * Checks the disk-access tab at three levels: the configurator made from probe inputs, the screen
 * that shows a configurator, and the tab that rebuilds its screen on refresh. Tests of the first
 * two levels fill an Inputs value by hand, pass it to GrantAccessFactory::configurator and give
 * the result to a ZTDiskAccessVC. The tab fetches its own inputs, so its test scripts them through
 * ScriptedAccess. The link test changes process-wide link settings and has to put them back at its
 * end.
 */
#include "preferences/access/GrantAccessFactory.h"
#include "preferences/access/PreferencesGrantAccessView.h"

#include "platform/core/dispatch/ManualExecutor.h"
#include "promo/links/PromoLinkSettings.h"
#include "promo/links/VirelleLink.h"
#include "tests/preferences/PreferencesWindowTestSupport.h"

#include <gtest/gtest.h>

using namespace promo;
using namespace diskaccess;
using namespace preferences;

namespace {

// One entry in the report is enough to turn the granted face off. The local settings URL gives the
// action button something it is allowed to open.
GrantAccessFactory::Inputs unreadable(const QStringList& folders)
{
    GrantAccessFactory::Inputs in;
    for (const QString& f : folders)
        in.report.unreadable.append({f, 13, QStringLiteral("Permission denied")});
    in.settingsUrl = QUrl::fromLocalFile(QStringLiteral("/home/ana"));
    return in;
}

// Keeps a closed folder as well as the sandbox, so the screen is in its missing-access state and
// has a reason to show the command.
GrantAccessFactory::Inputs sandboxed()
{
    GrantAccessFactory::Inputs in = unreadable({QStringLiteral("/home/ana")});
    in.sandbox.kind = SandboxInfo::Kind::Flatpak;
    in.sandbox.appId = QStringLiteral("org.virelle.Virelle");
    return in;
}

} // namespace

TEST(GrantAccessTab, GrantedFaceWhenEveryFolderCanBeRead)
{
    // Default inputs have an empty report, and no reported folder means that access is granted.
    const auto c = GrantAccessFactory::configurator(GrantAccessFactory::Inputs{});
    EXPECT_TRUE(c.isDiskAccessGranted);
    EXPECT_TRUE(c.hideActionButton);
    EXPECT_TRUE(c.hideLinkButton) << "no help page to link to";
    EXPECT_TRUE(c.unreadableFolders.isEmpty());
    EXPECT_EQ(c.grantAccessHelpViewConfig.type, GrantAccessHelpViewType::granted);
    EXPECT_DOUBLE_EQ(c.grantAccessHelpViewConfig.scaleCoef, 0.7);
    EXPECT_FALSE(c.leftContainerImageViewContent) << "the help pane, not a static picture";
    // The style is a converter, not a set of attributes, so a one-letter string is run through it
    // to read the alignment it gives.
    const auto attributes = c.descriptionStyle.attrStringStyle->convertString(QStringLiteral("x")).attributesAt(0);
    ASSERT_TRUE(attributes.paragraphStyle);
    EXPECT_EQ(attributes.paragraphStyle->alignment, ui::TextAlignment::Center);

    ZTDiskAccessVC vc;
    vc.setConfigurator(c);
    // Stops the test here if there is no help pane, since the next line dereferences it.
    ASSERT_TRUE(vc.grantAccessHelpViewController()) << "the screenshot area holds the help pane";
    EXPECT_EQ(vc.grantAccessHelpViewController()->config().type, GrantAccessHelpViewType::granted);
    EXPECT_TRUE(vc.actionBtn()->isHidden());
    EXPECT_TRUE(vc.unreadableFoldersView()->isHidden());
    EXPECT_TRUE(vc.commandField()->isHidden());
}

TEST(GrantAccessTab, UnreadableFoldersAreListedWithTheActionThatShowsThem)
{
    // Two folders, so that the size check below would notice a list that keeps just one of them.
    const auto c = GrantAccessFactory::configurator(
        unreadable({QStringLiteral("/home/ana/.cache/root-owned"), QStringLiteral("/home/ana/Downloads")}));
    EXPECT_FALSE(c.isDiskAccessGranted);
    EXPECT_FALSE(c.hideActionButton);
    EXPECT_TRUE(c.hideLinkButton);
    EXPECT_EQ(c.grantAccessHelpViewConfig.type, GrantAccessHelpViewType::displaySteps);
    EXPECT_DOUBLE_EQ(c.grantAccessHelpViewConfig.scaleCoef, 0.63);
    EXPECT_FALSE(c.leftContainerImageViewContent);
    // The steps are set flush left, unlike the centred text of the granted face.
    const auto attributes = c.descriptionStyle.attrStringStyle->convertString(QStringLiteral("x")).attributesAt(0);
    EXPECT_EQ(attributes.paragraphStyle->alignment, ui::TextAlignment::Left);

    ZTDiskAccessVC vc;
    vc.setConfigurator(c);
    EXPECT_FALSE(vc.actionBtn()->isHidden());
    EXPECT_FALSE(vc.unreadableFoldersView()->isHidden());
    EXPECT_EQ(vc.unreadableFoldersView()->folders().size(), 2);
    EXPECT_TRUE(vc.commandField()->isHidden()) << "no sandbox, no command";
    const QString text = ZTDiskAccessVC::descriptionText(c);
    // These words belong to another platform's settings. The search ignores case and matches
    // inside words, so "unlocked" or "block" in the text would fail for "lock" too.
    for (const char* foreign : {"System Settings", "System Preferences", "Privacy", "lock"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(foreign), Qt::CaseInsensitive)) << foreign;
}

TEST(GrantAccessTab, AGrantedFaceStillListsWhatTheLastScanCouldNotRead)
{
    // Access to the searched folders, but a folder deeper in the home kept the figures partial.
    GrantAccessFactory::Inputs in;
    // The report stays empty while the scan list is filled: access is judged by the report alone,
    // but the list on screen draws on both.
    in.scanUnreadable = {QStringLiteral("/home/ana/Documents/Private"), QStringLiteral("/home/ana/.cache/locked")};
    const auto c = GrantAccessFactory::configurator(in);
    EXPECT_TRUE(c.isDiskAccessGranted);
    EXPECT_EQ(c.unreadableFolders, in.scanUnreadable);
    ZTDiskAccessVC vc;
    vc.setConfigurator(c);
    EXPECT_FALSE(vc.unreadableFoldersView()->isHidden());
    EXPECT_EQ(vc.unreadableFoldersView()->folders(), in.scanUnreadable);

    // Closed folders first, each folder once.
    GrantAccessFactory::Inputs closed = unreadable({QStringLiteral("/home/ana/Downloads")});
    // Downloads is in both lists. The result has two entries, not three, with Downloads first
    // because it comes from the report.
    closed.scanUnreadable = {QStringLiteral("/home/ana/Downloads"), QStringLiteral("/home/ana/Documents/Private")};
    EXPECT_EQ(GrantAccessFactory::configurator(closed).unreadableFolders,
        (QStringList{QStringLiteral("/home/ana/Downloads"), QStringLiteral("/home/ana/Documents/Private")}));
}

// The link under the granted face is the maker's access help page, once the bundle names a site.
TEST(GrantAccessTab, LinkIsTheMakersAccessHelpPage)
{
    // Clears the site whatever the bundle names, so the case without a link does not depend on the
    // build.
    PromoLinkSettings::setCurrent({});
    auto c = GrantAccessFactory::configurator(GrantAccessFactory::Inputs{});
    EXPECT_FALSE(c.linkBtnURL);
    EXPECT_TRUE(c.hideLinkButton);

    PromoLinkSettings site;
    site.siteRoot = QStringLiteral("https://example.org/");
    PromoLinkSettings::setCurrent(site);
    // Built again because a configurator takes its link when it is made; the earlier one does not
    // pick up the new site.
    c = GrantAccessFactory::configurator(GrantAccessFactory::Inputs{});
    ASSERT_TRUE(c.linkBtnURL);
    EXPECT_EQ(*c.linkBtnURL, *VirelleLink(VirelleLink::fullDiskAccessHelp).url());
    EXPECT_FALSE(c.hideLinkButton);
    ZTDiskAccessVC vc;
    vc.setConfigurator(c);
    EXPECT_FALSE(vc.instructionBtn()->isHidden());
    // The site is still set here, so it is the missing access alone that hides the link.
    EXPECT_TRUE(GrantAccessFactory::configurator(unreadable({QStringLiteral("/home/ana/Downloads")})).hideLinkButton)
        << "hidden while access is missing";
    // The settings are shared by the whole process, and a site left behind would show the link in
    // tests that expect none.
    PromoLinkSettings::resetToBundle();
}

TEST(GrantAccessTab, SandboxedBuildShowsTheGrantCommand)
{
    const auto c = GrantAccessFactory::configurator(sandboxed());
    ZTDiskAccessVC vc;
    vc.setConfigurator(c);
    // The expected command comes from the sandbox info itself, so the test pins where it is shown
    // and not its full wording; only the app id is checked inside it.
    const QString command = c.sandbox.grantCommand();
    EXPECT_TRUE(command.contains(QStringLiteral("org.virelle.Virelle")));
    EXPECT_EQ(vc.commandField()->stringValue(), command);
    const QString text = ZTDiskAccessVC::descriptionText(c);
    EXPECT_TRUE(text.contains(command)) << "the exact command is in the steps";
    EXPECT_TRUE(text.contains(QStringLiteral("again"))) << "the restart note: the sandbox applies a grant at its start";
}

TEST(GrantAccessTab, ActionOpensOnlyALocalFolderAfterAShortDelay)
{
    // The queue runs on manual time, so the delay can be tested without waiting. It and the list
    // are declared ahead of the inputs that refer to them.
    platform::dispatch::ManualExecutor queue;
    std::vector<QUrl> opened;
    auto in = unreadable({QStringLiteral("/home/ana/Downloads")});
    in.queue = &queue;
    in.openUrl = [&](const QUrl& u) { opened.push_back(u); };
    const auto c = GrantAccessFactory::configurator(in);
    // Two presses before any time has passed: both stay queued, and neither replaces the other.
    c.actionBtnAction();
    c.actionBtnAction();
    // The delay is longer than this first step of 0.1 s and is over once the next 0.2 s have
    // passed.
    queue.advance(0.1);
    EXPECT_TRUE(opened.empty());
    queue.advance(0.2);
    ASSERT_EQ(opened.size(), 2u) << "each press opens once";
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QStringLiteral("/home/ana")));

    // A URL with another scheme goes through the same press and a full second of waiting, far
    // beyond the delay, and the count has to stay at 2.
    in.settingsUrl = QUrl(QStringLiteral("x-settings:privacy"));
    GrantAccessFactory::configurator(in).actionBtnAction();
    queue.advance(1);
    EXPECT_EQ(opened.size(), 2u) << "nothing but a local folder";
}

TEST(GrantAccessTab, TabRebuildsItsScreenFromTheProbeEachRefresh)
{
    // Must exist before the tab, which asks the probe while it is being built; otherwise the first
    // screen would show the state of the real machine.
    ScriptedAccess access;
    PreferencesGrantAccessView tab;
    ASSERT_TRUE(tab.contentVC());
    EXPECT_TRUE(tab.contentVC()->configurator()->isDiskAccessGranted);
    // Kept only to compare addresses. It must not be dereferenced after the refresh, which
    // replaces the screen.
    ZTDiskAccessVC* first = tab.contentVC();
    access.set(unreadable({QStringLiteral("/home/ana/Downloads")}));
    tab.refresh();
    EXPECT_NE(tab.contentVC(), first);
    EXPECT_FALSE(tab.contentVC()->configurator()->isDiskAccessGranted);
    // The new screen's view has to be put into the tab as well, not merely created.
    EXPECT_EQ(tab.contentVC()->view()->superview(), &tab);
    EXPECT_EQ(tab.subviews().size(), 1u) << "the old screen is gone";
}

TEST(GrantAccessTab, StepTagsCarryTheirParagraphs)
{
    const auto c = GrantAccessFactory::configurator(unreadable({QStringLiteral("/x")}));
    // Each step tag selects a paragraph style of its own, and the inner tag of the first step must
    // not disturb the paragraph around it.
    const auto text = c.descriptionStyle.attrStringStyle->convertString(
        QStringLiteral("<step1>1. Open «k2»a«/k2»</step1>\n<step2>2. b</step2>"));
    // Index 1 lies in the first step and the last index in the second, so neither sample sits on
    // the line break between them.
    const auto first = text.attributesAt(1);
    ASSERT_TRUE(first.paragraphStyle);
    EXPECT_EQ(first.paragraphStyle->lineSpacing, 14);
    const auto second = text.attributesAt(text.length() - 1);
    ASSERT_TRUE(second.paragraphStyle);
    EXPECT_EQ(second.paragraphStyle->lineSpacing, 9);
    EXPECT_EQ(second.paragraphStyle->headIndent, 15);
}
