#pragma once

#include "tests/support/TestOutput.h"

#include "diskaccess/poll/DiskAccessCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <atomic>

namespace diskaccess_test {

// A check whose answer the test sets; counts the calls.
class FakeAccessCheck final : public diskaccess::DiskAccessCheck {
public:
    std::atomic<bool> granted{false};
    std::atomic<int> calls{0};
    foundation::AccessProbe::Report probe(double) override
    {
        ++calls;
        foundation::AccessProbe::Report report;
        if (!granted)
            report.unreadable.append({QStringLiteral("/home/user/.cache"), 13, QStringLiteral("Permission denied")});
        return report;
    }
};

// Puts a fake in place of the shared check for one test.
struct SharedCheckScope {
    std::shared_ptr<FakeAccessCheck> check = std::make_shared<FakeAccessCheck>();
    SharedCheckScope() { diskaccess::DiskAccessCheck::setSharedForTesting(check); }
    ~SharedCheckScope() { diskaccess::DiskAccessCheck::setSharedForTesting(nullptr); }
};

inline void pumpMainQueue(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

using virelle::test::writeTestOutput;

} // namespace diskaccess_test
