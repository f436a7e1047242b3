#include "promo/mail/AlertMailProblemReporter.h"

#include "alerts/alert/ZTAlert.h"
#include "foundation/text/LocalizationManager.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QFileInfo>

using namespace foundation;
using namespace alerts;

namespace promo {

namespace {

const QString kTable = QStringLiteral("SupportMailLocalizable");

QString text(const char* key, const char* english, const QVariantList& arguments = {})
{
    return LocalizationManager::shared().localizedFormat(
        QString::fromLatin1(key), kTable, platform::Bundle::main(), QString::fromUtf8(english), arguments);
}

void show(const QString& message, const QString& informative)
{
    platform::dispatch::main().async([message, informative] {
        auto alert = ZTAlert::make();
        alert->setMessageText(message);
        alert->setInformativeText(informative);
        alert->addButtonWithTitle(text("OK_Button", "OK"));
        alert->runModal();
    });
}

} // namespace

QString AlertMailProblemReporter::notOpenedMessage()
{
    return text("MailNotOpened_Title", "The mail program could not be opened");
}

QString AlertMailProblemReporter::notOpenedInformative(const std::optional<QString>& address)
{
    if (!address || address->isEmpty())
        return text("MailNotOpened_NoAddress", "No support address is set up in this build.");
    return text("MailNotOpened_Address", "Please write to %@ from your mail program.", {*address});
}

QString AlertMailProblemReporter::attachmentMissingMessage()
{
    return text("AttachmentMissing_Title", "The report could not be attached");
}

QString AlertMailProblemReporter::attachmentMissingInformative(const QString& path)
{
    return text("AttachmentMissing_Text", "The file %@ is no longer there. The mail was prepared without it.",
        {QFileInfo(path).fileName()});
}

void AlertMailProblemReporter::reportMailNotOpened(const std::optional<QString>& address)
{
    show(notOpenedMessage(), notOpenedInformative(address));
}

void AlertMailProblemReporter::reportAttachmentMissing(const QString& path)
{
    show(attachmentMissingMessage(), attachmentMissingInformative(path));
}

} // namespace promo
