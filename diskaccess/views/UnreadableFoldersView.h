#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

#include "diskaccess/views/FlippedView.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TextField.h"

namespace diskaccess {

// The folders the disk searchers cannot read, one a line, each with "Show in file manager".
// Nothing here changes a folder or asks for more rights: the user decides in the file manager.
class UnreadableFoldersView : public FlippedView {
    Q_OBJECT
public:
    static constexpr double kRowHeight = 24;
    static constexpr int kMaxRows = 4;

    explicit UnreadableFoldersView(const ui::Rect& frame = ui::Rect(0, 0, 280, 100));

    // Shows the folders (at most kMaxRows, then "and n more"); none hides the view.
    void setFolders(const QStringList& folders);
    const QStringList& folders() const { return m_folders; }
    // What a row's button does (default: the workspace shows the folder in the file manager).
    void setShowAction(std::function<void(const QString& folder)> action) { m_showAction = std::move(action); }
    const QList<QPointer<ui::Button>>& showButtons() const { return m_buttons; }
    double preferredHeight() const;

    void layout() override;

private:
    QStringList m_folders;
    std::function<void(const QString&)> m_showAction;
    QPointer<ui::TextField> m_title;
    QList<QPointer<ui::TextField>> m_paths;
    QList<QPointer<ui::Button>> m_buttons;
    QPointer<ui::TextField> m_more;
};

} // namespace diskaccess
