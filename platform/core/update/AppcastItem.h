#pragma once

#include <QString>
#include <QUrl>

namespace platform::update {

// One release offered by an update feed: its versions and the page where it can be downloaded.
struct AppcastItem {
    QString title;
    QString version; // build number, compared with CFBundleVersion
    QString shortVersion; // shown to the user
    QUrl downloadPage; // http or https only; nothing is ever downloaded by the application
};

} // namespace platform::update
