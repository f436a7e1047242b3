#pragma once

#include <QStringList>

namespace memory {

// May decline to run a user task (the service then completes without a process).
class UserScriptTaskDelegate {
public:
    virtual ~UserScriptTaskDelegate() = default;
    virtual bool userScriptTaskShouldRun(const QStringList& arguments) = 0;
};

} // namespace memory
