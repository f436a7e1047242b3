#pragma once

#include "platform/core/ObserverToken.h"
#include "platform/core/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace platform::dispatch {
class Queue;
}

namespace platform {

// The user-defaults store: an in-memory dictionary over one plist file, with registered defaults
// beneath it. Thread-safe. Setters change memory at once and schedule a write on the save queue
// (the main queue for the shared instances); synchronize() writes now.
//
// Changes: every change posts kDidChangeNotification (object = this store) on the default
// NotificationCenter and calls the key's observers, on the changing thread, after the store's
// lock is released.
//
// A file that cannot be parsed, is not a plain file or is too large is renamed aside to "<file>.damaged-<UTC timestamp>", a warning is
// logged and loadError() says so; the store then starts empty and never overwrites the old file.
// A file that is a link to a plain file stays a link: saves replace the file it names.
class UserDefaults {
public:
    static constexpr const char* kDidChangeNotification = "NSUserDefaultsDidChangeNotification";
    // A settings file is small; one larger than this, or anything but a plain file (or a link to
    // one) in its place, counts as damaged.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    using KeyObserver = std::function<void(const QString& key, const QVariant& newValue)>;

    // The store of the main bundle: $XDG_CONFIG_HOME/<bundle-id>/<bundle-id>.plist.
    static UserDefaults& standard();
    // A named store: $XDG_CONFIG_HOME/<suite>/<suite>.plist, one instance per name for the process.
    // Returns null for a name that cannot be a file name (empty, ".", "..", contains '/').
    static std::shared_ptr<UserDefaults> suite(const QString& suiteName);

    // A store over any file; saveQueue null = no automatic writes (only synchronize()).
    explicit UserDefaults(QString filePath, dispatch::Queue* saveQueue = nullptr);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    QString filePath() const;

    // The stored object, else the registered default, else an invalid QVariant.
    QVariant object(const QString& key) const;
    bool contains(const QString& key) const; // stored or registered

    // Lenient typed reads: absent or unconvertible gives false / 0 / 0.0.
    bool boolForKey(const QString& key) const;
    qint64 integerForKey(const QString& key) const;
    double doubleForKey(const QString& key) const;
    // Text (or a number's text form); absent gives a null QString.
    QString stringForKey(const QString& key) const;
    QByteArray dataForKey(const QString& key) const;
    QVariantList arrayForKey(const QString& key) const;
    QVariantMap dictionaryForKey(const QString& key) const;
    std::optional<QDateTime> dateForKey(const QString& key) const;

    // Exact typed reads ("the stored object if it is a T", see NumberBridge).
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integerValue(const QString& key) const;
    std::optional<quint64> unsignedValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;

    // An invalid QVariant removes the key. Values that a plist cannot hold are refused (logged).
    bool setObject(const QVariant& value, const QString& key);
    void setBool(bool value, const QString& key);
    void setInteger(qint64 value, const QString& key);
    void setDouble(double value, const QString& key);
    void setString(const QString& value, const QString& key);
    void removeObject(const QString& key);
    // Removes every stored key (registered defaults stay).
    void removeAllObjects();
    // Removes every stored key of the named store (the main bundle's identifier names the
    // standard one, any other name a suite) and writes the emptied file now. False for a name
    // that cannot be a store or when the write failed.
    static bool removePersistentDomainForName(const QString& domainName);

    void registerDefaults(const QVariantMap& defaults);
    QVariantMap registeredDefaults() const;
    // Stored values over registered defaults.
    QVariantMap dictionaryRepresentation() const;
    // Stored keys only.
    QStringList storedKeys() const;

    // Merges changes made by other processes since the last read, then writes pending changes
    // (temp file + fsync + rename). Returns whether the file now on disk holds our values.
    bool synchronize();
    // The last write's error, empty when it succeeded.
    QString lastSaveError() const;
    // Why the file could not be read when loaded (damaged, unreadable), empty when it was fine.
    QString loadError() const;
    // Where a damaged file was moved, empty when none was.
    QString damagedFilePath() const;

    // Calls `observer` after each change of `key` (an empty key: every key).
    ObserverToken addObserver(const QString& key, KeyObserver observer);
    void removeObserver(const ObserverToken& token);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
