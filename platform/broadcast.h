#pragma once

#include "platform/result.h"

#include <functional>
#include <memory>

/// Named messages, without content, between the programs of the user's log-on.
namespace platform {

/// Reaches whoever listens for the name at this moment, and does not wait for them.
Result<> broadcast(const std::string &name);

/// Listens for as long as it exists, and reports nothing after its destructor has returned.
class BroadcastListener
{
public:
    virtual ~BroadcastListener() = default;
};

/// The handler is called on any thread.
Result<std::unique_ptr<BroadcastListener>> listenForBroadcast(const std::string &name,
                                                              std::function<void()> handler);

} // namespace platform
