#include "platform/installer.h"

#include "platform/windows/error.h"
#include "platform/windows/shell_execute.h"
#include "platform/windows/text.h"

#include <shellapi.h>
#include <softpub.h>
#include <wintrust.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace platform {
namespace {

bool maySignCode(PCCERT_CONTEXT certificate)
{
    int count = 0;
    DWORD size = 0;
    if (!CertGetValidUsages(1, &certificate, &count, nullptr, &size))
        return false;
    if (count < 0) // It is not limited to any purposes.
        return true;

    // The buffer takes the pointers, and behind them the texts that they point to.
    std::vector<LPSTR> purposes(size / sizeof(LPSTR) + 1);
    return CertGetValidUsages(1, &certificate, &count, purposes.data(), &size)
           && std::any_of(purposes.begin(), purposes.begin() + count, [](std::string_view purpose) {
                  return purpose == szOID_PKIX_KP_CODE_SIGNING;
              });
}

/// An Authenticode check, whose findings can be read for as long as it exists.
class Verification
{
public:
    explicit Verification(const std::filesystem::path &file)
        : m_path(nativePath(file))
    {
        m_file.cbStruct = sizeof m_file;
        m_file.pcwszFilePath = m_path.c_str();
        m_request.cbStruct = sizeof m_request;
        m_request.dwUIChoice = WTD_UI_NONE;
        m_request.dwUnionChoice = WTD_CHOICE_FILE;
        m_request.pFile = &m_file;
        m_status = perform(WTD_STATEACTION_VERIFY);
    }

    Verification(const Verification &) = delete;
    ~Verification() { perform(WTD_STATEACTION_CLOSE); }

    Result<PCCERT_CONTEXT> signingCertificate() const
    {
        if (m_status != ERROR_SUCCESS)
            return systemError(m_status);

        CRYPT_PROVIDER_DATA *findings = WTHelperProvDataFromStateData(m_request.hWVTStateData);
        const CRYPT_PROVIDER_SGNR *signer =
            findings ? WTHelperGetProvSignerFromChain(findings, 0, FALSE, 0) : nullptr;
        if (!signer || signer->csCertChain == 0 || !signer->pChainContext)
            return systemError(TRUST_E_NO_SIGNER_CERT);

        // A trust policy can be set to let an unknown authority pass, as Wine's does.
        constexpr DWORD unknownAuthority =
            CERT_TRUST_IS_UNTRUSTED_ROOT | CERT_TRUST_IS_PARTIAL_CHAIN;
        if (signer->pChainContext->TrustStatus.dwErrorStatus & unknownAuthority)
            return systemError(CERT_E_UNTRUSTEDROOT);

        // Nor does Wine's look at what the certificate was issued for.
        const PCCERT_CONTEXT certificate = signer->pasCertChain[0].pCert;
        if (!maySignCode(certificate))
            return systemError(CERT_E_WRONG_USAGE);
        return certificate;
    }

private:
    LONG perform(DWORD stateAction)
    {
        GUID policy = WINTRUST_ACTION_GENERIC_VERIFY_V2;
        m_request.dwStateAction = stateAction;
        return WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &policy, &m_request);
    }

    const std::wstring m_path;
    WINTRUST_FILE_INFO m_file{};
    WINTRUST_DATA m_request{};
    LONG m_status = 0;
};

std::string commonNameOf(PCCERT_CONTEXT certificate)
{
    char attribute[] = szOID_COMMON_NAME;
    const auto read = [&](wchar_t *name, DWORD size) {
        return CertGetNameStringW(certificate, CERT_NAME_ATTR_TYPE, 0, attribute, name, size);
    };
    std::wstring name(read(nullptr, 0), L'\0');
    name.resize(read(name.data(), DWORD(name.size())) - 1);
    return toUtf8(name);
}

} // namespace

Result<std::string> verifiedSigner(const std::filesystem::path &file, const std::filesystem::path &)
{
    const Verification verification(file);
    const Result<PCCERT_CONTEXT> certificate = verification.signingCertificate();
    if (!certificate)
        return certificate.error();
    return commonNameOf(*certificate);
}

Result<> startInstaller(const std::filesystem::path &file, const std::string &parameters)
{
    // The updater ends right afterwards, so the shell cannot finish the start in the background.
    return shellExecute(nullptr, file, parameters, SW_SHOW, SEE_MASK_NOASYNC);
}

} // namespace platform
