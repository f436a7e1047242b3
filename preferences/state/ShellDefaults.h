#pragma once

#include <QString>
#include <QVariant>

namespace platform {
class UserDefaults;
}

namespace preferences {

// The shell's own stored state in the user defaults. Every write stores a number and
// synchronizes at once. A stored object of another type is read through its number conversion;
// a missing key gives the default.
class ShellDefaults {
public:
    // Null = the standard store; it must outlive this object.
    explicit ShellDefaults(platform::UserDefaults* defaults = nullptr);

    quint64 cleanedSize() const;
    void setCleanedSize(quint64 bytes);
    bool showAutostartPopupAfterPurge() const;
    void setShowAutostartPopupAfterPurge(bool on);
    bool isMemoryUsageSectionExpanded() const;
    void setIsMemoryUsageSectionExpanded(bool on);
    bool isDiskUsageSectionExpanded() const;
    void setIsDiskUsageSectionExpanded(bool on);
    bool isNeedShowNewsAutomatically() const;
    void setIsNeedShowNewsAutomatically(bool on);

    // A negative stored number reads as 0, never as a wrapped huge count.
    quint64 getUnsignedLongLongValueForKey(const QString& key, quint64 defaultValue) const;
    void saveUnsignedLongLongValue(quint64 value, const QString& key);
    bool getBoolValueForKey(const QString& key, bool defaultValue) const;
    void saveBoolValue(bool value, const QString& key);
    // The stored object unchanged, its type unchecked.
    QVariant getArrayValueForKey(const QString& key, const QVariant& defaultValue) const;
    void saveArrayValue(const QVariant& value, const QString& key);

    platform::UserDefaults& store() const { return *m_defaults; }

private:
    platform::UserDefaults* m_defaults;
};

} // namespace preferences
