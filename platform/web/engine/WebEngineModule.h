#pragma once

#include "platform/web/WebEngineFactory.h"

#include <QObject>

namespace ui {

// The web-engine module's root object: makes the engines over Qt WebEngine. The module is
// loaded into a running application, so it does here what the engine would otherwise have had
// done before the application object existed: its schemes and the shared GL context.
class WebEngineModule : public QObject, public WebEngineFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VIRELLE_WEB_ENGINE_FACTORY_IID)
    Q_INTERFACES(ui::WebEngineFactory)
public:
    void prepare(const QString& bridgeScheme, const QStringList& appSchemes) override;
    QString unavailableReason() const override;
    std::unique_ptr<WebEngine> createEngine(WebEngineHost& host) override;

private:
    QString m_bridgeScheme;
    QStringList m_appSchemes;
    bool m_prepared = false;
    bool m_hasGLContext = false;
};

} // namespace ui
