/*
 * Lists unreadable folders under a title, one row per folder with a shortened path and a button
 * that reveals it. setFolders rebuilds the rows and lays them out; preferredHeight tells the host
 * how much room they need. Both cap the rows at kMaxRows, and a last line counts the rest.
 */
#include "diskaccess/views/UnreadableFoldersView.h"

#include "diskaccess/strings/ZTDiskAccessLocalizable.h"
#include "platform/desktop/Workspace.h"
#include "platform/ui/text/Font.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace diskaccess {

UnreadableFoldersView::UnreadableFoldersView(const ui::Rect& frame) : FlippedView(frame)
{
    m_showAction = [](const QString& folder) {
        platform::Workspace::shared().activateFileViewerSelectingURLs({QUrl::fromLocalFile(folder)});
    };
    m_title = ui::TextField::labelWithString(ZTDiskAccessLocalizable::unreadableFoldersTitle());
    m_title->setFont(ui::Font::systemFont(12, ui::FontWeight::Semibold));
    addSubview(m_title);
    // Stays hidden until setFolders brings a list that is not empty.
    setHidden(true);
}

double UnreadableFoldersView::preferredHeight() const
{
    if (m_folders.isEmpty())
        return 0;
    const int rows = std::min<int>(int(m_folders.size()), kMaxRows);
    // The 20 is the title's band, where layout() starts the rows; the 18 makes room for the line
    // counting the rest. Keep these figures in step with layout().
    return 20 + rows * kRowHeight + (m_folders.size() > kMaxRows ? 18 : 0);
}

void UnreadableFoldersView::setFolders(const QStringList& folders)
{
    m_folders = folders;
    // The old rows go first, and the lists are emptied below, because layout() walks them and must
    // not meet deleted views.
    for (auto& p : m_paths)
        delete p.data();
    for (auto& b : m_buttons)
        delete b.data();
    delete m_more.data();
    m_paths.clear();
    m_buttons.clear();
    const QString home = QDir::homePath();
    for (int i = 0; i < std::min<int>(int(folders.size()), kMaxRows); ++i) {
        QString shown = folders[i];
        // The added slash keeps a sibling with the same beginning intact: for home /home/ann,
        // /home/ann/Music becomes ~/Music, but /home/anna stays as it is.
        if (shown == home || shown.startsWith(home + QLatin1Char('/')))
            shown = QLatin1Char('~') + shown.mid(home.size());
        ui::TextField* path = ui::TextField::labelWithString(shown);
        path->setFont(ui::Font::monospacedSystemFont(11));
        path->setLineBreakMode(ui::LineBreakMode::ByTruncatingMiddle);
        path->setToolTip(folders[i]);
        addSubview(path);
        m_paths << path;
        // The button's action holds its own copy of the full path, not the shortened one.
        const QString folder = folders[i];
        ui::Button* show
            = ui::Button::buttonWithTitle(ZTDiskAccessLocalizable::showInFileManager(), [this, folder](QObject*) {
                  if (m_showAction)
                      m_showAction(folder);
              });
        addSubview(show);
        m_buttons << show;
    }
    // With kMaxRows + 3 folders the label counts 3.
    if (folders.size() > kMaxRows) {
        m_more = ui::TextField::labelWithString(
            QCoreApplication::translate("DiskAccess", "and %n more", nullptr, int(folders.size()) - kMaxRows));
        addSubview(m_more);
    }
    setHidden(folders.isEmpty());
    setNeedsLayout();
    layout();
}

void UnreadableFoldersView::layout()
{
    FlippedView::layout();
    const double w = bounds().size.width;
    m_title->setFrame(ui::Rect(0, 0, w, 18));
    const double buttonWidth = 146;
    for (int i = 0; i < m_paths.size(); ++i) {
        const double y = 20 + i * kRowHeight;
        // At width 400 the path gets 400 - 146 - 8 = 246 and the button starts at 254; below 194
        // the minimum of 40 applies.
        m_paths[i]->setFrame(ui::Rect(0, y + 3, std::max(40.0, w - buttonWidth - 8), 18));
        m_buttons[i]->setFrame(ui::Rect(w - buttonWidth, y, buttonWidth, 22));
    }
    if (m_more)
        m_more->setFrame(ui::Rect(0, 20 + m_paths.size() * kRowHeight, w, 16));
}

} // namespace diskaccess
