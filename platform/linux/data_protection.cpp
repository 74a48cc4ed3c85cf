// Protected data is nonce + AES-256-GCM cipher text + tag. The key is random and lives in a file
// that only the user can read, outside the product folder, so that no copy of the settings and no
// backup carries it along.

#include "platform/data_protection.h"

#include "platform/linux/error.h"
#include "platform/linux/file_descriptor.h"
#include "platform/linux/xdg.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/file.h>

#include <array>
#include <memory>

namespace platform {
namespace {

constexpr int nonceSize = 12;
constexpr int tagSize = 16;

using Key = std::array<unsigned char, 32>;
enum class Direction { Decrypt, Encrypt };

unsigned char *bytes(std::string &text)
{
    return reinterpret_cast<unsigned char *>(text.data());
}

/// The user's key. Encrypting makes one when there is none.
Result<Key> userKey(Direction direction)
{
    const auto dataHome = xdg::dataHome();
    if (!dataHome)
        return dataHome.error();
    const std::filesystem::path path = *dataHome / "Velmora" / "data-protection.key";

    const bool mayCreate = direction == Direction::Encrypt;
    std::error_code reportedByOpen;
    if (mayCreate)
        std::filesystem::create_directories(path.parent_path(), reportedByOpen);
    const FileDescriptor file(
        open(path.c_str(), O_CLOEXEC | (mayCreate ? O_RDWR | O_CREAT : O_RDONLY), 0600));
    if (!file || flock(file.get(), LOCK_EX) != 0)
        return systemError();

    Key key{};
    const auto keySize = ssize_t(key.size());
    const ssize_t stored = read(file.get(), key.data(), key.size());
    if (stored == keySize)
        return key;
    if (stored < 0)
        return systemError();

    // Part of a key has never protected anything that could still be read.
    if (!mayCreate || RAND_priv_bytes(key.data(), int(keySize)) != 1)
        return systemError(ENOKEY);
    if (pwrite(file.get(), key.data(), key.size(), 0) != keySize || fsync(file.get()) != 0)
        return systemError();
    return key;
}

/// Converts `text` in place. Encrypting writes the tag, decrypting checks it.
Result<> convert(Direction direction, std::string nonce, std::string &text, std::string &tag)
{
    const auto key = userKey(direction);
    if (!key)
        return key.error();

    const bool encrypts = direction == Direction::Encrypt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX *cipher = owner.get();
    int length = 0;
    const bool done =
        cipher
        && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key->data(), bytes(nonce),
                             encrypts)
        && EVP_CipherUpdate(cipher, bytes(text), &length, bytes(text), int(text.size()))
        && (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, bytes(tag)))
        && EVP_CipherFinal_ex(cipher, bytes(text) + length, &length)
        && (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, bytes(tag)));
    if (!done)
        return systemError(EBADMSG);
    return {};
}

} // namespace

Result<std::string> protectData(std::string_view secret)
{
    std::string nonce(nonceSize, '\0');
    if (RAND_bytes(bytes(nonce), nonceSize) != 1)
        return systemError(EAGAIN);

    std::string text(secret);
    std::string tag(tagSize, '\0');
    if (const auto converted = convert(Direction::Encrypt, nonce, text, tag); !converted)
        return converted.error();
    return nonce + text + tag;
}

Result<std::string> unprotectData(std::string_view protectedData)
{
    if (protectedData.size() < nonceSize + tagSize)
        return systemError(EBADMSG);

    const std::string nonce(protectedData.substr(0, nonceSize));
    std::string text(protectedData.substr(nonceSize, protectedData.size() - nonceSize - tagSize));
    std::string tag(protectedData.substr(protectedData.size() - tagSize));
    if (const auto converted = convert(Direction::Decrypt, nonce, text, tag); !converted)
        return converted.error();
    return text;
}

} // namespace platform
