// Log lines of the controls tests go to a temporary folder, never to the user's logs folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "foundation/logging/Logger.h"

using namespace foundation;

namespace {

class ControlsTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        if (m_dir->isValid())
            Logger::shared().setLogFolder(m_dir->path());
    }
    void TearDown() override { m_dir.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new ControlsTestEnvironment);

} // namespace
