#pragma once

#include <QStringList>

namespace foundation {

class LimitedTimePerformerManager;

class LimitedTimePerformerManagerListener {
public:
    virtual ~LimitedTimePerformerManagerListener() = default;
    // Every check (each 5 s) with the steps that ran longer than allowed, possibly none.
    virtual void didFindOverrunIdentifiers(LimitedTimePerformerManager& manager, const QStringList& identifiers) = 0;
};

} // namespace foundation
