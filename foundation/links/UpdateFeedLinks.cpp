#include "foundation/links/UpdateFeedLinks.h"

#include "foundation/links/DescribedLink.h"

namespace foundation {

namespace {

class FeedLink final : public DescribedLink {
public:
    explicit FeedLink(QUrl url) : m_url(std::move(url)) {}
    std::optional<QUrl> url() const override { return m_url; }
    QString linkDescription() const override { return QStringLiteral("Update feed"); }

private:
    QUrl m_url;
};

} // namespace

std::shared_ptr<const UpdateFeedLinks> UpdateFeedLinks::make(const platform::Bundle& bundle)
{
    std::vector<Item> items;
    const QString feed = bundle.infoValue(QStringLiteral("SUFeedURL")).toString().trimmed();
    const QUrl url(feed, QUrl::StrictMode);
    if (!feed.isEmpty() && url.isValid())
        items.push_back(std::make_shared<FeedLink>(url));
    return std::shared_ptr<const UpdateFeedLinks>(
        new UpdateFeedLinks(QString::fromLatin1(kUpdaterName), std::move(items)));
}

} // namespace foundation
