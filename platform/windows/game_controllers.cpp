#include "platform/game_controllers.h"

#include "platform/windows/com_object.h"
#include "platform/windows/text.h"

#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>
#include <dinputd.h>

namespace platform {
namespace {

constexpr std::size_t mostControllers = 255;

class DirectInputController final : public GameController
{
public:
    DirectInputController(ComPtr<IDirectInputDevice8W> device, const DIDEVICEINSTANCEW &identity)
        : m_device(std::move(device))
        , m_identity(identity)
    {}

    ~DirectInputController() override { m_device->Unacquire(); }

    Result<> setUp(HWND window)
    {
        HRESULT status = m_device->SetDataFormat(&c_dfDIJoystick2);
        if (SUCCEEDED(status))
            status = m_device->SetCooperativeLevel(window, DISCL_EXCLUSIVE | DISCL_BACKGROUND);
        if (SUCCEEDED(status))
            m_device->Acquire(); // When it is refused for now, poll() tries again.
        return checkedCom(status);
    }

    std::string name() const override { return toUtf8(m_identity.tszProductName); }

    std::string productGuid() const override
    {
        wchar_t text[40] = {};
        StringFromGUID2(m_identity.guidProduct, text, std::size(text));
        return toUtf8(text);
    }

    Result<ControllerButtons> poll() override
    {
        DIJOYSTATE2 state{};
        HRESULT status = m_device->Poll();
        if (SUCCEEDED(status))
            status = m_device->GetDeviceState(sizeof state, &state);
        if (FAILED(status)) {
            m_device->Acquire();
            return systemError(status);
        }

        constexpr BYTE downBit = 0x80;
        ControllerButtons buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i] = state.rgbButtons[i] & downBit;
        return buttons;
    }

private:
    const ComPtr<IDirectInputDevice8W> m_device;
    const DIDEVICEINSTANCEW m_identity;
};

BOOL CALLBACK collect(const DIDEVICEINSTANCEW *identity, void *context)
{
    auto &identities = *static_cast<std::vector<DIDEVICEINSTANCEW> *>(context);
    identities.push_back(*identity);
    return identities.size() < mostControllers ? DIENUM_CONTINUE : DIENUM_STOP;
}

} // namespace

Result<GameControllers> openGameControllers(std::uintptr_t window)
{
    ComPtr<IDirectInput8W> input;
    ComPtr<IDirectInputJoyConfig8> configuration;
    std::vector<DIDEVICEINSTANCEW> identities;
    HRESULT status =
        DirectInput8Create(GetModuleHandleW(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8W,
                           reinterpret_cast<void **>(input.GetAddressOf()), nullptr);
    if (SUCCEEDED(status))
        status = input->QueryInterface(IID_IDirectInputJoyConfig8,
                                       reinterpret_cast<void **>(configuration.GetAddressOf()));
    if (SUCCEEDED(status))
        status =
            input->EnumDevices(DI8DEVCLASS_GAMECTRL, collect, &identities, DIEDFL_ATTACHEDONLY);
    if (FAILED(status))
        return systemError(status);

    GameControllers controllers;
    for (const DIDEVICEINSTANCEW &identity : identities) {
        ComPtr<IDirectInputDevice8W> device;
        if (FAILED(input->CreateDevice(identity.guidInstance, device.GetAddressOf(), nullptr)))
            continue;
        // One that fails must not cost the user the switches of the others.
        auto controller = std::make_unique<DirectInputController>(std::move(device), identity);
        if (const Result<> ready = controller->setUp(reinterpret_cast<HWND>(window)); !ready)
            controllers.setUpError = ready.error();
        else
            controllers.attached.push_back(std::move(controller));
    }
    return controllers;
}

} // namespace platform
