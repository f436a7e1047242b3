/*
 * Keeps one process-wide set of social page addresses, read from the bundle on first use and
 * replaceable at run time.
 */
#include "windows/links/AboutLinkSettings.h"

#include "foundation/system/BundleInfo.h"

#include <optional>

namespace {

std::optional<AboutLinkSettings>& held()
{
    static std::optional<AboutLinkSettings> settings;
    return settings;
}

QString info(const char* key)
{
    return BundleInfo::infoValue<QString>(QString::fromLatin1(key)).value_or(QString()).trimmed();
}

} // namespace

AboutLinkSettings AboutLinkSettings::fromBundle()
{
    AboutLinkSettings s;
    s.facebook = info(kFacebookKey);
    s.youtube = info(kYouTubeKey);
    s.twitter = info(kXKey);
    return s;
}

const AboutLinkSettings& AboutLinkSettings::current()
{
    if (!held())
        held() = fromBundle();
    return *held();
}

void AboutLinkSettings::setCurrent(AboutLinkSettings settings)
{
    held() = std::move(settings);
}

// Only empties the store; the next current() reads the bundle again. A reference taken from
// current() earlier must not be used past this call.
void AboutLinkSettings::resetToBundle()
{
    held().reset();
}
