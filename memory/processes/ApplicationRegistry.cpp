/*
 * Defines the registry interface's virtual destructor out of line.
 */
#include "memory/processes/ApplicationRegistry.h"

ApplicationRegistry::~ApplicationRegistry() = default;
