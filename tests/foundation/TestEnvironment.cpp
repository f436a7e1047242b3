// Every test of this binary runs with XDG folders in a temporary folder of its own, so nothing
// touches the real user's settings, logs or data.
#include "foundation/logging/Logger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

using namespace foundation;

namespace {

class FoundationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_home = std::make_unique<QTemporaryDir>();
        const QString root = m_home->path();
        for (const char* sub : {"config", "data", "state", "cache"})
            QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
        setenv("XDG_CONFIG_HOME", qPrintable(root + QStringLiteral("/config")), 1);
        setenv("XDG_DATA_HOME", qPrintable(root + QStringLiteral("/data")), 1);
        setenv("XDG_STATE_HOME", qPrintable(root + QStringLiteral("/state")), 1);
        setenv("XDG_CACHE_HOME", qPrintable(root + QStringLiteral("/cache")), 1);
        Logger::shared().setLogFolder(root + QStringLiteral("/state/logs"));
    }
    void TearDown() override { m_home.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new FoundationEnvironment);

} // namespace
