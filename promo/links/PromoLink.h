#pragma once

#include "foundation/links/DescribedLink.h"

#include <vector>

namespace promo {

// The address of one promotion feed: a base folder by distribution source plus a file name by
// feed type. The site edition's folder lies on the download server of the promotion server
// settings; the other on the maker's site root. No host configured, no URL.
class PromoLink final : public foundation::DescribedLink {
public:
    enum Type { tools = 0, news = 1, suiteNews = 3, advertisement = 4 };
    enum Source { siteApp = 0, nonSiteApp = 1 };

    PromoLink(Type type, Source source, std::optional<QString> subBundleID = std::nullopt)
        : m_type(type), m_source(source), m_subBundleID(std::move(subBundleID))
    {
    }

    static std::vector<Type> allTypes() { return {tools, news, suiteNews, advertisement}; }
    static QString typeDescription(Type type);
    static QString sourceDescription(Source source);
    static QString baseURLText(Source source);

    Type type() const { return m_type; }
    Source source() const { return m_source; }
    const std::optional<QString>& subBundleID() const { return m_subBundleID; }

    QString fileName() const;
    std::optional<QUrl> url() const override;
    QString string() const;
    QString linkDescription() const override;

    // The news feed of this edition: suite news in the suite edition, the site edition's folder.
    static std::optional<QUrl> getNewsLink();

private:
    QString text() const { return baseURLText(m_source) + fileName(); }

    Type m_type;
    Source m_source;
    std::optional<QString> m_subBundleID;
};

} // namespace promo
