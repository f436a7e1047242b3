#pragma once

#include "foundation/links/DescribedLink.h"

#include <vector>

// The pages the About window opens. Maker pages lie on the link attribution's web host and
// carry "utm_medium=from_app"; the social pages are the About link settings. A page whose host
// or address is not configured has no URL, and its control is hidden.
class ZTAboutLinks final : public DescribedLink {
public:
    enum Case { downloads, credits, zeltrano, facebook, youtube, twitter, termsConditions, privacyPolicy };

    explicit ZTAboutLinks(Case c) : m_case(c) {}
    static std::vector<ZTAboutLinks> allCases();

    Case linkCase() const { return m_case; }
    // Passed through the link attribution; none when not configured or not an HTTPS address.
    std::optional<QUrl> url() const override;
    QString linkDescription() const override;

    // https://<maker host><path>?utm_medium=from_app, attributed; none without a host.
    static std::optional<QUrl> makerPage(const QString& path);
    // The text as an HTTPS address with a host, attributed; none otherwise.
    static std::optional<QUrl> httpsAddress(const QString& text);

private:
    Case m_case;
};
