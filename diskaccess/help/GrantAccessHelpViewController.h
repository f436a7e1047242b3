#pragma once

#include <QPointer>

#include <memory>

#include "diskaccess/help/GrantAccessHelpViewConfig.h"
#include "diskaccess/views/FlippedView.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/TextField.h"

#include "diskaccess/help/GASelectedTabView.h"
#include "diskaccess/help/ScaledSnapshotView.h"

namespace controls {
class ColoredView;
}

namespace diskaccess {

class GAHelpLayoutViewController;
class GAMagnifiedContainer;
class GASectionsTable;
class GAStepContent;

// The help pane: our own illustration of a folder's permissions (a places list, the tab strip of
// a properties window, its permissions panel and owner line), with magnified callouts for the
// steps or for the granted state. With useScale the whole pane shows scaled.
class GrantAccessHelpViewController {
public:
    GrantAccessHelpViewController();
    ~GrantAccessHelpViewController();
    GrantAccessHelpViewController(const GrantAccessHelpViewController&) = delete;
    GrantAccessHelpViewController& operator=(const GrantAccessHelpViewController&) = delete;

    // What hosts place: the pane itself, or its scaled picture once setup() asked for a scale.
    ui::View* view() const;
    // The pane at its design size.
    ui::View* paneView() const { return m_pane; }
    const GrantAccessHelpViewConfig& config() const { return m_config; }

    // Once per controller.
    void setup(const GrantAccessHelpViewConfig& config);

    GAHelpLayoutViewController& helpLayout() const { return *m_helpLayout; }
    GASectionsTable& sectionsTable() const { return *m_sectionsTable; }
    GAMagnifiedContainer& firstHelp() const { return *m_firstHelp; }
    GAMagnifiedContainer& secondHelp() const { return *m_secondHelp; }
    GAMagnifiedContainer& thirdHelp() const { return *m_thirdHelp; }
    GASelectedTabView* tabsBGView() const { return m_tabsBGView; }
    const QList<QPointer<ui::TextField>>& tabs() const { return m_tabs; }
    bool isLayoutAdded() const { return m_layoutAdded; }
    ScaledSnapshotView* scaledView() const { return m_scaled; }

    // The tab title for an index: 0 to 3 have titles, others are empty.
    static QString tabTitle(int index);
    static bool view(const ui::View* view, const ui::View* containsDescendant);

private:
    void buildPane();
    void setupStepsLayout();
    void setupGrantedLayout();
    void addLayoutView();

    QPointer<ui::View> m_pane;
    QPointer<controls::ColoredView> m_bgLightView;
    QPointer<controls::ColoredView> m_bgDarkView;
    QPointer<ui::View> m_leftContainerView;
    QPointer<controls::ColoredView> m_rightContainerView;
    QPointer<GASelectedTabView> m_tabsBGView;
    QList<QPointer<ui::TextField>> m_tabs;
    QPointer<ui::TextField> m_sectionDescriptionLabel;
    QPointer<ui::TextField> m_lockDescriptionLabel;
    QPointer<ui::ImageView> m_rightPanelListBgImageView;
    QPointer<ui::ImageView> m_lockImageView;
    std::unique_ptr<GAHelpLayoutViewController> m_helpLayout;
    std::unique_ptr<GASectionsTable> m_sectionsTable;
    std::unique_ptr<GAMagnifiedContainer> m_firstHelp;
    std::unique_ptr<GAMagnifiedContainer> m_secondHelp;
    std::unique_ptr<GAMagnifiedContainer> m_thirdHelp;
    GrantAccessHelpViewConfig m_config;
    bool m_layoutAdded = false;
    QPointer<ScaledSnapshotView> m_scaled;
};

} // namespace diskaccess
