#pragma once

#include <QtGlobal>

#include <vector>

/// What has to be running before the application object is built, and after it is gone.
class Runtime
{
public:
    Runtime() = default;
    /// Stops what was started, in reverse order.
    ~Runtime();
    Q_DISABLE_COPY_MOVE(Runtime)

    /// Throws an `Exception` at the first failure.
    void start();

private:
    std::vector<void (*)()> m_stopFunctions;
};
