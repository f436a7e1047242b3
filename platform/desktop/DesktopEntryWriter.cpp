#include "platform/desktop/DesktopEntryWriter.h"

#include "platform/core/FileManager.h"
#include "platform/desktop/DesktopEntryText.h"

#include <QDir>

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

} // namespace platform
