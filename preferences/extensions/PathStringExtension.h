#pragma once

#include <QString>

namespace preferences {

// Path and text tests of the shell and the disk searchers.
class PathStringExtension {
public:
    PathStringExtension() = delete;

    // `parent` is a parent folder of `path`: `path` continues it with "/". Not of itself, not
    // of "/Usersa" for "/Users"; "/" is the parent of no path.
    static bool isParentPathForPath(const QString& parent, const QString& path);
    // Non-overlapping occurrences, searched from the start.
    static int numberOccurencesSubstring(const QString& text, const QString& substring);
    static QString getDisplayNameAtPath(const QString& path);
    // `name`, or "base 2.ext", "base 3.ext", … : the first that is free in `folder`.
    static QString getNameForCopiedFile(const QString& name, const QString& folder);
};

} // namespace preferences
