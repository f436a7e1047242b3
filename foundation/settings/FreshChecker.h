#pragma once

#include <QString>

#include <memory>

namespace platform {
class UserDefaults;
}

namespace foundation {

// Remembers the last version of some downloaded content that was shown: a version is fresh until
// it, or a later one, has been marked.
class FreshChecker {
public:
    // `storage` null = the standard store; it must outlive the checker.
    FreshChecker(platform::UserDefaults* storage, QString key);

    // True when nothing (or no integer) is stored, or the stored version is below `version`.
    bool isVersionFresh(qint64 version) const;
    // Stores the version and flushes at once; false when the store could not be written.
    bool markVersionAsNotFresh(qint64 version);

private:
    platform::UserDefaults* m_storage;
    QString m_key;
};

} // namespace foundation
