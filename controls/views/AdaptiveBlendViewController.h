#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/core/Bundle.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/views/View.h"

namespace controls {

// Private to the library: the controller of the nib "AdaptiveBlendViewController", a coloured
// view whose first subview is a visual-effect view. It remembers a colour for older systems
// without showing it.
class AdaptiveBlendViewController : public QObject {
    Q_OBJECT
public:
    static QString nibName() { return QStringLiteral("AdaptiveBlendViewController"); }

    AdaptiveBlendViewController(const QString& nibName, const platform::Bundle& bundle, QObject* parent = nullptr);
    ~AdaptiveBlendViewController() override;

    // Loads the nib on first use. None when the nib builds no view.
    ui::View* view();
    bool isViewLoaded() const { return m_view != nullptr; }
    // The nib's outlet.
    void setView(ui::View* view);

    // The visual-effect view shows, the coloured backdrop turns clear.
    virtual void awakeFromNib();

    ui::Color oldOSBackgroundColor() const { return m_oldOSBackgroundColor; }
    // Stored, and the coloured view's background set to clear.
    void setOldOSBackgroundColor(const ui::Color& color);

    // Registers the nib's builder (done on first load).
    static void registerNib();

private:
    QString m_nibName;
    platform::Bundle m_bundle;
    QPointer<ui::View> m_view;
    bool m_loadTried = false;
    ui::Color m_oldOSBackgroundColor = ui::Color::clear();
};

} // namespace controls
