/*
 * Holds the suite flag for the run: the first isGorvath() loads it, and later calls return the
 * held value until it is set or reset.
 */
#include "promo/news/SuiteMamanger.h"

#include "foundation/settings/ConstPreferenceItemWithBundleSourceLoader.h"

#include <optional>

using namespace foundation;

namespace promo {

namespace {

std::optional<bool>& held()
{
    static std::optional<bool> value;
    return value;
}

} // namespace

bool SuiteMamanger::isGorvath()
{
    if (!held())
        held() = ConstPreferenceItemWithBundleSourceLoader::load<bool>(
            QStringLiteral("ZTP_KEY_Suite"), QStringLiteral("ZTP_KEY_Suite"), false);
    return *held();
}

void SuiteMamanger::setIsGorvath(bool value)
{
    // Changes the held value only; nothing is written to the preferences here.
    held() = value;
}

void SuiteMamanger::reset()
{
    held().reset();
}

} // namespace promo
