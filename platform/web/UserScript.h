#pragma once

#include <QString>

namespace ui {

enum class UserScriptInjectionTime { AtDocumentStart, AtDocumentEnd };

// A script a web view runs in each page it loads.
struct UserScript {
    QString source;
    UserScriptInjectionTime injectionTime = UserScriptInjectionTime::AtDocumentStart;
    bool forMainFrameOnly = true;
};

} // namespace ui
