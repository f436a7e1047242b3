/*
 * Turns the error blocks in a script's output into BashTaskError values, one for each well-formed
 * header line. Malformed headers and ordinary output are skipped, and a message without an end
 * marker runs to the end of the text.
 */
#include "memory/tasks/BashTaskExecutionResult.h"

#include "platform/core/FileManager.h"

#include <QRegularExpression>

namespace memory {

std::optional<std::vector<BashTaskError>> BashTaskExecutionResult::errorsFromOutputFile(const QString& path)
{
    auto text = platform::FileManager::readText(path);
    if (!text)
        return std::nullopt;
    return errorsFromOutput(text.value());
}

std::optional<std::vector<BashTaskError>> BashTaskExecutionResult::errorsFromOutput(const QString& text)
{
    // The pair \r\n stands first so that it counts as one break; otherwise it would leave an empty
    // line in the message.
    static const QRegularExpression newline(QStringLiteral("\r\n|\r|\n|\u2028|\u2029|\u0085"));
    const QStringList lines = text.split(newline);
    std::vector<BashTaskError> errors;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.startsWith(QLatin1String("ZTERROR;")))
            continue;
        const QStringList pieces = line.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (pieces.size() != 3 || pieces[1] != QLatin1String("1") || pieces[2].isEmpty())
            continue;
        bool ok = false;
        const int code = pieces[2].toInt(&ok);
        if (!ok)
            continue;
        // For "ZTERROR;1;42", "Disk full" and a final newline, the split gives three lines. The
        // message collects "Disk full" and an empty piece, 0 + 1 + 2 equals 3, so the empty piece
        // is dropped.
        QStringList message;
        for (qsizetype j = i + 1; j < lines.size() && lines[j] != QLatin1String("ZTERROREND"); ++j)
            message << lines[j];
        // A file ending in a newline has an empty last piece that is not a message line.
        if (!message.isEmpty() && i + 1 + message.size() == lines.size() && message.last().isEmpty())
            message.removeLast();
        errors.push_back({BashTaskError::bashTaskDomain(), code, message.join(QLatin1Char('\n'))});
    }
    if (errors.empty())
        return std::nullopt;
    return errors;
}

} // namespace memory
