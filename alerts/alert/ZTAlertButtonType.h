#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace alerts {

// Every control of an alert window: the support controls, the three response buttons and the
// two invisible key buttons. Response case i answers 1000 + i.
class ZTAlertButtonType {
public:
    enum class Kind { support, response, hidden };
    enum class Support { suppressionButton, readMoreButton };
    enum class Response { first, second, third };
    enum class Hidden { escBtn, returnBtn };

    static constexpr int firstResponseCode = 1000;
    static constexpr int responseCount = 3;

    static ZTAlertButtonType support(Support s) { return {Kind::support, int(s)}; }
    static ZTAlertButtonType response(Response r) { return {Kind::response, int(r)}; }
    static ZTAlertButtonType hidden(Hidden h) { return {Kind::hidden, int(h)}; }

    Kind kind() const { return m_kind; }
    std::optional<Support> supportCase() const;
    std::optional<Response> responseCase() const;
    std::optional<Hidden> hiddenCase() const;

    // The shared list, built once: support (suppression, read more), response (first, second,
    // third), hidden (esc, return).
    static const std::vector<ZTAlertButtonType>& allCases();

    // Position i of a button list: its response case, none beyond the third.
    static std::optional<Response> responseAt(std::size_t index);
    static int responseCode(Response r) { return firstResponseCode + int(r); }
    // 1000…1002 give their case; anything else none.
    static std::optional<Response> responseForCode(int code);

    friend bool operator==(const ZTAlertButtonType& a, const ZTAlertButtonType& b)
    {
        return a.m_kind == b.m_kind && a.m_value == b.m_value;
    }
    std::size_t hash() const { return std::size_t(m_kind) * 16 + std::size_t(m_value); }

private:
    ZTAlertButtonType(Kind kind, int value) : m_kind(kind), m_value(value) {}
    Kind m_kind;
    int m_value;
};

} // namespace alerts

template <>
struct std::hash<alerts::ZTAlertButtonType> {
    std::size_t operator()(const alerts::ZTAlertButtonType& t) const noexcept { return t.hash(); }
};
