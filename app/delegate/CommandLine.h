#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the program's arguments ask for, read before any window system is touched, so that
// "--version" and "--help" answer without a display. Qt's own options (-platform, -display,
// -session, …) and plain words (the relaunch request) are left to the application.
class CommandLine {
public:
    enum class Action { Run, Version, Help, Usage };

    struct Reading {
        Action action = Action::Run;
        QString offending; // the option that was not understood (Usage)
        QString platform; // Qt's -platform, when given
        QString display; // Qt's -display, when given
    };

    static Reading read(const QStringList& arguments);
    static QString versionText(const QString& version);
    static QString helpText(const QString& program);
    static QString usageText(const QString& program, const QString& offending);
    // Whether Qt's platform (first of "a;b", without ":options") is X11 and has no display to
    // connect to: Qt's X11 plugin would abort, so the program says so and ends instead.
    static bool lacksDisplay(const QString& platform, const QString& display);
    // Whether Qt's platform (as above) is X11.
    static bool usesX11(const QString& platform);
    // The platform the program runs on when asked for `requested` (the -platform option or
    // QT_QPA_PLATFORM): X11 when nothing or any Wayland plugin is asked for, since the panel is
    // placed next to the tray icon and Wayland does not allow that; the headless plugins stay.
    static QString platformToUse(const QString& requested);
    static QString noDisplayText();
    static QString unreachableDisplayText(const QString& display);
};

} // namespace app
