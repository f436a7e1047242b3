#pragma once

#include <QString>

// The readable listing of every link of the registry with its description.
class VirelleLinksFacade {
public:
    static QString generate();
};
