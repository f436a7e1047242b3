/*
 * Supplies the window's downloader and hears when the window was shown and is about to close; a
 * null downloader means no content.
 */
#pragma once

#include <memory>

namespace promo {

class HTMLDownloader;
class VendrillDialogWC;

class VendrillDialogWCDelegate {
public:
    virtual ~VendrillDialogWCDelegate() = default;
    virtual std::shared_ptr<HTMLDownloader> toolsDialogWCDownloader(VendrillDialogWC& window) = 0;
    virtual void toolsDialogWCWasPreseted(VendrillDialogWC& window) = 0;
    virtual void toolsDialogWCWillClose(VendrillDialogWC& window) = 0;
};

} // namespace promo
