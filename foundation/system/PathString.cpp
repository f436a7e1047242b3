/*
 * Works on path text alone and never touches the disk. Nearly every operation first normalises its
 * input through standardized(), so the code after it can rely on single slashes and on no trailing
 * slash except in the root.
 */
#include "foundation/system/PathString.h"

namespace foundation {

namespace {

// Collapses runs of "/" and drops a trailing one (keeping the root).
QString standardized(const QString& path)
{
    QString out;
    out.reserve(path.size());
    for (QChar c : path) {
        // Compares with the output, not the input, so "//a///b/" becomes "/a/b/" here and loses
        // its last slash below.
        if (c == QLatin1Char('/') && out.endsWith(QLatin1Char('/')))
            continue;
        out += c;
    }
    if (out.size() > 1 && out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

} // namespace

QString PathString::lastPathComponent(const QString& path)
{
    const QString p = standardized(path);
    // Without this the root would give an empty component.
    if (p == QLatin1String("/"))
        return p;
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? p : p.mid(slash + 1);
}

QString PathString::pathExtension(const QString& path)
{
    const QString name = lastPathComponent(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Covers both no dot (-1) and a leading dot (0). "a.tar.gz" gives "gz".
    if (dot <= 0 || name == QLatin1String("/"))
        return {};
    return name.mid(dot + 1);
}

QString PathString::fileNameWithoutExtension(const QString& path)
{
    const QString name = lastPathComponent(path);
    if (name.isEmpty() || name == QLatin1String("/"))
        return name == QLatin1String("/") ? name : QString();
    const QString ext = pathExtension(name);
    // The extra 1 is the dot: "a.tar.gz" gives "a.tar". A name ending in a dot has an empty
    // extension but still loses the dot, so "a." gives "a".
    return ext.isEmpty() && !name.endsWith(QLatin1Char('.')) ? name : name.left(name.size() - ext.size() - 1);
}

QStringList PathString::pathComponents(const QString& path)
{
    const QString p = standardized(path);
    QStringList parts;
    if (p.isEmpty())
        return parts;
    if (p.startsWith(QLatin1Char('/')))
        parts << QStringLiteral("/");
    // Splitting "/a/b" yields an empty first piece, which is skipped because the root was already
    // added.
    for (const QString& part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts << part;
    return parts;
}

int PathString::pathComponentsCount(const QString& path)
{
    return int(pathComponents(path).size());
}

QString PathString::appendingPathComponent(const QString& path, const QString& component)
{
    QString c = component;
    // Leading slashes go, so a component never replaces the path: "/a" with "/b" gives "/a/b", and
    // an empty path with "/b" gives the relative "b".
    while (c.startsWith(QLatin1Char('/')))
        c.remove(0, 1);
    const QString p = standardized(path);
    if (p.isEmpty())
        return standardized(c);
    if (c.isEmpty())
        return p;
    return standardized(p.endsWith(QLatin1Char('/')) ? p + c : p + QLatin1Char('/') + c);
}

QString PathString::deletingLastPathComponent(const QString& path)
{
    const QString p = standardized(path);
    if (p == QLatin1String("/"))
        return p;
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    // The parent of "/a" is the root, which left(0) would turn into an empty text.
    if (slash == 0)
        return QStringLiteral("/");
    return p.left(slash);
}

} // namespace foundation
