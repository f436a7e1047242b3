/*
 * Checks shell queries against the real system and the administrator test against a fake one. The
 * shell tests run commands and compare their output, where an empty text means that the command
 * printed nothing and nullopt that there is no usable text. The administrator tests feed group
 * lists through FakeIdentity, so they do not depend on the account that runs them.
 */
#include "foundation/system/IdentityQueries.h"
#include "foundation/system/ZTCommonShellInfoRequest.h"
#include "foundation/system/ZTLiteShellManagerImpl.h"
#include "foundation/system/ZTUserDescription.h"
#include "tests/foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/utsname.h>
#include <unistd.h>

namespace {

TEST(ShellQueryTest, OutputOfEitherStreamComesBackWhateverTheStatus)
{
    struct utsname u {};
    uname(&u);
    // The expected value comes from uname() at run time, so the test fits any machine; the query
    // keeps the trailing newline.
    EXPECT_EQ(ZTCommonShellInfoRequest::makeRequestWithType(ZTCommonShellInfoRequestType::MachineArchitecture),
        std::optional<QString>(QString::fromLatin1(u.machine) + QLatin1Char('\n')));

    ZTLiteShellManagerImpl shell;
    EXPECT_EQ(shell.run(QStringLiteral("echo oops >&2")), std::optional<QString>(QStringLiteral("oops\n")));
    EXPECT_EQ(shell.run(QStringLiteral("true")), std::optional<QString>(QString()));
    // A command that cannot be found still gives text: bash writes its message to the error
    // stream, and the failing status does not turn the result into nullopt.
    const std::optional<QString> missing = shell.run(QStringLiteral("no-such-command-virelle"));
    ASSERT_TRUE(missing.has_value());
    EXPECT_TRUE(missing->contains(QStringLiteral("not found")));
    // bash syntax works (the queries run under bash, not sh).
    EXPECT_EQ(shell.run(QStringLiteral("[[ 1 == 1 ]] && echo yes")), std::optional<QString>(QStringLiteral("yes\n")));
    // A grandchild that keeps writing after the shell is done is still read to the end.
    EXPECT_EQ(shell.run(QStringLiteral("(sleep 0.2; echo late) & echo early")),
        std::optional<QString>(QStringLiteral("early\nlate\n")));
    // C++ turns the doubled backslashes into single ones, so bash's printf emits the bytes FF and
    // FE, which never occur in UTF-8.
    EXPECT_EQ(shell.run(QStringLiteral("printf '\\xff\\xfe'")), std::nullopt); // not UTF-8
}

// groups is what the user belongs to, existing what the system has. The check needs both, since
// the second decides which group a negative answer names.
class FakeIdentity : public IdentityQueries {
public:
    std::optional<QString> user = QStringLiteral("ann");
    QStringList groups;
    QStringList existing = {QStringLiteral("sudo")};
    std::optional<QString> currentUserName() const override { return user; }
    QStringList groupNames(const QString&) const override { return groups; }
    bool groupExists(const QString& g) const override { return existing.contains(g); }
};

TEST(AdministratorCheckTest, MembershipOfSudoAdminOrWheel)
{
    struct Case {
        QStringList groups;
        QStringList existing;
        std::optional<QString> text;
        bool admin;
    };
    // "admin" wins over "wheel" when the user is in both, even though existing is empty. Names
    // must match exactly, so "sudoers" does not count as "sudo", and the text then names the
    // existing group "wheel".
    const Case cases[] = {
        {{QStringLiteral("ann"), QStringLiteral("sudo")}, {QStringLiteral("sudo")}, QStringLiteral("ann is sudo"),
            true},
        {{QStringLiteral("wheel")}, {QStringLiteral("wheel")}, QStringLiteral("ann is wheel"), true},
        {{QStringLiteral("admin"), QStringLiteral("wheel")}, {}, QStringLiteral("ann is admin"), true},
        {{QStringLiteral("ann"), QStringLiteral("audio")}, {QStringLiteral("sudo")}, QStringLiteral("ann is not sudo"),
            false},
        {{QStringLiteral("ann"), QStringLiteral("sudoers")}, {QStringLiteral("wheel")},
            QStringLiteral("ann is not wheel"), false},
        {{QStringLiteral("ann")}, {}, std::nullopt, false}, // no administrator group at all
    };
    for (const Case& c : cases) {
        FakeIdentity identity;
        identity.groups = c.groups;
        identity.existing = c.existing;
        EXPECT_EQ(ZTUserDescription::userDescription(identity), c.text)
            << c.groups.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(ZTUserDescription::isAdministrator(identity), c.admin);
    }
    FakeIdentity nobody;
    nobody.user = std::nullopt;
    EXPECT_EQ(ZTUserDescription::userDescription(nobody), std::nullopt);
    EXPECT_FALSE(ZTUserDescription::isAdministrator(nobody));
}

} // namespace
