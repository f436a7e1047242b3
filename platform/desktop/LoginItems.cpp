#include "platform/desktop/LoginItems.h"

#include "platform/core/FileManager.h"
#include "platform/desktop/DesktopEntryText.h"
#include "platform/desktop/DesktopEntryWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#undef signals
#include <glib.h>

Q_LOGGING_CATEGORY(lcLoginItems, "virelle.loginitems")

namespace platform {

namespace {

bool validIdentifier(const QString& id)
{
    if (id.isEmpty() || id.startsWith(QLatin1Char('.')))
        return false;
    for (QChar c : id)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_')))
            return false;
    return true;
}

} // namespace

LoginItems::LoginItems(QString autostartFolder)
    : m_folder(autostartFolder.isEmpty() ? defaultAutostartFolder() : std::move(autostartFolder))
{
}

QString LoginItems::defaultAutostartFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QLatin1String("/.config");
    return config + QLatin1String("/autostart");
}

QString LoginItems::entryPath(const QString& identifier) const
{
    return m_folder + QLatin1Char('/') + identifier + QLatin1String(".desktop");
}

QString LoginItems::execLine(const QString& program, const QStringList& arguments)
{
    QStringList words{DesktopEntryText::quoteExecArgument(program)};
    for (const QString& a : arguments)
        words << DesktopEntryText::quoteExecArgument(a);
    return DesktopEntryText::escapeValue(words.join(QLatin1Char(' ')));
}

bool LoginItems::setEnabled(
    const QString& identifier, bool enabled, const QString& program, const QStringList& arguments, const QString& name)
{
    return setEnabled(LoginItem{identifier, name, program, arguments, {}, {}}, enabled);
}

bool LoginItems::setEnabled(const LoginItem& item, bool enabled)
{
    if (!validIdentifier(item.identifier)) {
        qCWarning(lcLoginItems) << "unusable login item identifier" << item.identifier;
        return false;
    }
    const QString path = entryPath(item.identifier);
    if (!enabled) {
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return true;
        return QFile::remove(path);
    }
    DesktopEntryContent content;
    content.name = item.name;
    content.program = item.program;
    content.arguments = item.arguments;
    content.tryExec = true;
    content.icon = item.icon;
    content.comment = item.comment;
    content.extraKeys = {{QStringLiteral("X-GNOME-Autostart-enabled"), QStringLiteral("true")}};
    // The writer refuses a program GIO could not start and text that would add keys of its own.
    const Result<QByteArray> text = DesktopEntryWriter::text(content);
    if (!text) {
        qCWarning(lcLoginItems) << "login item" << item.identifier << "not written:" << text.error();
        return false;
    }
    if (!QDir().mkpath(m_folder))
        return false;
    if (const Status status = FileManager::writeDataAtomically(path, text.value(), 0644); !status) {
        qCWarning(lcLoginItems) << "could not write" << path << status.error();
        return false;
    }
    return true;
}

bool LoginItems::isEnabled(const QString& identifier) const
{
    if (!validIdentifier(identifier))
        return false;
    GKeyFile* file = g_key_file_new();
    bool enabled = false;
    if (g_key_file_load_from_file(
            file, QFile::encodeName(entryPath(identifier)).constData(), G_KEY_FILE_NONE, nullptr)) {
        const char* group = "Desktop Entry";
        enabled = g_key_file_has_group(file, group);
        GError* error = nullptr;
        if (enabled && g_key_file_get_boolean(file, group, "Hidden", &error))
            enabled = false;
        g_clear_error(&error);
        if (enabled && g_key_file_has_key(file, group, "X-GNOME-Autostart-enabled", nullptr)
            && !g_key_file_get_boolean(file, group, "X-GNOME-Autostart-enabled", &error) && !error)
            enabled = false;
        g_clear_error(&error);
    }
    g_key_file_free(file);
    return enabled;
}

} // namespace platform
