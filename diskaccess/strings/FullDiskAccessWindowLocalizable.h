#pragma once

#include <QString>

namespace diskaccess {

// The texts of the compact grant-access window. Each member looks its text up anew.
class FullDiskAccessWindowLocalizable {
public:
    FullDiskAccessWindowLocalizable() = delete;

    static constexpr const char* kTable = "FullDiskAccessWindowLocalizable";

    static QString windowTitle();
    static QString windowSubtitle();
    static QString readMoreBtnTitle();
    static QString windowDescriptionNewWithAppName(const QString& appName);
    static QString windowDescriptionOldWithAppName(const QString& appName);
};

} // namespace diskaccess
