#include "foundation/logging/ZTAssert.h"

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
