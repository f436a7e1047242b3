/*
 * Builds a two-branch tree, About and Privacy Policy, whose leaves are shared copies of the links
 * in allCases() order, so a case added to either list appears here without further work.
 */
#include "windows/links/ZTCommonCocoaControlsLinks.h"

#include "windows/links/ZTAboutLinks.h"
#include "windows/links/ZTPrivacyPolicyWindowControllerLinks.h"

std::shared_ptr<const ZTCommonCocoaControlsLinks> ZTCommonCocoaControlsLinks::makeLinksTree()
{
    std::vector<Item> about;
    for (const ZTAboutLinks& link : ZTAboutLinks::allCases())
        about.push_back(std::make_shared<ZTAboutLinks>(link));
    std::vector<Item> legal;
    for (const auto& link : ZTPrivacyPolicyWindowControllerLinks::allCases())
        legal.push_back(std::make_shared<ZTPrivacyPolicyWindowControllerLinks>(link));
    // Both vectors are moved into their branches and must not be used afterwards.
    return std::make_shared<ZTCommonCocoaControlsLinks>(QStringLiteral("Common Cocoa Controls"),
        std::vector<Item>{std::make_shared<DescriptiveTreeItemImp>(QStringLiteral("About"), std::move(about)),
            std::make_shared<DescriptiveTreeItemImp>(QStringLiteral("Privacy Policy"), std::move(legal))});
}
