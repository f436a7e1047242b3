/*
 * Through this interface the news window asks whether it may open by itself and what to show, and
 * reports that it was presented.
 */
#pragma once

#include "promo/feeds/HTMLDownloaderContentData.h"

#include <optional>

namespace promo {

class NewsDialogPresenter;

class NewsDialogWCDelegate {
public:
    virtual ~NewsDialogWCDelegate() = default;
    virtual bool newsDialogWCCanShowAutomatically(NewsDialogPresenter& window) = 0;
    // With nullopt the window takes its default size and the bundle's "404" page.
    virtual std::optional<HTMLDownloaderContentData> newsDialogWCDownloaderContentData(NewsDialogPresenter& window) = 0;
    virtual void newsDialogWCWasPresented(NewsDialogPresenter& window) = 0;
};

} // namespace promo
