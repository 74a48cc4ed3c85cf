#include "platform/ui_automation.h"

#include "platform/windows/automation_query.h"
#include "platform/windows/handle.h"
#include "platform/windows/text.h"

namespace platform {
namespace {

using Element = ComPtr<IUIAutomationElement>;
using TextGetter = decltype(&IUIAutomationElement::get_CachedName);

constexpr DWORD patienceMs = 2000;
constexpr auto wholeSubtree =
    TreeScope(TreeScope_Element | TreeScope_Children | TreeScope_Descendants);

std::string textOf(IUIAutomationElement &element, TextGetter cached, TextGetter current)
{
    BSTR text = nullptr;
    if (FAILED((element.*cached)(&text)) && FAILED((element.*current)(&text)))
        return {};
    const Owned<BSTR, SysFreeString> owned(text);
    return toUtf8({text, SysStringLen(text)});
}

std::string nameOf(IUIAutomationElement &element)
{
    return textOf(element, &IUIAutomationElement::get_CachedName,
                  &IUIAutomationElement::get_CurrentName);
}

bool isMinimized(IUIAutomationElement &element)
{
    VARIANT state{};
    element.GetCachedPropertyValue(UIA_WindowWindowVisualStatePropertyId, &state);
    const bool minimized = state.vt == VT_I4 && state.lVal == WindowVisualState_Minimized;
    VariantClear(&state);
    return minimized;
}

std::optional<UiElement> describe(const Element &found)
{
    if (!found)
        return std::nullopt;
    IUIAutomationElement &element = *found.Get();
    CONTROLTYPEID type = 0;
    if (FAILED(element.get_CachedControlType(&type)))
        element.get_CurrentControlType(&type);
    return UiElement{ControlType(type), nameOf(element),
                     textOf(element, &IUIAutomationElement::get_CachedAutomationId,
                            &IUIAutomationElement::get_CurrentAutomationId),
                     isMinimized(element), std::make_shared<Element>(found)};
}

IUIAutomationElement *nativeOf(const UiElement &element)
{
    return static_cast<const Element *>(element.handle.get())->Get();
}

std::vector<std::int32_t> runtimeIdOf(IUIAutomationElement &element)
{
    SAFEARRAY *array = nullptr;
    if (FAILED(element.GetRuntimeId(&array)) || !array)
        return {};
    const Owned<SAFEARRAY *, SafeArrayDestroy> owned(array);
    if (array->cDims != 1 || array->cbElements != sizeof(std::int32_t))
        return {};
    const auto *numbers = static_cast<const std::int32_t *>(array->pvData);
    return {numbers, numbers + array->rgsabound[0].cElements};
}

std::vector<FoundControl> controlsIn(IUIAutomationElementArray &elements)
{
    std::vector<FoundControl> controls;
    int count = 0;
    elements.get_Length(&count);
    for (int i = 0; i < count; ++i) {
        Element element;
        RECT box{};
        if (FAILED(elements.GetElement(i, element.GetAddressOf()))
            || FAILED(element->get_CachedBoundingRectangle(&box)))
            continue;
        controls.push_back({runtimeIdOf(*element.Get()),
                            nameOf(*element.Get()),
                            {box.left, box.top, box.right - box.left, box.bottom - box.top}});
    }
    return controls;
}

class ComAutomation final : public UiAutomation
{
public:
    Result<> open()
    {
        auto automation = createComObject<IUIAutomation>(__uuidof(CUIAutomation8));
        if (!automation)
            automation = createComObject<IUIAutomation>(__uuidof(CUIAutomation));
        if (!automation)
            return automation.error();
        m_automation = *automation;

        // Windows 7 has no time-outs to set.
        if (ComPtr<IUIAutomation2> timed; SUCCEEDED(m_automation.As(&timed))) {
            timed->put_ConnectionTimeout(patienceMs);
            timed->put_TransactionTimeout(patienceMs);
        }

        m_description =
            cacheRequest(*m_automation.Get(),
                         {UIA_ControlTypePropertyId, UIA_NamePropertyId, UIA_AutomationIdPropertyId,
                          UIA_WindowWindowVisualStatePropertyId});
        if (!m_description)
            return systemError(E_FAIL);
        return checkedCom(m_automation->get_ControlViewWalker(m_walker.GetAddressOf()));
    }

    std::optional<UiElement> foregroundElement() override
    {
        Element element;
        if (const HWND window = GetForegroundWindow())
            m_automation->ElementFromHandleBuildCache(window, m_description.Get(),
                                                      element.GetAddressOf());
        return describe(element);
    }

    std::vector<UiElement> topLevelElements() override
    {
        Element desktop;
        m_automation->GetRootElement(desktop.GetAddressOf());
        return desktop ? childrenOf(desktop.Get()) : std::vector<UiElement>();
    }

    std::vector<UiElement> childrenOf(const UiElement &element) override
    {
        return childrenOf(nativeOf(element));
    }

    std::optional<UiElement> parentOf(const UiElement &element) override
    {
        Element parent;
        m_walker->GetParentElementBuildCache(nativeOf(element), m_description.Get(),
                                             parent.GetAddressOf());
        return describe(parent);
    }

    int shellLanguage() override { return GetUserDefaultUILanguage(); }

    Result<std::vector<FoundControl>> findAll(const UiElement &root,
                                              const std::vector<WantedControl> &wanted,
                                              const StepReport &report) override
    {
        const auto condition = clickableCondition(*m_automation.Get(), wanted, report);
        if (!condition)
            return condition.error();

        const auto request =
            cacheRequest(*m_automation.Get(), {UIA_ControlTypePropertyId, UIA_NamePropertyId,
                                               UIA_BoundingRectanglePropertyId});
        if (!request)
            return Error{E_FAIL, "Could not get cacheRequest"};
        report("Got cacheRequest");

        ComPtr<IUIAutomationElementArray> found;
        const HRESULT status = nativeOf(root)->FindAllBuildCache(
            wholeSubtree, (*condition).Get(), request.Get(), found.GetAddressOf());
        if (FAILED(status))
            return Error{int(status), "FindAllBuildCache failed"};
        return found ? controlsIn(*found.Get()) : std::vector<FoundControl>();
    }

private:
    std::vector<UiElement> childrenOf(IUIAutomationElement *parent)
    {
        std::vector<UiElement> children;
        Element child;
        m_walker->GetFirstChildElementBuildCache(parent, m_description.Get(), child.GetAddressOf());
        while (child) {
            children.push_back(*describe(child));
            m_walker->GetNextSiblingElementBuildCache(
                nativeOf(children.back()), m_description.Get(), child.ReleaseAndGetAddressOf());
        }
        return children;
    }

    ComPtr<IUIAutomation> m_automation;
    ComPtr<IUIAutomationCacheRequest> m_description;
    ComPtr<IUIAutomationTreeWalker> m_walker;
};

} // namespace

// Windows asks the calling thread's own windows directly, without its event loop.
Result<std::unique_ptr<UiAutomation>> createUiAutomation(std::function<void()>)
{
    auto automation = std::make_unique<ComAutomation>();
    if (const Result<> opened = automation->open(); !opened)
        return opened.error();
    return {std::move(automation)};
}

} // namespace platform
