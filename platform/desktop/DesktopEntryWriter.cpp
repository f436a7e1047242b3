#include "platform/desktop/DesktopEntryWriter.h"

#include "platform/core/FileManager.h"
#include "platform/desktop/DesktopEntryText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace platform {

namespace {

bool hasControlCharacter(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

bool hasLineBreak(const QString& s)
{
    return s.contains(u'\n') || s.contains(u'\r');
}

// A string value as a key-file reader resolves its escapes.
QString unescapeValue(const QString& raw)
{
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            out += raw[i];
            continue;
        }
        const QChar c = raw[++i];
        out += c == u's' ? QChar(u' ') : c == u'n' ? QChar(u'\n') : c == u't' ? QChar(u'\t') : c == u'r' ? QChar(u'\r') : c;
    }
    return out;
}

// Where the first word of an Exec value ends (quotes and backslashes as Exec reads them).
qsizetype firstWordEnd(const QString& exec)
{
    qsizetype i = 0;
    while (i < exec.size() && (exec[i] == u' ' || exec[i] == u'\t'))
        ++i;
    QChar quote;
    for (; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else if (quote == u'"' && c == u'\\')
                ++i;
        } else if (c == u' ' || c == u'\t') {
            break;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'\\') {
            ++i;
        }
    }
    return std::min(i, exec.size());
}

bool samePath(const QString& a, const QString& b)
{
    return !a.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

QString DesktopEntryWriter::programProblem(const QString& program)
{
    if (!QDir::isAbsolutePath(program))
        return QStringLiteral("the program path is not absolute: %1").arg(program);
    if (program.contains(u'%'))
        return QStringLiteral("a desktop entry cannot start a program whose path holds \"%\": %1").arg(program);
    if (hasControlCharacter(program))
        return QStringLiteral("a desktop entry cannot start a program whose path holds control characters");
    return {};
}

Result<QByteArray> DesktopEntryWriter::text(const DesktopEntryContent& c)
{
    if (const QString problem = programProblem(c.program); !problem.isEmpty())
        return Result<QByteArray>::failure(problem);
    // A line break would end the value and let the text add keys of its own.
    bool unusable
        = hasLineBreak(c.name) || hasLineBreak(c.comment) || hasLineBreak(c.icon) || hasLineBreak(c.startupWMClass);
    for (const QString& a : c.arguments)
        unusable = unusable || hasLineBreak(a);
    for (const QString& k : c.categories)
        unusable = unusable || hasControlCharacter(k) || k.contains(u';');
    for (const auto& [key, value] : c.extraKeys)
        unusable = unusable || hasControlCharacter(key) || key.contains(u'=') || hasLineBreak(value);
    if (unusable)
        return Result<QByteArray>::failure(QStringLiteral("a desktop entry value holds a line break"));

    QStringList exec{DesktopEntryText::quoteExecArgument(c.program)};
    for (const QString& a : c.arguments)
        exec << DesktopEntryText::quoteExecArgument(a);

    QString out = QStringLiteral("[Desktop Entry]\nType=Application\n");
    const auto line = [&out](const char* key, const QString& value) {
        out += QLatin1String(key) + u'=' + DesktopEntryText::escapeValue(value) + u'\n';
    };
    line("Name", c.name.isEmpty() ? c.program.section(u'/', -1) : c.name);
    if (!c.comment.isEmpty())
        line("Comment", c.comment);
    line("Exec", exec.join(u' '));
    if (c.tryExec)
        line("TryExec", c.program);
    if (!c.icon.isEmpty())
        line("Icon", c.icon);
    if (!c.categories.isEmpty())
        line("Categories", c.categories.join(u';') + u';');
    if (!c.startupWMClass.isEmpty())
        line("StartupWMClass", c.startupWMClass);
    if (c.startupNotify)
        out += *c.startupNotify ? QStringLiteral("StartupNotify=true\n") : QStringLiteral("StartupNotify=false\n");
    if (c.noDisplay)
        out += QStringLiteral("NoDisplay=true\n");
    for (const auto& [key, value] : c.extraKeys)
        out += key + u'=' + DesktopEntryText::escapeValue(value) + u'\n';
    return out.toUtf8();
}

Status DesktopEntryWriter::write(const QString& path, const DesktopEntryContent& content)
{
    const Result<QByteArray> bytes = text(content);
    if (!bytes)
        return Status::failure(bytes.error());
    return FileManager::writeDataAtomically(path, bytes.value(), 0644);
}

Result<bool> DesktopEntryWriter::repoint(const QString& path, const QString& from, const QString& to)
{
    if (const QString problem = programProblem(to); !problem.isEmpty())
        return Result<bool>::failure(problem);
    if (!QFileInfo::exists(path))
        return Result<bool>(false);
    const Result<QByteArray> data = FileManager::readData(path);
    if (!data)
        return Result<bool>::failure(data.error());
    QStringList lines = QString::fromUtf8(data.value()).split(u'\n');
    bool changed = false;
    for (QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = unescapeValue(line.mid(eq + 1).trimmed());
        if (key == QLatin1String("TryExec") && samePath(value, from)) {
            line = QStringLiteral("TryExec=") + DesktopEntryText::escapeValue(to);
            changed = true;
        } else if (key == QLatin1String("Exec")) {
            const QStringList words = DesktopEntryText::execArguments(value);
            if (words.isEmpty() || !samePath(words.first(), from))
                continue;
            const QString exec = DesktopEntryText::quoteExecArgument(to) + value.mid(firstWordEnd(value));
            line = QStringLiteral("Exec=") + DesktopEntryText::escapeValue(exec);
            changed = true;
        }
    }
    if (!changed)
        return Result<bool>(false);
    const Status written = FileManager::writeDataAtomically(path, lines.join(u'\n').toUtf8(), 0644);
    if (!written)
        return Result<bool>::failure(written.error());
    return Result<bool>(true);
}

} // namespace platform
