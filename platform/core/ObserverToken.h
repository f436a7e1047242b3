#pragma once

#include <memory>

namespace platform {

// Handle of one registered observer; pass it back to the centre to remove the observer.
// Copies refer to the same registration. A default-constructed token refers to none.
class ObserverToken {
public:
    ObserverToken() = default;
    explicit ObserverToken(std::shared_ptr<void> registration) : m_registration(std::move(registration)) {}
    bool isValid() const { return m_registration != nullptr; }
    const std::shared_ptr<void>& registration() const { return m_registration; }
    bool operator==(const ObserverToken& other) const { return m_registration == other.m_registration; }

private:
    std::shared_ptr<void> m_registration;
};

} // namespace platform
