#pragma once

enum class SecuryAndPrivacyPermissionType { fullDisk, automation };
