#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace foundation {

// The generic result: failed with an error, or succeeded with a value.
template <typename T, typename Error = QString>
class TaskResult {
public:
    static TaskResult failed(Error error) { return TaskResult(std::in_place_index<0>, std::move(error)); }
    static TaskResult succeeded(T value) { return TaskResult(std::in_place_index<1>, std::move(value)); }

    bool isSucceeded() const { return m_state.index() == 1; }
    bool isFailed() const { return m_state.index() == 0; }
    // Meaningful only in the matching case.
    const T& value() const { return std::get<1>(m_state); }
    const Error& error() const { return std::get<0>(m_state); }
    std::optional<T> valueIfSucceeded() const { return isSucceeded() ? std::optional<T>(value()) : std::nullopt; }

private:
    template <std::size_t I, typename V>
    TaskResult(std::in_place_index_t<I> index, V&& v) : m_state(index, std::forward<V>(v))
    {
    }
    std::variant<Error, T> m_state;
};

} // namespace foundation
