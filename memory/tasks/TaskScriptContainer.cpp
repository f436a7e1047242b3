#include "memory/tasks/TaskScriptContainer.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace memory {

namespace {

constexpr char kMagic[4] = {'V', 'R', 'L', 'C'};
constexpr int kSalt = 16, kNonce = 12, kTag = 16, kKey = 32;
constexpr int kHeader = 4 + 1 + 4 + kSalt + kNonce;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool deriveKey(const QByteArray& password, const unsigned char* salt, quint32 iterations, unsigned char* key)
{
    return PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()), salt, kSalt,
               static_cast<int>(iterations), EVP_sha256(), kKey, key)
        == 1;
}

} // namespace

std::optional<QByteArray> TaskScriptContainer::decode(const QByteArray& container, const QByteArray& password)
{
    if (container.size() < kHeader + kTag || !container.startsWith(QByteArray(kMagic, 4)) || container[4] != 1)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(container.constData());
    const quint32 iterations
        = (quint32(bytes[5]) << 24) | (quint32(bytes[6]) << 16) | (quint32(bytes[7]) << 8) | bytes[8];
    if (iterations < kMinimumIterations || iterations > 10'000'000)
        return std::nullopt;
    const unsigned char* salt = bytes + 9;
    const unsigned char* nonce = salt + kSalt;
    const unsigned char* cipher = bytes + kHeader;
    const int cipherLength = static_cast<int>(container.size()) - kHeader - kTag;
    const unsigned char* tag = bytes + container.size() - kTag;

    unsigned char key[kKey];
    if (!deriveKey(password, salt, iterations, key))
        return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray plain(cipherLength, '\0');
    int length = 0, tail = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1
        && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key, nonce) == 1
        && EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes, kHeader) == 1
        && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, cipher, cipherLength)
            == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTag, const_cast<unsigned char*>(tag)) == 1
        && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &tail) == 1;
    OPENSSL_cleanse(key, sizeof key);
    if (!ok)
        return std::nullopt;
    plain.resize(length + tail);
    return plain;
}

QByteArray TaskScriptContainer::encode(const QByteArray& plain, const QByteArray& password, quint32 iterations)
{
    QByteArray out(kMagic, 4);
    out.append(char(1));
    out.append(char(iterations >> 24))
        .append(char(iterations >> 16))
        .append(char(iterations >> 8))
        .append(char(iterations));
    unsigned char salt[kSalt], nonce[kNonce], key[kKey];
    if (RAND_bytes(salt, kSalt) != 1 || RAND_bytes(nonce, kNonce) != 1 || !deriveKey(password, salt, iterations, key))
        return {};
    out.append(reinterpret_cast<const char*>(salt), kSalt).append(reinterpret_cast<const char*>(nonce), kNonce);
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray cipher(plain.size() + 16, '\0');
    unsigned char tag[kTag];
    int length = 0, tail = 0;
    const auto* header = reinterpret_cast<const unsigned char*>(out.constData());
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonce, nullptr) == 1
        && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key, nonce) == 1
        && EVP_EncryptUpdate(ctx.get(), nullptr, &length, header, kHeader) == 1
        && EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length,
               reinterpret_cast<const unsigned char*>(plain.constData()), static_cast<int>(plain.size()))
            == 1
        && EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + length, &tail) == 1
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTag, tag) == 1;
    OPENSSL_cleanse(key, sizeof key);
    if (!ok)
        return {};
    cipher.resize(length + tail);
    return out + cipher + QByteArray(reinterpret_cast<const char*>(tag), kTag);
}

} // namespace memory
