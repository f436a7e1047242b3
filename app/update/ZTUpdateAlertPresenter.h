#pragma once

#include "platform/core/update/UpdaterDelegate.h"

#include <functional>
#include <memory>

namespace alerts {
class ZTAlert;
}

namespace app {

// Our update alert over ZTAlert: "Download page" (the updater opens the release's page) or
// "Remind later". Nothing is downloaded. The presenter knows its open alert, so a new check can
// close it first.
class ZTUpdateAlertPresenter : public platform::update::UpdateAlertPresenter {
public:
    struct Request {
        QString message;
        QString informative;
        QStringList buttons;
    };
    // Shows the alert and answers the pressed button's response (1000 + index), 0 when closed.
    using Runner = std::function<void(const Request&, std::function<void(int response)>)>;

    explicit ZTUpdateAlertPresenter(QString appName, Runner runner = {});
    ~ZTUpdateAlertPresenter() override;

    void presentUpdate(const platform::update::AppcastItem& item, const QString& currentVersion,
        std::function<void(bool openPage)> done) override;
    // After a check the user asked for found nothing.
    void presentUpToDate(const QString& currentVersion);
    // Closes an update alert still open; its answer is dropped.
    void closeExistingUpdateWindows();
    bool hasOpenAlert() const;

private:
    QString m_appName;
    Runner m_runner;
    std::weak_ptr<alerts::ZTAlert> m_open;
    std::shared_ptr<int> m_generation = std::make_shared<int>(0);
};

} // namespace app
