#include "platform/installer.h"

#include "platform/linux/error.h"
#include "platform/linux/spawn.h"

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/x509v3.h>

#include <charconv>
#include <climits>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

// A signed installer, as scripts/sign-installer writes it, is its content, a detached CMS
// signature in DER, the signature's length in eight decimal digits, and the marker.

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view marker = "~signed installer~\n";
constexpr std::size_t lengthDigits = 8;

template <typename T, void (*release)(T *)>
struct Releaser
{
    void operator()(T *object) const { release(object); }
};
template <typename T, void (*release)(T *)>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

struct SignedFile
{
    std::string_view content;
    std::string_view signature;
};

Error rejection(const std::string &reason)
{
    return {EKEYREJECTED, reason};
}

Error openSslError()
{
    const char *reason = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();
    return rejection(reason ? reason : "the signature is not valid");
}

Result<std::string> readWhole(const fs::path &file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > INT_MAX)
        return systemError(error ? error.value() : EFBIG);
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size)))
        return systemError(EIO);
    return bytes;
}

std::optional<SignedFile> split(std::string_view bytes)
{
    if (bytes.size() < lengthDigits + marker.size()
        || bytes.substr(bytes.size() - marker.size()) != marker)
        return std::nullopt;
    bytes.remove_suffix(lengthDigits + marker.size());

    std::size_t length = 0;
    std::from_chars(bytes.end(), bytes.end() + lengthDigits, length);
    if (length == 0 || length > bytes.size())
        return std::nullopt;
    return SignedFile{bytes.substr(0, bytes.size() - length), bytes.substr(bytes.size() - length)};
}

Owned<BIO, BIO_free_all> readerOf(std::string_view bytes)
{
    return Owned<BIO, BIO_free_all>(BIO_new_mem_buf(bytes.data(), int(bytes.size())));
}

Result<std::string> commonName(X509 *certificate)
{
    const X509_NAME *subject = X509_get_subject_name(certificate);
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0)
        return rejection("the certificate names nobody");

    unsigned char *text = nullptr;
    const int length =
        ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
    if (length < 0)
        return openSslError();
    std::string name(text, text + length);
    OPENSSL_free(text);
    return name;
}

Result<std::string> signerOf(CMS_ContentInfo *verified)
{
    const auto *signers = CMS_get0_SignerInfos(verified);
    if (sk_CMS_SignerInfo_num(signers) != 1)
        return rejection("the file has several signers");

    X509 *certificate = nullptr;
    CMS_SignerInfo_get0_algs(sk_CMS_SignerInfo_value(signers, 0), nullptr, &certificate, nullptr,
                             nullptr);
    if (!(X509_get_extension_flags(certificate) & EXFLAG_XKUSAGE)
        || !(X509_get_extended_key_usage(certificate) & XKU_CODE_SIGN))
        return rejection("the certificate is not for signing code");
    return commonName(certificate);
}

std::vector<std::string> splitParameters(const std::string &parameters)
{
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (const char c : parameters) {
        if (!quoted && (c == ' ' || c == '\t')) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true))
            words.emplace_back();
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    return words;
}

} // namespace

Result<std::string> verifiedSigner(const fs::path &file, const fs::path &trustedRoots)
{
    const auto bytes = readWhole(file);
    if (!bytes)
        return bytes.error();
    const auto parts = split(*bytes);
    if (!parts)
        return rejection("the file is not signed");

    const Owned<X509_STORE, X509_STORE_free> roots(X509_STORE_new());
    if (!roots || !X509_STORE_load_file(roots.get(), trustedRoots.c_str()))
        return rejection("there are no trusted roots");
    // OpenSSL would ask for an e-mail certificate; signerOf() checks the purpose.
    X509_STORE_set_purpose(roots.get(), X509_PURPOSE_ANY);

    const Owned<CMS_ContentInfo, CMS_ContentInfo_free> signature(
        d2i_CMS_bio(readerOf(parts->signature).get(), nullptr));
    const auto content = readerOf(parts->content);
    if (!signature || !content || CMS_is_detached(signature.get()) != 1
        || !CMS_verify(signature.get(), nullptr, roots.get(), content.get(), nullptr, CMS_BINARY))
        return openSslError();
    return signerOf(signature.get());
}

Result<> startInstaller(const fs::path &file, const std::string &parameters)
{
    std::error_code error;
    fs::permissions(file, fs::perms::owner_exec, fs::perm_options::add, error);
    if (error)
        return systemError(error.value());

    std::vector<std::string> command = splitParameters(parameters);
    command.insert(command.begin(), fs::absolute(file, error));
    return spawnDetached(std::move(command));
}

} // namespace platform
