/*
 * Names the two permissions that SecurityAndPrivacyAccessManager can be asked about.
 */
#pragma once

namespace foundation {

enum class SecuryAndPrivacyPermissionType { fullDisk, automation };

} // namespace foundation
