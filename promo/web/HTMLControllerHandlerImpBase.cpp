/*
 * Rules on each navigation a page asks for: let it load, run it as a command, hand it to the
 * desktop or drop it. The scheme picks the branch; files are checked by isAllowedPage and a copy
 * command reads its text through valueForKey. The folder list must be set before a page loads,
 * since an empty list refuses every file.
 */
#include "promo/web/HTMLControllerHandlerImpBase.h"

#include "platform/desktop/Workspace.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrlQuery>

namespace promo {

// The first match wins and names compare by case. Values come back percent-decoded, so "key=a%20b"
// gives "a b"; a bare "key=" gives an empty string, not nullopt.
std::optional<QString> HTMLControllerHandlerImpBase::valueForKey(const QString& key, const QUrl& url)
{
    const QUrlQuery query(url);
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (name == key)
            return value;
    }
    return std::nullopt;
}

bool HTMLControllerHandlerImpBase::isAllowedPage(const QUrl& fileUrl) const
{
    if (!fileUrl.isLocalFile())
        return false;
    // Links and ".." are resolved first, so a path is judged by where it ends up. A missing file
    // gives an empty path and is refused.
    const QString path = QFileInfo(fileUrl.toLocalFile()).canonicalFilePath();
    if (path.isEmpty())
        return false;
    for (const QString& folder : m_pageFolders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // The added slash keeps siblings out: with root "/pages", "/pages/a.html" passes and
        // "/pages2/a.html" does not.
        if (!root.isEmpty() && (path == root || path.startsWith(root + QLatin1Char('/'))))
            return true;
    }
    return false;
}

ui::NavigationActionPolicy HTMLControllerHandlerImpBase::decidePolicyForNavigationAction(
    ui::WebView&, const ui::NavigationAction& action)
{
    const QUrl& url = action.url;
    // A script's element.click() is a link activation too; only the user's own click counts.
    const bool byClick = action.isUserLinkClick();
    if (url.toString() == QLatin1String("about:blank"))
        return ui::NavigationActionPolicy::Allow;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return isAllowedPage(url) ? ui::NavigationActionPolicy::Allow : ui::NavigationActionPolicy::Cancel;
    if (scheme == QLatin1String("app")) {
        const QString command
            = url.host().isEmpty() ? url.path().section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty) : url.host();
        if (command == QLatin1String("close")) {
            if (m_closeHandler)
                m_closeHandler();
        } else if (command == QLatin1String("copy") && byClick) {
            if (const auto value = valueForKey(QStringLiteral("key"), url)) {
                if (m_clipboard)
                    m_clipboard(*value);
                else if (auto* clipboard = QGuiApplication::clipboard())
                    clipboard->setText(*value);
            }
        }
        // A command is not a page to load, so even an unknown one, or a copy without a click, ends
        // here.
        return ui::NavigationActionPolicy::Cancel;
    }
    const bool external
        = scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
    if (external && byClick) {
        platform::Workspace& workspace = m_workspace ? *m_workspace : platform::Workspace::shared();
        workspace.openURL(url);
    }
    return ui::NavigationActionPolicy::Cancel;
}

} // namespace promo
