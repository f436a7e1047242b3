/*
 * Checks how a support mail leaves the program: first through xdg-email, then through a mailto
 * address, and as a last resort by telling the user where to write. A recording script, a URL
 * opener and a reporter stand at the three exits, so each test can see which one was taken and
 * with what. Sending finishes later than the call that starts it, so the tests run the event loop
 * until a result shows before they read any record. The final tests check the pieces alone: the
 * mailto encoding, the texts for each kind of mail and the argument list.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include "promo/links/PromoLinkSettings.h"
#include "promo/mail/MailProblemReporter.h"
#include "promo/mail/MailService.h"
#include "promo/mail/MailtoAddress.h"
#include "promo/mail/XdgEmailComposer.h"

namespace {

// Stands in for xdg-email: records its arguments, NUL-separated, and exits with the given status.
class RecordingXdgEmail {
public:
    // Writes a small bash script into a temporary directory of its own. Ending each argument with
    // NUL keeps the line breaks of a mail body inside one argument. The output path is quoted in
    // the script, so a directory with spaces works too.
    explicit RecordingXdgEmail(int status = 0)
    {
        m_script = m_dir.filePath(QStringLiteral("xdg-email"));
        QFile file(m_script);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/bash\nprintf '%s\\0' \"$@\" > \"" + m_dir.filePath(QStringLiteral("args")).toUtf8()
            + "\"\nexit " + QByteArray::number(status) + "\n");
        // The file is closed before anything runs it, so the whole script is on disk and no longer
        // open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return m_script; }
    QString dir() const { return m_dir.path(); }
    // Gives nullopt if the script never ran, which tells that apart from a run. The recorded bytes
    // "a", NUL, "b", NUL split into three pieces, the last one empty, hence the removal. A run
    // without arguments would still record one empty argument, because printf then prints its
    // format once.
    std::optional<QStringList> arguments() const
    {
        QFile file(m_dir.filePath(QStringLiteral("args")));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QStringList out;
        for (const QByteArray& a : file.readAll().split('\0'))
            out << QString::fromUtf8(a);
        out.removeLast(); // after the last NUL
        return out;
    }

private:
    QTemporaryDir m_dir;
    QString m_script;
};

// Keeps what the user would have been told. An entry in notOpened without a value means there was
// no address to give.
class RecordingReporter final : public MailProblemReporter {
public:
    std::vector<std::optional<QString>> notOpened;
    QStringList missing;
    void reportMailNotOpened(const std::optional<QString>& address) override { notOpened.push_back(address); }
    void reportAttachmentMissing(const QString& path) override { missing << path; }
};

// Sets the support address for the whole process and clears it when done. The opener captures
// this, so a fixture has to stay where it was built; its unique_ptr member already rules out
// copying.
struct MailFixture {
    explicit MailFixture(const QString& xdgEmail, bool mailtoOpens = true)
    {
        PromoLinkSettings s;
        s.supportEmail = QStringLiteral("support@maker.example");
        PromoLinkSettings::setCurrent(s);
        // Member initialisers run before the constructor's body, so reporter is already a live
        // object when it is handed over here.
        MailService::Services services;
        services.composer = std::make_shared<XdgEmailComposer>(xdgEmail);
        services.openURL = [this, mailtoOpens](const QUrl& url) {
            opened.push_back(url);
            return mailtoOpens;
        };
        services.reporter = reporter;
        service = std::make_unique<MailService>(QStringLiteral("Virelle"), services);
    }
    ~MailFixture() { PromoLinkSettings::setCurrent({}); }
    // Waits until the mail went one way or another.
    bool settled() const
    {
        // The service keeps the body cached while a mail is under way, so an empty cache is the
        // sign that the attempt has ended. The wait runs the event loop and gives false after ten
        // seconds.
        return QTest::qWaitFor([this] { return !service->cachedBodyString().has_value(); }, 10000);
    }

    std::vector<QUrl> opened;
    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
    // Declared last so that it is destroyed first, while the list the opener writes to still
    // exists.
    std::unique_ptr<MailService> service;
};

const QString kFooter = QStringLiteral("Sent from:\nVirelle v1.0\norg.example\nLinux\n");

} // namespace

TEST(SupportMail, XdgEmailGetsEachPartAsItsOwnArgument)
{
    struct Case {
        const char* name;
        QString subject;
        QString body;
    };
    const Case cases[] = {
        {"ascii", QStringLiteral("Support"), QStringLiteral("Hello")},
        {"non-ascii and shell characters", QStringLiteral("Überprüfung ✓"),
            QStringLiteral("Zeile 1; $(rm -rf ~) `x` 'q' \"d\"\nZeile 2 & = ? # %")},
        {"empty subject", QString(), QString()},
    };
    // Each case gets a new script directory, so arguments recorded by an earlier case can't pass
    // for its own.
    for (const Case& c : cases) {
        RecordingXdgEmail xdg;
        MailFixture f(xdg.path());
        f.service->createEmail(MailSupportConfiguration(c.subject, c.body, kFooter));
        ASSERT_TRUE(f.settled()) << c.name;
        // An empty subject leaves the application's name alone, with no dangling " - "; "Support"
        // becomes "Virelle - Support".
        const QString subject
            = c.subject.isEmpty() ? QStringLiteral("Virelle") : QStringLiteral("Virelle - ") + c.subject;
        // The full list is compared, order included: the footer follows the body after an empty
        // line and the address comes last. The shell characters must arrive unchanged, which shows
        // that no shell expands them on the way. If the script never ran, the empty optional
        // simply compares unequal.
        EXPECT_EQ(xdg.arguments(),
            QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"), subject, QStringLiteral("--body"),
                c.body + QStringLiteral("\n\n") + kFooter, QStringLiteral("support@maker.example")}))
            << c.name;
        EXPECT_TRUE(f.opened.empty()) << c.name;
        EXPECT_TRUE(f.reporter->notOpened.empty()) << c.name;
    }
}

TEST(SupportMail, AnAttachmentGoesAlongAndOneThatVanishedIsReported)
{
    RecordingXdgEmail xdg;
    MailFixture f(xdg.path());
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("profile report.txt"));
    QFile file(report);
    file.open(QIODevice::WriteOnly);
    file.write("facts");
    file.close();
    f.service->composeMail(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("support@maker.example"), {report});
    ASSERT_TRUE(f.settled());
    const QStringList args = xdg.arguments().value_or(QStringList());
    ASSERT_GE(args.indexOf(QStringLiteral("--attach")), 0);
    // The file name contains a space, so finding the full path in the very next position shows
    // that it was passed as one argument.
    EXPECT_EQ(args.at(args.indexOf(QStringLiteral("--attach")) + 1), report);

    // The same path is sent again after the file is gone. The mail must still go out, with the
    // missing file reported.
    QFile::remove(report);
    f.service->composeMail(QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("support@maker.example"), {report});
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.reporter->missing, QStringList{report});
    // Each run overwrites the recorded arguments. Had the second mail not been sent, the first
    // run's --attach would still be there and fail this check.
    EXPECT_FALSE(xdg.arguments()->contains(QStringLiteral("--attach")));
}

TEST(SupportMail, MissingOrFailingXdgEmailFallsBackToMailtoThenToTheAddress)
{
    // Missing program, then one that fails: the mailto address opens instead.
    RecordingXdgEmail failing(4);
    // One program cannot be started and the other starts but exits with status 4. Both count as
    // failure and must lead to the same fallback.
    for (const QString& program : {QStringLiteral("/nonexistent/xdg-email"), failing.path()}) {
        MailFixture f(program);
        f.service->createEmail(MailSupportConfiguration(QStringLiteral("Support"), QStringLiteral("a&b=c"), kFooter));
        // Waits for the opener itself, since the mailto address is only tried once xdg-email is
        // known to have failed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.opened.empty(); }, 10000)) << program.toStdString();
        const QUrl& url = f.opened.front();
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(url.path(), QStringLiteral("support@maker.example"));
        EXPECT_TRUE(f.reporter->notOpened.empty());
    }
    // Neither works: the user is told where to write.
    MailFixture f(QStringLiteral("/nonexistent/xdg-email"), false);
    f.service->createEmail(MailSupportConfiguration(QStringLiteral("Support"), QStringLiteral("x"), kFooter));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.reporter->notOpened.empty(); }, 10000));
    EXPECT_EQ(f.reporter->notOpened.front(), QStringLiteral("support@maker.example"));
}

TEST(SupportMail, NoSupportAddressStillTellsTheUser)
{
    MailFixture f(QStringLiteral("/nonexistent/xdg-email"));
    // Cleared after the fixture, whose constructor sets an address, and before createEmail, so the
    // service has to look the address up when it sends.
    PromoLinkSettings::setCurrent({});
    f.service->createEmail(MailSupportConfiguration(QStringLiteral("Support"), QStringLiteral("x"), kFooter));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.reporter->notOpened.empty(); }, 10000));
    // The opener would have succeeded here. It must not be called without an address, and the
    // reporter gets an empty optional in place of one.
    EXPECT_FALSE(f.reporter->notOpened.front().has_value());
    EXPECT_TRUE(f.opened.empty());
}

TEST(MailtoAddress, EncodesEachPartInUtf8AsTheRfcAsks)
{
    const auto url = MailtoAddress::build(QStringLiteral("support@maker.example"),
        QStringLiteral("Virelle - Über & = ? # %"), QStringLiteral("Line 1\nLine 2 ✓"));
    ASSERT_TRUE(url);
    const QByteArray text = url->toEncoded();
    // The line break becomes CR LF (%0D%0A), and "Ü" becomes its two UTF-8 bytes, %C3%9C. The "&"
    // in the subject has to be %26, or it would end the subject and start another field.
    EXPECT_EQ(text,
        QByteArray("mailto:support@maker.example?SUBJECT=Virelle%20-%20%C3%9Cber%20%26%20%3D%20%3F%20%23%20%25"
                   "&BODY=Line%201%0D%0ALine%202%20%E2%9C%93"));
    // The parts come back whole.
    const QUrlQuery query(url->query(QUrl::FullyEncoded));
    EXPECT_EQ(QUrl::fromPercentEncoding(query.queryItemValue(QStringLiteral("SUBJECT"), QUrl::FullyEncoded).toUtf8()),
        QStringLiteral("Virelle - Über & = ? # %"));
    // Without a recipient no address is built at all.
    EXPECT_FALSE(MailtoAddress::build(QString(), QStringLiteral("s"), QStringLiteral("b")).has_value());
}

TEST(MailSupportConfiguration, KindsGiveTheirSubjectsAndBodies)
{
    // Without a body of its own the contact kind supplies a ready-made letter; a given body
    // replaces it completely. Either way the footer is added at the end. Its empty subject is the
    // case in which the mail is titled with the application's name alone.
    const MailSupportConfiguration contact(MailSupportType::contact, std::nullopt, kFooter);
    EXPECT_EQ(contact.subject(), QString());
    EXPECT_TRUE(contact.body().startsWith(QStringLiteral("Thank you! Here, in Zeltrano")));
    EXPECT_TRUE(contact.body().endsWith(QStringLiteral("Zeltrano Team \n\n\n\n") + kFooter));
    const MailSupportConfiguration withBody(MailSupportType::contact, QStringLiteral("mine"), kFooter);
    EXPECT_EQ(withBody.body(), QStringLiteral("mine\n\n") + kFooter);
    EXPECT_EQ(MailSupportConfiguration(MailSupportType::checkForUpdatesIssue, std::nullopt, kFooter).subject(),
        QStringLiteral("Check for Updates issue"));
    EXPECT_FALSE(mailSupportTypeFromRaw(7).has_value());
}

TEST(XdgEmailComposer, AnAddressThatReadsAsAnOptionIsDropped)
{
    // A recipient starting with dashes would be taken by xdg-email as one more option, here one
    // that attaches a file. It is left out, as is the attachment that does not exist, so only the
    // five fixed parts remain.
    const QStringList args = XdgEmailComposer::arguments(QStringLiteral("--attach=/etc/shadow"), QStringLiteral("s"),
        QStringLiteral("b"), {QStringLiteral("/nonexistent/file")});
    EXPECT_EQ(args,
        QStringList({QStringLiteral("--utf8"), QStringLiteral("--subject"), QStringLiteral("s"),
            QStringLiteral("--body"), QStringLiteral("b")}));
}
