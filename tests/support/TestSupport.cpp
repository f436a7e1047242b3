#include "tests/support/TestSupport.h"

#ifdef VIRELLE_HAVE_PLATFORM
#include "platform/core/Bundle.h"
#endif

namespace virelle::test {

void installMainBundleOverride(const char* bundlePath)
{
#ifdef VIRELLE_HAVE_PLATFORM
    platform::Bundle::setMainBundleOverride(QString::fromUtf8(bundlePath));
#else
    (void)bundlePath;
#endif
}

} // namespace virelle::test
