#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {
class UserDefaults;
}

// Offers once to copy the bundle into the user's Applications folder (~/Applications), as the
// user. An item already there is replaced only when it is the same application (same bundle
// identifier): a copy of it that runs is asked to quit and the old item goes to the Trash.
// The running copy stays where it is; the caller launches the new one. The user's menu entry
// that started this copy then starts the new one.
class MoveToApplicationsOffer {
public:
    static constexpr const char* kSuppressKey = "suppressAlertMovePellmarToApplications";

    struct Question {
        QString message;
        QString informative;
        QStringList buttons; // the first one moves
        bool showsSuppression = false;
    };
    struct Answer {
        int response = 0; // 1000 + index of the pressed button
        bool suppress = false;
    };

    struct Services {
        QString bundlePath; // the main bundle's
        QString appName;
        // Folders where an application counts as installed (the user's, the local and system ones).
        QStringList applicationFolders;
        // Where the copy goes; none when it cannot be made.
        std::function<std::optional<QString>()> userApplicationsFolder;
        platform::UserDefaults* store = nullptr;
        std::function<Answer(const Question&)> ask; // a modal alert
        std::function<void(const QString& message, const QString& informative)> tell; // a modal alert
        std::function<QString(const QString& bundlePath)> bundleIdentifierAt;
        std::function<void(const QString& bundlePath)> terminateAppAt;
        std::function<bool(const QString& path, QString* error)> trash;
        std::function<bool(const QString& from, const QString& to, QString* error)> copy;
        // Once the copy stands: the user's menu entry that started this bundle starts the copy.
        std::function<void(const QString& fromBundle, const QString& toBundle)> repointEntries;
    };
    static Services systemServices();

    explicit MoveToApplicationsOffer(Services services);

    // The new copy's path when one now stands in the Applications folder; none otherwise.
    std::optional<QString> copyAppToApplications();
    bool isInApplicationsFolder() const;

    // The folder of a bundle that an install put into a prefix (<prefix>/lib/virelle, with
    // <prefix>/bin/virelle leading to its program): installed, wherever the prefix is. None for
    // any other bundle.
    static std::optional<QString> installedPrefixFolder(const QString& bundlePath);
    // Asks every process of this user whose program lies inside the bundle to quit; waits a
    // little for them.
    static void terminateAppByPathIfRunning(const QString& bundlePath);
    // The application entry of `bundleIdentifier` in the user's data folder, where it starts
    // `fromBundle`'s program, starts `toBundle`'s instead.
    static void repointUserEntry(const QString& bundleIdentifier, const QString& fromBundle, const QString& toBundle);

private:
    Services m_services;
};
