#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Menu;
class MenuItem;
} // namespace ui

namespace windows {

// An "Acknowledgements" item that opens the list of the libraries the application uses and
// their licences (the bundle's Acknowledgements.html).
class ZTAcknowledgementsMenu {
public:
    static constexpr const char* kMenuItemIdentifier = "ZTAcknowledgementsMenuItem";

    static ZTAcknowledgementsMenu& shared();
    static void addToHelpMenuOf(ui::Menu& mainMenu);
    static void addAfter(ui::MenuItem& item);

    static std::optional<QUrl> acknowledgementsFileURL();
    static std::unique_ptr<ui::MenuItem> makeMenuItem();
    static ui::Menu* helpMenu(const ui::Menu& mainMenu);
    static bool containsItem(const ui::Menu& menu);

    // Opens a read-only copy in a private folder, so the document viewer cannot change the bundle's.
    bool openAcknowledgements();
    // Test seams.
    void setOpener(std::function<bool(const QUrl&)> opener) { m_opener = std::move(opener); }
    static void setFileOverride(const QString& path);

private:
    std::function<bool(const QUrl&)> m_opener;
};

} // namespace windows
