#pragma once

#include "platform/ui/controls/TargetAction.h"
#include "platform/ui/drawing/Image.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>

namespace ui {

// The face of a status item: image and/or title, tooltip, and the click action. Changes reach
// the tray on the next refresh of the item.
class StatusItemButton : public QObject {
    Q_OBJECT
public:
    explicit StatusItemButton(QObject* parent = nullptr) : QObject(parent) {}

    Image image() const { return m_image; }
    void setImage(const Image& image)
    {
        m_image = image;
        changed();
    }
    QString title() const { return m_title; }
    void setTitle(const QString& title)
    {
        m_title = title;
        changed();
    }
    QFont font() const { return m_font; }
    void setFont(const QFont& font)
    {
        m_font = font;
        changed();
    }
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString& toolTip)
    {
        m_toolTip = toolTip;
        Q_EMIT toolTipChanged();
    }
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool on) { m_highlighted = on; }

    QObject* target() const { return m_action.target(); }
    void setTarget(QObject* target) { m_action.setTarget(target); }
    void setAction(Action action) { m_action.setAction(std::move(action)); }
    // Right click when the item has no menu.
    void setSecondaryAction(Action action) { m_secondary.setAction(std::move(action)); }
    bool sendAction() { return m_action.send(this); }
    bool sendSecondaryAction() { return m_secondary.send(this); }
    bool hasSecondaryAction() const { return m_secondary.hasAction(); }

Q_SIGNALS:
    void appearanceChanged();
    // The picture stays as it is.
    void toolTipChanged();

private:
    void changed() { Q_EMIT appearanceChanged(); }

    Image m_image;
    QString m_title;
    QFont m_font;
    QString m_toolTip;
    bool m_highlighted = false;
    TargetAction m_action;
    TargetAction m_secondary;
};

} // namespace ui
