#pragma once

#include <QString>

namespace ui {

class WebEngineFactory;

// Finds the web-engine module inside the main bundle (Contents/PlugIns/) and loads it the first
// time a web view needs an engine, so a program that opens no web window never maps the engine.
// A loaded module stays loaded (the engine cannot be unloaded). Main thread only.
class WebEngineLoader {
public:
    static constexpr const char* kModuleFileName = "libVirelleWebEngine.so";

    // The module's path in the main bundle, or the override.
    static QString modulePath();
    // Tests point the loader at another file (empty: the bundle's again).
    static void setModulePathOverride(const QString& path);

    // The module's factory, loaded (and its schemes registered) on the first call for the
    // current path; none when the module is missing or not ours, or when it or its folder could
    // have been put there or changed by another user (see platform::BundleModule::load).
    static WebEngineFactory* factory();
    // Why factory() gave none (empty after a load that worked).
    static QString loadError();
};

} // namespace ui
