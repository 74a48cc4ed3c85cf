#include "actuators/inputsender.h"

#include "core/log.h"
#include "input/inputlistenersingleton.h"
#include "platform/key_codes.h"

using platform::KeyInput;
using platform::MouseInput;

InputSender::InputSender(std::unique_ptr<platform::InputInjector> injector)
    : m_injector(std::move(injector))
{}

platform::Result<> InputSender::send(const std::vector<KeyInput> &keys)
{
    platform::Result<> sent = inject(keys);
    if (!sent) {
        std::set<Key> maybeDown;
        for (const KeyInput &key : keys) {
            if (key.down && key.form != KeyInput::Unicode)
                maybeDown.insert({key.form, key.code});
        }
        release(maybeDown);
    }
    return sent;
}

platform::Result<> InputSender::inject(const std::vector<KeyInput> &keys)
{
    InputListenerSingleton *listener = InputListenerSingleton::instance();
    for (const KeyInput &key : keys) {
        if (key.form == KeyInput::VirtualKey)
            listener->ignoreInput(key.code, 1);
        else if (key.form == KeyInput::ScanCode)
            listener->ignoreInput(platform::virtualKeyOfScanCode(key.code), 1);
    }
    platform::Result<> sent = m_injector->send(keys);
    listener->endIgnoring();
    if (!sent)
        return sent;

    for (const KeyInput &key : keys) {
        if (key.down && key.form != KeyInput::Unicode)
            m_heldKeys.insert({key.form, key.code});
        else
            m_heldKeys.erase({key.form, key.code});
    }
    return {};
}

platform::Result<> InputSender::send(const MouseInput &input)
{
    InputListenerSingleton *listener = InputListenerSingleton::instance();
    if (input.action == MouseInput::ButtonDown || input.action == MouseInput::ButtonUp)
        listener->ignoreInput(input.value, 1);
    platform::Result<> sent = m_injector->send(input);
    listener->endIgnoring();

    if (sent && input.action == MouseInput::ButtonDown)
        m_heldButtons.insert(input.value);
    else if (sent && input.action == MouseInput::ButtonUp)
        m_heldButtons.erase(input.value);
    return sent;
}

void InputSender::releaseAll()
{
    release(std::exchange(m_heldKeys, {}));
    for (const int button : std::exchange(m_heldButtons, {})) {
        if (const auto sent = send(MouseInput{MouseInput::ButtonUp, button, {}}); !sent)
            LOG_ERROR("SendInput: %i", sent.error().code);
    }
}

void InputSender::release(const std::set<Key> &keys)
{
    // One by one, so that a key that is refused does not keep the others down.
    for (const auto &[form, code] : keys) {
        if (const auto sent = inject({{form, code, false}}); !sent)
            LOG_ERROR("SendInput: %i", sent.error().code);
    }
}
