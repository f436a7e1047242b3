#include "foundation/logging/ZTAssert.h"

namespace foundation {

ZTAssert& ZTAssert::shared()
{
    static ZTAssert* instance = new ZTAssert;
    return *instance;
}

void ZTAssert::assertWithCondition(bool condition, const QString& message)
{
    (void)condition;
    (void)message;
}

} // namespace foundation
