#pragma once

#include <QByteArray>

#include <optional>

namespace memory {

// A password-based authenticated encryption container for the task script the bundle may carry
// encoded: "VRLC", version 1, PBKDF2-HMAC-SHA256 iteration count (big-endian 32 bit), 16-byte
// salt, 12-byte nonce, AES-256-GCM ciphertext, 16-byte tag; the header is authenticated too.
// The password is a setting, never a constant in the program.
class TaskScriptContainer {
public:
    static constexpr quint32 kMinimumIterations = 100000;
    // The user-defaults key of the password; no default value.
    static const char* passwordSettingKey() { return "TaskScriptContainerPassword"; }

    // None when the container is malformed, too weak, or fails authentication (wrong password,
    // altered bytes).
    static std::optional<QByteArray> decode(const QByteArray& container, const QByteArray& password);
    // Empty on failure of the random source or the cipher.
    static QByteArray encode(const QByteArray& plain, const QByteArray& password, quint32 iterations = 200000);
};

} // namespace memory
