#pragma once

#include <memory>

#include "alerts/alert/ZTAlertProtocol.h"

namespace ui {
class Alert;
}

namespace alerts {

// The alert selectors over the layer's system-style alert. Sheets go through the controls'
// queue of sheets; there are no alternate titles, so the alternate handler never runs.
class ZTAlertDefault : public ZTAlertProtocol {
public:
    explicit ZTAlertDefault(std::shared_ptr<ui::Alert> alert);
    ~ZTAlertDefault() override;

    ui::Alert& alert() const { return *m_alert; }

    void addButtonWithTitle(const QString& title) override;
    void addButtons(const QStringList& titles) override;
    QString messageText() const override;
    void setMessageText(const QString& text) override;
    QString informativeText() const override;
    void setInformativeText(const QString& text) override;
    bool showsSuppressionButton() const override;
    void setShowsSuppressionButton(bool on) override;
    ui::Button* suppressionButton() const override;
    void beginSheetModalForWindow(ui::Window* window, Handler handler) override;
    void beginSheetModalForWindow(ui::Window* window, Handler handler, Handler alternateHandler) override;
    void endSheetModal() override;
    bool isResponseAlternated(int) const override { return false; }

private:
    std::shared_ptr<ui::Alert> m_alert;
};

} // namespace alerts
