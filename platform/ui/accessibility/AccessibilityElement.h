#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

#include "platform/ui/accessibility/AccessibilityRole.h"
#include "platform/ui/views/Geometry.h"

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
    virtual bool isAccessibilityElement() const { return m_isElement.value_or(false); }
    void setAccessibilityElement(bool element) { m_isElement = element; }
    virtual AccessibilityRole accessibilityRole() const { return m_role; }
    void setAccessibilityRole(AccessibilityRole role) { m_role = role; }
    virtual AccessibilitySubrole accessibilitySubrole() const { return m_subrole; }
    void setAccessibilitySubrole(AccessibilitySubrole subrole) { m_subrole = subrole; }
    virtual QString accessibilityLabel() const { return m_label; }
    void setAccessibilityLabel(const QString& label) { m_label = label; }
    virtual QString accessibilityIdentifier() const { return m_identifier; }
    void setAccessibilityIdentifier(const QString& identifier) { m_identifier = identifier; }
    virtual QString accessibilityHelp() const { return m_help; }
    void setAccessibilityHelp(const QString& help) { m_help = help; }
    // Bool (on/off, selected), number or text.
    virtual QVariant accessibilityValue() const { return m_value; }
    void setAccessibilityValue(const QVariant& value) { m_value = value; }
    // The value in the words the screen shows for it ("4 hours", "80%"); empty: the value itself.
    virtual QString accessibilityValueDescription() const { return m_valueDescription; }
    void setAccessibilityValueDescription(const QString& text) { m_valueDescription = text; }
    // The range of a numeric value (a slider's, a level's); invalid when it has none.
    virtual QVariant accessibilityMinValue() const { return m_minValue; }
    virtual QVariant accessibilityMaxValue() const { return m_maxValue; }
    void setAccessibilityValueRange(const QVariant& minValue, const QVariant& maxValue)
    {
        m_minValue = minValue;
        m_maxValue = maxValue;
    }
    // Sets the value as the user would (a screen reader moving a slider); false when it cannot.
    virtual bool accessibilitySetValue(const QVariant&) { return false; }
    virtual bool isAccessibilityEnabled() const { return m_enabled; }
    void setAccessibilityEnabled(bool enabled) { m_enabled = enabled; }
    // none: not expandable.
    virtual std::optional<bool> accessibilityExpanded() const { return m_expanded; }
    void setAccessibilityExpanded(std::optional<bool> expanded) { m_expanded = expanded; }
    virtual bool isAccessibilityFocused() const { return m_focused; }
    // Setting true moves the screen reader there (and posts the focus notice).
    virtual void setAccessibilityFocused(bool focused);

    // A custom list of children; none means the natural children (a view's subviews).
    virtual std::optional<std::vector<AccessibilityElement*>> accessibilityChildren() const;
    void setAccessibilityChildren(std::optional<std::vector<AccessibilityElement*>> children);
    // None means the natural parent.
    virtual AccessibilityElement* accessibilityParent() const;
    void setAccessibilityParent(AccessibilityElement* parent) { m_parent = parent; }
    // In y-up screen coordinates.
    virtual Rect accessibilityFrame() const { return m_frame.value_or(Rect()); }
    void setAccessibilityFrame(const Rect& frame) { m_frame = frame; }

    // The press action; true when it was handled.
    virtual bool accessibilityPerformPress() { return false; }
    // Whether a press action is offered (by default for button-like roles).
    virtual bool accessibilitySupportsPress() const;

    // Whether this object is still alive (for lists that hold elements they do not own).
    static bool isLive(const AccessibilityElement* element);

protected:
    // A view answers its own flag when none was set.
    std::optional<bool> explicitElementFlag() const { return m_isElement; }
    const std::optional<Rect>& explicitFrame() const { return m_frame; }
    const std::optional<std::vector<AccessibilityElement*>>& storedChildren() const { return m_children; }

private:
    std::optional<bool> m_isElement;
    AccessibilityRole m_role = AccessibilityRole::Unknown;
    AccessibilitySubrole m_subrole = AccessibilitySubrole::None;
    QString m_label, m_identifier, m_help;
    QVariant m_value;
    QString m_valueDescription;
    QVariant m_minValue, m_maxValue;
    bool m_enabled = true;
    std::optional<bool> m_expanded;
    bool m_focused = false;
    std::optional<std::vector<AccessibilityElement*>> m_children;
    AccessibilityElement* m_parent = nullptr;
    std::optional<Rect> m_frame;
};

} // namespace ui
