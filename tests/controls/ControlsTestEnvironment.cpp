// Log lines of the controls tests go to a temporary folder, never to the user's logs folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "foundation/Logger.h"

namespace {

class ControlsTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        if (dir_->isValid())
            Logger::shared().setLogFolder(dir_->path());
    }
    void TearDown() override { dir_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new ControlsTestEnvironment);

} // namespace
