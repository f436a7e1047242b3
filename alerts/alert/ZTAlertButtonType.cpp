/*
 * Converts between alert controls, button positions and response codes, giving none for a value
 * out of range. A control is a kind plus an int, and the int means nothing alone:
 * suppressionButton, first and escBtn are all 0, so the accessors check the kind before casting.
 */
#include "alerts/alert/ZTAlertButtonType.h"

namespace alerts {

std::optional<ZTAlertButtonType::Support> ZTAlertButtonType::supportCase() const
{
    return m_kind == Kind::support ? std::optional(Support(m_value)) : std::nullopt;
}

std::optional<ZTAlertButtonType::Response> ZTAlertButtonType::responseCase() const
{
    return m_kind == Kind::response ? std::optional(Response(m_value)) : std::nullopt;
}

std::optional<ZTAlertButtonType::Hidden> ZTAlertButtonType::hiddenCase() const
{
    return m_kind == Kind::hidden ? std::optional(Hidden(m_value)) : std::nullopt;
}

const std::vector<ZTAlertButtonType>& ZTAlertButtonType::allCases()
{
    static const std::vector<ZTAlertButtonType> cases{
        support(Support::suppressionButton),
        support(Support::readMoreButton),
        response(Response::first),
        response(Response::second),
        response(Response::third),
        hidden(Hidden::escBtn),
        hidden(Hidden::returnBtn),
    };
    return cases;
}

std::optional<ZTAlertButtonType::Response> ZTAlertButtonType::responseAt(std::size_t index)
{
    if (index >= std::size_t(responseCount))
        return std::nullopt;
    // The cast relies on the Response cases counting up from 0 and on responseCount matching them:
    // index 2 gives third, index 3 was turned away above.
    return Response(int(index));
}

std::optional<ZTAlertButtonType::Response> ZTAlertButtonType::responseForCode(int code)
{
    // 1002 gives third, as 1002 - 1000 = 2; 999, 1003 and the 0 of an unanswered alert give none.
    if (code < firstResponseCode || code >= firstResponseCode + responseCount)
        return std::nullopt;
    return Response(code - firstResponseCode);
}

} // namespace alerts
