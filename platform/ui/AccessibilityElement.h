#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

#include "platform/ui/AccessibilityRole.h"
#include "platform/ui/Geometry.h"

namespace ui {

// The accessibility side of a view or of an element without a view of its own. Each getter is
// virtual and answers the value set through its setter; subclasses override what they compute.
// Children are not owned: an element that goes away drops out of every children list.
// Views are bridged to Qt's accessibility (and so AT-SPI) by Accessibility.
class AccessibilityElement {
public:
    AccessibilityElement();
    virtual ~AccessibilityElement();
    AccessibilityElement(const AccessibilityElement&) = delete;
    AccessibilityElement& operator=(const AccessibilityElement&) = delete;

    // An element the screen reader stops on; others pass it their children.
    virtual bool isAccessibilityElement() const { return isElement_.value_or(false); }
    void setAccessibilityElement(bool element) { isElement_ = element; }
    virtual AccessibilityRole accessibilityRole() const { return role_; }
    void setAccessibilityRole(AccessibilityRole role) { role_ = role; }
    virtual AccessibilitySubrole accessibilitySubrole() const { return subrole_; }
    void setAccessibilitySubrole(AccessibilitySubrole subrole) { subrole_ = subrole; }
    virtual QString accessibilityLabel() const { return label_; }
    void setAccessibilityLabel(const QString& label) { label_ = label; }
    virtual QString accessibilityIdentifier() const { return identifier_; }
    void setAccessibilityIdentifier(const QString& identifier) { identifier_ = identifier; }
    virtual QString accessibilityHelp() const { return help_; }
    void setAccessibilityHelp(const QString& help) { help_ = help; }
    // Bool (on/off, selected), number or text.
    virtual QVariant accessibilityValue() const { return value_; }
    void setAccessibilityValue(const QVariant& value) { value_ = value; }
    virtual bool isAccessibilityEnabled() const { return enabled_; }
    void setAccessibilityEnabled(bool enabled) { enabled_ = enabled; }
    // none: not expandable.
    virtual std::optional<bool> accessibilityExpanded() const { return expanded_; }
    void setAccessibilityExpanded(std::optional<bool> expanded) { expanded_ = expanded; }
    virtual bool isAccessibilityFocused() const { return focused_; }
    // Setting true moves the screen reader there (and posts the focus notice).
    virtual void setAccessibilityFocused(bool focused);

    // A custom list of children; none means the natural children (a view's subviews).
    virtual std::optional<std::vector<AccessibilityElement*>> accessibilityChildren() const;
    void setAccessibilityChildren(std::optional<std::vector<AccessibilityElement*>> children);
    // None means the natural parent.
    virtual AccessibilityElement* accessibilityParent() const;
    void setAccessibilityParent(AccessibilityElement* parent) { parent_ = parent; }
    // In y-up screen coordinates.
    virtual Rect accessibilityFrame() const { return frame_.value_or(Rect()); }
    void setAccessibilityFrame(const Rect& frame) { frame_ = frame; }

    // The press action; true when it was handled.
    virtual bool accessibilityPerformPress() { return false; }
    // Whether a press action is offered (by default for button-like roles).
    virtual bool accessibilitySupportsPress() const;

    // Whether this object is still alive (for lists that hold elements they do not own).
    static bool isLive(const AccessibilityElement* element);

protected:
    // A view answers its own flag when none was set.
    std::optional<bool> explicitElementFlag() const { return isElement_; }
    const std::optional<Rect>& explicitFrame() const { return frame_; }
    const std::optional<std::vector<AccessibilityElement*>>& storedChildren() const { return children_; }

private:
    std::optional<bool> isElement_;
    AccessibilityRole role_ = AccessibilityRole::Unknown;
    AccessibilitySubrole subrole_ = AccessibilitySubrole::None;
    QString label_, identifier_, help_;
    QVariant value_;
    bool enabled_ = true;
    std::optional<bool> expanded_;
    bool focused_ = false;
    std::optional<std::vector<AccessibilityElement*>> children_;
    AccessibilityElement* parent_ = nullptr;
    std::optional<Rect> frame_;
};

} // namespace ui
