#pragma once

namespace memory {

class BashTask;

class BashTaskListener {
public:
    virtual ~BashTaskListener() = default;
    // Once, synchronously, when the task starts.
    virtual void taskDidStart(BashTask& task) = 0;
    // Once, on the main queue, after the task's folder is removed.
    virtual void taskDidFinish(BashTask& task) = 0;
};

} // namespace memory
