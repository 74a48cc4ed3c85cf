#pragma once

#include <QString>

/// Access tokens in the form in which the settings file holds them.
namespace TokenProtection {

/// A text that only the current user can turn back into the token. An empty or already protected
/// text stays as it is. When protection fails the result is empty, never the bare token.
QString protect(const QString &token);

/// The token behind a stored text, which earlier versions wrote in the clear. Empty when it was
/// protected for another user or computer.
QString unprotect(const QString &stored);

} // namespace TokenProtection
