#pragma once

#include <QString>

namespace promo {

// The readable listing of every link of the registry with its description.
class VirelleLinksFacade {
public:
    static QString generate();
};

} // namespace promo
