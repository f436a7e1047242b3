/*
 * Reads the program's arguments in one pass from left to right, settles which Qt platform to run
 * on and builds the texts for the terminal. The platform and display found by the pass are plain
 * strings, which the platform checks take as arguments. Nothing here opens a display or keeps
 * state between calls.
 */
#include "app/delegate/CommandLine.h"

#include <QFileInfo>

namespace app {

namespace {

// Qt's own options, which session managers and users pass through any Qt program.
const QStringList& qtOptionsWithValue()
{
    // Names stand without dashes, since read() strips one or two before looking them up. Each of
    // these takes a value, either after "=" or as the next argument.
    static const QStringList names = {QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"), QStringLiteral("display"),
        QStringLiteral("session"), QStringLiteral("name"), QStringLiteral("style"), QStringLiteral("stylesheet"),
        QStringLiteral("geometry"), QStringLiteral("title")};
    return names;
}

const QStringList& qtFlags()
{
    static const QStringList names
        = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"), QStringLiteral("dograb"),
            QStringLiteral("sync"), QStringLiteral("qwindowalwaysontop")};
    return names;
}

} // namespace

CommandLine::Reading CommandLine::read(const QStringList& arguments)
{
    Reading reading;
    // Index 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // After --webEngineArgs come the web engine's own options (--no-sandbox, say).
        if (arg == QLatin1String("--") || arg == QLatin1String("--webEngineArgs"))
            break;
        // The first decisive argument wins: "--version -foo" gives Version, but "-foo --version"
        // gives Usage for "-foo".
        if (arg == QLatin1String("--version"))
            return {Action::Version, {}, {}, {}};
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return {Action::Help, {}, {}, {}};
        if (!arg.startsWith(u'-') || arg == QLatin1String("-"))
            continue;
        // "--platform=xcb" and "-platform=xcb" both come down to the name "platform".
        QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        const bool inlineValue = name.contains(u'=');
        name = name.section(u'=', 0, 0);
        if (qtOptionsWithValue().contains(name)) {
            // Stepping over the value keeps it from being read as an option: in "-title --help"
            // the second word is the title, not a request for help.
            if (!inlineValue)
                ++i;
            // The option came last with no value after it, so the option itself is reported.
            if (i >= arguments.size())
                return {Action::Usage, arg, {}, {}};
            // Only the first "=" separates, so "-title=a=b" yields "a=b".
            const QString value = inlineValue ? arg.section(u'=', 1) : arguments[i];
            if (name == QLatin1String("platform"))
                reading.platform = value;
            else if (name == QLatin1String("display"))
                reading.display = value;
            continue;
        }
        // A flag takes no value; "-sync=1" falls through to Usage.
        if (qtFlags().contains(name) && !inlineValue)
            continue;
        return {Action::Usage, arg, {}, {}};
    }
    return reading;
}

bool CommandLine::usesX11(const QString& platform)
{
    // For "xcb:opt;wayland" this compares "xcb" and is true; for "wayland;xcb" it is false, as
    // only the first entry counts.
    return platform.section(u';', 0, 0).section(u':', 0, 0).trimmed() == QLatin1String("xcb");
}

QString CommandLine::platformToUse(const QString& requested)
{
    // One Wayland entry anywhere replaces the whole list: "offscreen;wayland-egl" becomes "xcb". A
    // list without one, such as "offscreen", comes back unchanged.
    const QStringList entries = requested.split(u';', Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        if (entry.section(u':', 0, 0).trimmed().startsWith(QLatin1String("wayland")))
            return QStringLiteral("xcb");
    }
    return requested.trimmed().isEmpty() ? QStringLiteral("xcb") : requested;
}

bool CommandLine::lacksDisplay(const QString& platform, const QString& display)
{
    return usesX11(platform) && display.trimmed().isEmpty();
}

QString CommandLine::noDisplayText()
{
    return QStringLiteral("no X11 display: set DISPLAY (on Wayland, Virelle runs through XWayland)\n");
}

QString CommandLine::unreachableDisplayText(const QString& display)
{
    return QStringLiteral("cannot open X11 display %1: set DISPLAY (on Wayland, Virelle runs through XWayland)\n")
        .arg(display);
}

QString CommandLine::versionText(const QString& version)
{
    return QStringLiteral("Virelle %1\n").arg(version);
}

QString CommandLine::helpText(const QString& program)
{
    return QStringLiteral("Usage: %1 [--version] [--help]\n"
                          "\n"
                          "Shows memory use in the tray and frees RAM.\n"
                          "\n"
                          "  -h, --help  show this help and exit\n"
                          "  --version   show the version and exit\n"
                          "\n"
                          "Qt's own options (-platform, -display, -session, ...) are accepted, and\n"
                          "the web engine's after --webEngineArgs.\n")
        .arg(QFileInfo(program).fileName());
}

QString CommandLine::usageText(const QString& program, const QString& offending)
{
    const QString name = QFileInfo(program).fileName();
    // Both values go in with one arg() call, so a "%1" inside the offending option is printed as
    // typed and not filled in.
    return QStringLiteral("%1: unknown option: %2\nUsage: %1 [--version] [--help]\n").arg(name, offending);
}

} // namespace app
