/*
 * Gives the shell's counters and switches named accessors over user defaults. Each accessor pairs
 * a fixed key with its default and goes through a small set of typed helpers, which treat an
 * absent value as the default and synchronize the store after each write.
 */
#include "preferences/state/ShellDefaults.h"

#include "platform/core/NumberBridge.h"
#include "platform/core/UserDefaults.h"

#include <limits>

namespace preferences {

namespace {
// These strings identify values already stored, so changing one makes the old value unreachable
// and its setting falls back to the default.
const QString kCleanedSize = QStringLiteral("KEY_cleanedSize");
const QString kShowAutostartPopup = QStringLiteral("KEY_showAutostartPopupAfterClean");
const QString kMemoryUsageSectionExpanded = QStringLiteral("KEY_memoryUsageSectionExpanded");
const QString kDiskUsageSectionExpanded = QStringLiteral("KEY_diskUsageSectionExpanded");
const QString kNeedShowNewsAutomatically = QStringLiteral("KEY_NeedShowNewsAutomatically");
} // namespace

// The store is held by plain pointer and not owned, so one passed in must outlive this object;
// null selects the standard store.
ShellDefaults::ShellDefaults(platform::UserDefaults* defaults)
    : m_defaults(defaults ? defaults : &platform::UserDefaults::standard())
{
}

quint64 ShellDefaults::cleanedSize() const
{
    return getUnsignedLongLongValueForKey(kCleanedSize, 0);
}

void ShellDefaults::setCleanedSize(quint64 bytes)
{
    // Replaces the stored total; a caller that wants a running sum has to add to cleanedSize()
    // itself.
    saveUnsignedLongLongValue(bytes, kCleanedSize);
}

bool ShellDefaults::showAutostartPopupAfterPurge() const
{
    return getBoolValueForKey(kShowAutostartPopup, true);
}

void ShellDefaults::setShowAutostartPopupAfterPurge(bool on)
{
    saveBoolValue(on, kShowAutostartPopup);
}

bool ShellDefaults::isMemoryUsageSectionExpanded() const
{
    return getBoolValueForKey(kMemoryUsageSectionExpanded, true);
}

void ShellDefaults::setIsMemoryUsageSectionExpanded(bool on)
{
    saveBoolValue(on, kMemoryUsageSectionExpanded);
}

bool ShellDefaults::isDiskUsageSectionExpanded() const
{
    return getBoolValueForKey(kDiskUsageSectionExpanded, true);
}

void ShellDefaults::setIsDiskUsageSectionExpanded(bool on)
{
    saveBoolValue(on, kDiskUsageSectionExpanded);
}

bool ShellDefaults::isNeedShowNewsAutomatically() const
{
    return getBoolValueForKey(kNeedShowNewsAutomatically, true);
}

void ShellDefaults::setIsNeedShowNewsAutomatically(bool on)
{
    saveBoolValue(on, kNeedShowNewsAutomatically);
}

quint64 ShellDefaults::getUnsignedLongLongValueForKey(const QString& key, quint64 defaultValue) const
{
    const QVariant stored = m_defaults->object(key);
    if (!stored.isValid())
        return defaultValue;
    // The exact reading is tried first because the fallback passes through a signed type.
    if (const auto exact = platform::NumberBridge::exactUnsigned(stored))
        return *exact;
    const qint64 converted = platform::NumberBridge::lenientInteger(stored);
    // Negative results become 0; casting -1 directly would give 18446744073709551615.
    return converted > 0 ? quint64(converted) : 0;
}

void ShellDefaults::saveUnsignedLongLongValue(quint64 value, const QString& key)
{
    // Stored integers are 64-bit signed; larger counts are kept at the largest one.
    const quint64 kept = std::min<quint64>(value, quint64(std::numeric_limits<qint64>::max()));
    // The cap above keeps this cast from turning negative: a value of 2^63 is stored as
    // 9223372036854775807.
    m_defaults->setObject(QVariant(qlonglong(kept)), key);
    m_defaults->synchronize();
}

bool ShellDefaults::getBoolValueForKey(const QString& key, bool defaultValue) const
{
    const QVariant stored = m_defaults->object(key);
    // Tests for absence, not for false, so a switch the user turned off stays off even when its
    // default is true.
    if (!stored.isValid())
        return defaultValue;
    return platform::NumberBridge::lenientBool(stored);
}

void ShellDefaults::saveBoolValue(bool value, const QString& key)
{
    m_defaults->setObject(QVariant(value), key);
    m_defaults->synchronize();
}

QVariant ShellDefaults::getArrayValueForKey(const QString& key, const QVariant& defaultValue) const
{
    const QVariant stored = m_defaults->object(key);
    // A stored value is returned as it is, with no check that it is a list, so the caller has to
    // test its type.
    return stored.isValid() ? stored : defaultValue;
}

void ShellDefaults::saveArrayValue(const QVariant& value, const QString& key)
{
    m_defaults->setObject(value, key);
    m_defaults->synchronize();
}

} // namespace preferences
