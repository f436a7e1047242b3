#pragma once

#include <QString>

#include <optional>

namespace preferences {

// The system version check the shell asks. On Linux the version is the platform layer's feature
// level (ProcessInfo), not the kernel's or the distribution's. Read once per process.
class MacOSVersion {
public:
    static MacOSVersion& GetInstance();

    // `version` none = unknown: every comparison answers true.
    explicit MacOSVersion(std::optional<QString> version);

    const std::optional<QString>& version() const { return m_sMacOSVersion; }
    // True when the system is `version` or lower (orLower), or higher (orHigher), or equal
    // (neither); true when the system version is unknown, `version` is empty, or both flags are set.
    bool isMacOSHasVersion(const QString& version, bool orLower, bool orHigher) const;
    bool is_10_9_orHigher() const { return m_bIs_10_9_orHigher; }
    bool is_10_10_orHigher() const { return m_bIs_10_10_orHigher; }
    bool is_10_11_orHigher() const { return m_bIs_10_11_orHigher; }

    // Numeric comparison of dot-separated numbers: <0, 0 or >0.
    static int compareVersions(const QString& a, const QString& b);

private:
    std::optional<QString> m_sMacOSVersion;
    bool m_bIs_10_9_orHigher = false;
    bool m_bIs_10_10_orHigher = false;
    bool m_bIs_10_11_orHigher = false;
};

} // namespace preferences
