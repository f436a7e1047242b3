#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui/views/View.h"

namespace ui {

// A flipped view holding one plain Qt widget (a line edit, a scroll area) that fills its bounds.
class FlippedHostView : public View {
    Q_OBJECT
public:
    FlippedHostView(const Rect& frame, QWidget* hosted);

    bool isFlipped() const override { return true; }
    QWidget* hostedWidget() const { return m_hosted; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_hosted;
};

} // namespace ui
