#pragma once

#include <string>
#include <vector>

namespace support {

/// Keeps a layer of the framework initialised for as long as it exists.
class Layer
{
public:
    Layer(int (*init)(void *), void (*deinit)());
    ~Layer() { m_deinit(); }
    Layer(const Layer &) = delete;
    Layer &operator=(const Layer &) = delete;

private:
    void (*m_deinit)();
};

/// The base layer, starting with an empty trace.
struct BaseLayer : Layer
{
    BaseLayer();
};

/// The lines that any thread has written to the trace since the last call.
std::vector<std::string> takeTrace();

} // namespace support
