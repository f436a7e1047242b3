#pragma once

#include <array>

namespace alerts {

// The controls an older alert window's configuration can describe.
enum class AlertWindowButtonType { m_okButton, m_cancelButton, thirdButton, m_checkboxButton, readMoreButton };

inline constexpr std::array<AlertWindowButtonType, 5> allAlertWindowButtonTypes{AlertWindowButtonType::m_okButton,
    AlertWindowButtonType::m_cancelButton, AlertWindowButtonType::thirdButton, AlertWindowButtonType::m_checkboxButton,
    AlertWindowButtonType::readMoreButton};

} // namespace alerts
