#pragma once

#include "foundation/links/DescribedLink.h"

#include <vector>

namespace promo {

// The application's own pages, the catalogue page and three sibling products' pages. Worked out
// from the link settings on every request.
class VirelleLink final : public foundation::DescribedLink {
public:
    enum Case {
        productShareTwitter = 0,
        productShareEmail = 1,
        downloadSite = 2,
        help = 3,
        fullDiskAccessHelp = 4,
        sondrellPage = 5,
        ostrevinPage = 6,
        fendralPage = 7,
    };
    struct LinkInfo {
        QString linkStrValue;
        QString linkDescription;
        std::optional<QUrl> url;
    };

    explicit VirelleLink(Case c) : m_case(c) {}
    static std::optional<VirelleLink> fromRawValue(qint64 raw);
    static std::vector<VirelleLink> allCases();

    Case linkCase() const { return m_case; }
    // The page text as the settings give it (before parsing).
    QString pageText() const;
    LinkInfo linkInfo() const;
    std::optional<QUrl> url() const override { return linkInfo().url; }
    QString linkText() const { return linkInfo().linkStrValue; }
    QString linkDescription() const override;

    // One link text per line, raw-value order.
    static QString allLinksText();
    static QString allLinksReport();

private:
    Case m_case;
};

} // namespace promo
