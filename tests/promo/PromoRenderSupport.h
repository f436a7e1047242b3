#pragma once

#include "tests/support/TestOutput.h"

namespace promo_test {

using virelle::test::writeTestOutput;

} // namespace promo_test
