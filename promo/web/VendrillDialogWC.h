#pragma once

#include "platform/core/ObserverToken.h"
#include "promo/web/PromoWebWindowController.h"

namespace promo {

class VendrillDialogWCDelegate;

// The tools window: shows the tools catalogue page at its remembered place or beside the main
// window; at behaviour type 1 it takes the main window's level while it is key.
class VendrillDialogWC : public PromoWebWindowController {
    Q_OBJECT
public:
    static constexpr const char* kPositionKey = "vendrill_positionInfo";
    static QString HtmlChangedNotificationName() { return QStringLiteral("vendrill-html-changed-notification"); }
    static QString MajorVersionUpdatedNotificationName()
    {
        return QStringLiteral("vendrill-major-version-updated-notification");
    }

    explicit VendrillDialogWC(QObject* parent = nullptr);
    ~VendrillDialogWC() override;
    static VendrillDialogWC& sharedController();
    static void resetPositionToDefault();

    void pleaseShowWindow();
    void pleaseShowWindowAutomatically() { pleaseShowWindow(); }
    void updateContent();
    std::optional<HTMLDownloaderContentData> dowloaderContentData();

    VendrillDialogWCDelegate* delegate() const { return m_delegate; }
    void setDelegate(VendrillDialogWCDelegate* delegate) { m_delegate = delegate; } // not owned
    int behaviorType() const { return m_behaviorType; }
    void setBehaviorType(int type) { m_behaviorType = type; }
    bool ignoreUpdateOnWindowLoad() const { return m_ignoreUpdateOnWindowLoad; }
    void setIgnoreUpdateOnWindowLoad(bool ignore) { m_ignoreUpdateOnWindowLoad = ignore; }

    void windowDidBecomeKey(ui::Window& window) override;
    void windowDidResignKey(ui::Window& window) override;

protected:
    void windowDidLoad() override;
    void willClose() override;

private:
    VendrillDialogWCDelegate* m_delegate = nullptr;
    int m_behaviorType = 0;
    bool m_ignoreUpdateOnWindowLoad = false;
};

} // namespace promo
