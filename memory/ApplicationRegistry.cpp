/*
 * Defines the defaulted destructor out of line, in this one unit.
 */
#include "memory/ApplicationRegistry.h"

ApplicationRegistry::~ApplicationRegistry() = default;
