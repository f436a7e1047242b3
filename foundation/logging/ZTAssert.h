#pragma once

#include <QString>

namespace foundation {

// The shared assertion service. Shipped builds ignore the report: every caller carries its own
// fallback for the bad case and goes on as if the condition held.
class ZTAssert {
public:
    static ZTAssert& shared();

    void assertWithCondition(bool condition, const QString& message);

private:
    ZTAssert() = default;
};

} // namespace foundation
