/*
 * Runs a command line through bash and returns its output as text, or nothing when the run yields
 * no result or invalid UTF-8.
 */
#include "foundation/ZTLiteShellManagerImpl.h"

#include "platform/core/Task.h"

#include <QStringDecoder>

std::optional<QString> ZTLiteShellManagerImpl::run(const QString& commandLine)
{
    const auto completed = platform::Task::runBash(commandLine);
    if (!completed)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(completed.value().output);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
