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

    // pkexec (one password prompt) through the installed task script's handler, which runs
    // `pkexec /bin/bash -c`: pkexec's own prompt, naming /bin/bash. Virelle installs no polkit
    // action and no root helper of its own.
    static std::shared_ptr<RootLoopLauncher> pkexec();
    // bash as the current user, without elevation: the same protocol, for tests.
    static std::shared_ptr<RootLoopLauncher> plainBash();
};

} // namespace memory
