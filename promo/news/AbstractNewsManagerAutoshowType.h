#pragma once

enum class AbstractNewsManagerAutoshowType { none = 0, all = 1, free = 2 };
