#pragma once

#include "foundation/links/DescribedLink.h"

#include <vector>

// The two legal pages the consent windows show, on the maker's web host; none without a host.
class ZTPrivacyPolicyWindowControllerLinks final : public DescribedLink {
public:
    enum Case { termsConditions, privacyPolicy };

    explicit ZTPrivacyPolicyWindowControllerLinks(Case c) : m_case(c) {}
    static std::vector<ZTPrivacyPolicyWindowControllerLinks> allCases();

    std::optional<QUrl> url() const override;
    QString linkDescription() const override;

private:
    Case m_case;
};
