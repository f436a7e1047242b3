#pragma once

#include "foundation/threads/Atomic.h"
#include "foundation/threads/ZTCalculationCacher.h"

#include <QString>

#include <functional>
#include <memory>

namespace foundation {

class LimitedTimePerformer;

// The name a file browser shows for a path, cached for the life of the process. Each lookup gets
// at most 1 ms; a slower one answers the plain last path component, and that answer is kept
// too. With useSimplified set, the last path component comes back without lookup or cache.
// On Linux the display name is the file name, or the localized Name of a .desktop entry.
class DisplayNameCacher {
public:
    using Lookup = std::function<std::optional<QString>(const QString& path)>;

    static DisplayNameCacher& shared();

    // A cache over another lookup (tests).
    explicit DisplayNameCacher(Lookup lookup);

    bool useSimplified() const { return m_useSimplified.load(); }
    void setUseSimplified(bool on) { m_useSimplified.store(on); }

    QString displayName(const QString& path);

    // The lookup the shared cache uses.
    static std::optional<QString> fileSystemDisplayName(const QString& path);
    // The performer shared by every lookup.
    static LimitedTimePerformer& performer();

private:
    std::shared_ptr<ZTCalculationCacher<QString, QString>> m_cache;
    Atomic<bool> m_useSimplified{false};
};

} // namespace foundation
