#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "app/panel/PanelBottomSection.h"
#include "diskusage/section/DiskUsageSectionVC.h"

class DiskAccessRestoreManager;

// The disk section in the panel's bottom slot. The panel places the slot's view; the section
// hangs from its top edge and its height follows the section's own, which the panel hears of
// through the height handler (during an animation too).
class DiskUsagePanelSection final : public QObject, public PanelBottomSection {
    Q_OBJECT
public:
    explicit DiskUsagePanelSection(std::unique_ptr<DiskUsageSectionVC> section);
    ~DiskUsagePanelSection() override;

    // The factory's section over the application's manager and launcher.
    static std::unique_ptr<DiskUsagePanelSection> createStandard();
    // Asked once as the panel makes its section: whether the disk or the home folder can be
    // read. Kept folder references grant nothing here (access is never raised), so this only
    // tells the log when the figures will leave the home folder out.
    static bool askStartUpAccess(const DiskAccessRestoreManager& access);

    ui::View* view() override { return m_host.data(); }
    double height() const override;
    void startScanOpenApp() override { m_section->startScanOpenApp(); }
    void rescan() override { m_section->rescan(); }

    // Called whenever the section's height changed; the panel relays itself out.
    void setHeightChangedHandler(std::function<void()> handler) { m_heightChanged = std::move(handler); }
    DiskUsageSectionVC& section() { return *m_section; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkHeight();

    std::unique_ptr<DiskUsageSectionVC> m_section;
    QPointer<ui::View> m_host;
    std::function<void()> m_heightChanged;
    double m_lastHeight = 0;
};
