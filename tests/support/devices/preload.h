#pragma once

#include <QProcessEnvironment>

namespace simulated {

/// Has a program load the library before all others, which AddressSanitizer must be told to allow.
inline void preload(QProcessEnvironment &environment, const QString &library)
{
    environment.insert("LD_PRELOAD", environment.value("LD_PRELOAD") + ' ' + library);
    environment.insert("ASAN_OPTIONS",
                       environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
}

} // namespace simulated
