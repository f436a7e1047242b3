#pragma once

#include "platform/web/UserScript.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <vector>

class QWidget;

namespace ui {

// The engine side of one web view: its page, its private profile and the widget that shows it.
// Made by the web-engine module; the view embeds the widget, which goes with the engine.
class WebEngine {
public:
    virtual ~WebEngine() = default;

    virtual QWidget* widget() const = 0;
    virtual void setHtml(const QString& html, const QUrl& baseURL) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    // Replaces the page scripts (the bridge's own script always runs first).
    virtual void setUserScripts(const std::vector<UserScript>& scripts) = 0;
    // Runs in the main frame; `done` gets the result.
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    virtual void setDrawsBackground(bool on) = 0;
};

} // namespace ui
