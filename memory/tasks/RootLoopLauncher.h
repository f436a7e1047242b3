#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace memory {

// How the root shell loop is started. The loop's text never goes into a file: it is on the
// command line, or written to the loop's input before the key.
class RootLoopLauncher {
public:
    struct Launch {
        QStringList argv; // argv[0] absolute
        QByteArray inputPrefix; // written to standard input before the key line
    };
    virtual ~RootLoopLauncher() = default;
    // None when the loop cannot be started (the task script is not installed).
    virtual std::optional<Launch> launch(const QString& loopText, const QString& folder) = 0;

    // pkexec (one password prompt): with the launcher of Virelle's polkit action when it is
    // installed root-owned at `actionLauncher`, so the prompt names Virelle; otherwise through
    // the installed task script's handler, with pkexec's generic prompt.
    static std::shared_ptr<RootLoopLauncher> pkexec(const QString& actionLauncher = installedActionLauncher());
    // Beside an installed bundle (<prefix>/libexec/<vendor>/root-loop) when there, else where
    // install-polkit-action.sh puts it.
    static QString installedActionLauncher();
    // bash as the current user, without elevation: the same protocol, for tests.
    static std::shared_ptr<RootLoopLauncher> plainBash();
};

} // namespace memory
