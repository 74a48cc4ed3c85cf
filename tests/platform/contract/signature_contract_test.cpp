#include "fixtures.h"
#include "platform/installer.h"
#include "steps.h"

using namespace platform;

namespace {

/// The files are those of with-signed-programs.
class SignatureContract : public testing::Test
{
protected:
    Result<std::string> signerOf(const fs::path &file) const
    {
        return verifiedSigner(fs::absolute(file), roots);
    }

    int refusalOf(const fs::path &file) const
    {
        const Result<std::string> signer = signerOf(file);
        return signer ? 0 : signer.error().code;
    }

    const fs::path roots = trustTestAuthority();
};

TEST_F(SignatureContract, AnUntouchedFileThatATrustedAuthorityVouchesForNamesItsPublisher)
{
    const Result<std::string> signer = signerOf("genuine.exe");
    ASSERT_TRUE(succeeded(signer));
    EXPECT_EQ(*signer, "Välmora, Oy");
}

TEST_F(SignatureContract, EveryOtherFileIsRefused)
{
    EXPECT_NE(refusalOf("missing.exe"), 0);
    EXPECT_NE(refusalOf(otherProcess()), 0);
    EXPECT_EQ(refusalOf("wrong_purpose.exe"), refusalCodeFor(SignatureFlaw::WrongPurpose));
    EXPECT_EQ(refusalOf("unknown_authority.exe"), refusalCodeFor(SignatureFlaw::UnknownAuthority));

    std::string forged = contentOf("genuine.exe");
    forged[forged.size() / 2] ^= 1;
    std::ofstream("forged.exe", std::ios::binary) << forged;
    EXPECT_EQ(refusalOf("forged.exe"), refusalCodeFor(SignatureFlaw::ChangedContent));
}

} // namespace
