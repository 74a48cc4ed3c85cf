#include "platform/windows_key_lock.h"

#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>

// XCB instead of Xlib, because it reports a refused grab to the connection that asked for it and
// not to a handler of the whole process.

namespace platform {
namespace {

constexpr int modifierCombinations = 1 << 8;

/// The keys go to a connection that never reads them.
class KeyGrab : public WindowsKeyLock
{
public:
    ~KeyGrab() override
    {
        if (isConnected()) {
            xcb_ungrab_key(m_connection.get(), XCB_GRAB_ANY, root(), XCB_MOD_MASK_ANY);
            awaitServer();
        }
    }

    bool isConnected() const { return !xcb_connection_has_error(m_connection.get()); }

    void grabWindowsKeys()
    {
        xcb_connection_t *connection = m_connection.get();
        const xcb_setup_t *setup = xcb_get_setup(connection);
        const int keyCount = setup->max_keycode - setup->min_keycode + 1;
        const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
            xcb_get_keyboard_mapping_reply(
                connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, keyCount),
                nullptr),
            std::free);
        if (!mapping)
            return;

        const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
        for (int key = 0; key < keyCount; ++key, symbols += mapping->keysyms_per_keycode) {
            if (*symbols == XK_Super_L || *symbols == XK_Super_R)
                grab(setup->min_keycode + key);
        }
        awaitServer();
    }

private:
    xcb_window_t root() const
    {
        return xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
    }

    /// One combination at a time: all at once would be refused if another client held any.
    void grab(xcb_keycode_t key)
    {
        for (int modifiers = 0; modifiers < modifierCombinations; ++modifiers)
            xcb_grab_key(m_connection.get(), false, root(), modifiers, key, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC);
    }

    void awaitServer()
    {
        xcb_connection_t *connection = m_connection.get();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection{
        xcb_connect(nullptr, nullptr), xcb_disconnect};
};

} // namespace

Result<std::unique_ptr<WindowsKeyLock>> lockWindowsKeys()
{
    auto grab = std::make_unique<KeyGrab>();
    if (!grab->isConnected())
        return Error{ENOTCONN, "Cannot open the X display"};
    grab->grabWindowsKeys();
    return {std::move(grab)};
}

} // namespace platform
