#pragma once

#include "diskusage/section/DiskUsageSectionStateHandler.h"
#include "preferences/state/ShellDefaults.h"

// Keeps the disk section's expanded flag in the shell's stored state.
class DiskUsageSectionStateStore final : public DiskUsageSectionStateHandler {
public:
    // The store over the standard user defaults; never freed.
    static DiskUsageSectionStateStore& standard();

    bool isDiskUsageSectionExpanded() const override { return m_defaults.isDiskUsageSectionExpanded(); }
    void setIsDiskUsageSectionExpanded(bool expanded) override { m_defaults.setIsDiskUsageSectionExpanded(expanded); }

private:
    ShellDefaults m_defaults;
};
