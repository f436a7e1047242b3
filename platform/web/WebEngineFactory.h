#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <memory>

namespace ui {

class WebEngine;
class WebEngineHost;

// The web-engine module's entry: the one object the program gets from it when it loads. Only
// headers without code of their own pass between the two, so the module links nothing of the
// program.
class WebEngineFactory {
public:
    virtual ~WebEngineFactory() = default;

    // Once, right after the module loaded and before the first engine: registers the scheme the
    // page bridge posts to and the schemes pages may link to inside the application (never
    // loaded, only decided), and readies what the engine needs of the running application.
    virtual void prepare(const QString& bridgeScheme, const QStringList& appSchemes) = 0;
    // Why no page can be shown in this process (empty when pages can be shown).
    virtual QString unavailableReason() const = 0;
    // A new engine reporting to `host`; none when it cannot be made.
    virtual std::unique_ptr<WebEngine> createEngine(WebEngineHost& host) = 0;
};

} // namespace ui

#define VIRELLE_WEB_ENGINE_FACTORY_IID "app.virelle.WebEngineFactory/1"
Q_DECLARE_INTERFACE(ui::WebEngineFactory, VIRELLE_WEB_ENGINE_FACTORY_IID)
