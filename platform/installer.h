#pragma once

#include "platform/result.h"

#include <filesystem>

namespace platform {

/// Checks the signature embedded in a file: that it covers the content, and that a trusted
/// authority has issued its certificate for signing code. Gives the certificate's common name.
/// `trustedRoots` is a PEM file, for the systems that keep no such authorities of their own.
Result<std::string> verifiedSigner(const std::filesystem::path &file,
                                   const std::filesystem::path &trustedRoots);

/// Starts a downloaded program in the foreground. `parameters` is the rest of its command line, in
/// which double quotes hold blanks together; no shell reads it.
Result<> startInstaller(const std::filesystem::path &file, const std::string &parameters);

} // namespace platform
