/*
 * Maps locking onto taking and returning the semaphore's single permit; unlock() without a held
 * lock is undefined behaviour.
 */
#include "foundation/threads/LockBasedOnDispatchSemaphore.h"

namespace foundation {

void LockBasedOnDispatchSemaphore::lock()
{
    m_semaphore.acquire();
}

void LockBasedOnDispatchSemaphore::unlock()
{
    m_semaphore.release();
}

bool LockBasedOnDispatchSemaphore::try_lock()
{
    return m_semaphore.try_acquire();
}

} // namespace foundation
