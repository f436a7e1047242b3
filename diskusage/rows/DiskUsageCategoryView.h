#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "controls/views/ZTEventAnnouncerView.h"
#include "diskusage/rows/DiskUsageCategoryStateListener.h"
#include "diskusage/rows/DiskUsageCategoryViewKeyWindowListener.h"
#include "foundation/listeners/WeakDelegates.h"
#include "foundation/text/AttributedStringGenerator.h"

namespace diskusage {

// The root view of a category row: it works out the row's look (open, pressed, hovered or
// normal, in that order) and paints its fill and border for it.
class DiskUsageCategoryView : public controls::ZTEventAnnouncerView {
    Q_OBJECT
public:
    enum class ViewState { normal = 0, clicked = 1, hovered = 2, opened = 3 };

    // The looks of one state.
    struct UIConfigurator {
        std::optional<ui::Color> backgroundColor;
        double borderWidth = 0;
        std::optional<ui::Color> borderColor;
        std::shared_ptr<const foundation::AttributedStringGenerator> nameLabelStyle;
        std::shared_ptr<const foundation::AttributedStringGenerator> sizeLabelStyle;
    };

    explicit DiskUsageCategoryView(const ui::Rect& frame = ui::Rect());

    void awakeFromNib();

    foundation::WeakDelegates<DiskUsageCategoryViewKeyWindowListener>& keyWindowListeners()
    {
        return m_keyWindowListeners;
    }
    foundation::WeakDelegates<DiskUsageCategoryStateListener>& stateListeners() { return m_stateListeners; }
    ViewState state() const { return m_state; }
    bool isOpenSectionCategory() const { return m_isOpenSectionCategory; }
    void setIsOpenSectionCategory(bool open) { m_isOpenSectionCategory = open; }

    const std::optional<UIConfigurator>& normalStateConfigurator() const { return m_normal; }
    void setNormalStateConfigurator(std::optional<UIConfigurator> c) { m_normal = std::move(c); }
    const std::optional<UIConfigurator>& hoverStateConfigurator() const { return m_hover; }
    void setHoverStateConfigurator(std::optional<UIConfigurator> c) { m_hover = std::move(c); }
    const std::optional<UIConfigurator>& clickStateConfigurator() const { return m_click; }
    void setClickStateConfigurator(std::optional<UIConfigurator> c) { m_click = std::move(c); }
    const std::optional<UIConfigurator>& openStateConfigurator() const { return m_open; }
    void setOpenStateConfigurator(std::optional<UIConfigurator> c) { m_open = std::move(c); }
    // The looks of the state last computed.
    const std::optional<UIConfigurator>& configuratorForState(ViewState state) const;

    void updateState();

    // Runs for a press on the row's head that one of its texts or its marker passed on (the
    // background answers its own presses), so a click on the name opens the row too.
    void setHeadPressAction(std::function<void()> action, double headHeight)
    {
        m_headPressAction = std::move(action);
        m_headHeight = headHeight;
    }
    void mouseDown(const ui::Event& event) override;

protected:
    void leaveEvent(QEvent* event) override;

private:
    class AnnouncerAnswer;

    foundation::WeakDelegates<DiskUsageCategoryViewKeyWindowListener> m_keyWindowListeners;
    foundation::WeakDelegates<DiskUsageCategoryStateListener> m_stateListeners;
    ViewState m_state = ViewState::normal;
    bool m_isOpenSectionCategory = false;
    std::optional<UIConfigurator> m_normal;
    std::optional<UIConfigurator> m_hover;
    std::optional<UIConfigurator> m_click;
    std::optional<UIConfigurator> m_open;
    std::shared_ptr<AnnouncerAnswer> m_answer;
    std::function<void()> m_headPressAction;
    double m_headHeight = 0;
};

} // namespace diskusage
