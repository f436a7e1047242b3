#pragma once

#include <QString>
#include <QStringList>

namespace foundation {

// Path text operations with the platform's path-string meaning: runs of "/" count as one, a
// trailing "/" is ignored (except for the root "/" itself), and a file name that starts with a
// dot has no extension (".profile").
class PathString {
public:
    static QString lastPathComponent(const QString& path);
    // The last component without its last extension; empty when there is no last component.
    static QString fileNameWithoutExtension(const QString& path);
    static QString pathExtension(const QString& path);
    // A leading "/" is a component of its own: "/a/b" → "/", "a", "b".
    static QStringList pathComponents(const QString& path);
    static int pathComponentsCount(const QString& path);
    static QString appendingPathComponent(const QString& path, const QString& component);
    static QString deletingLastPathComponent(const QString& path);
};

} // namespace foundation
