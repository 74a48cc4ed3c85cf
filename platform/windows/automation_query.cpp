#include "platform/windows/automation_query.h"

namespace platform {
namespace {

using Condition = ComPtr<IUIAutomationCondition>;

/// Once a step has failed, the later ones do nothing and give null.
class ConditionBuilder
{
public:
    ConditionBuilder(IUIAutomation &automation, const UiAutomation::StepReport &report)
        : m_automation(automation)
        , m_report(report)
    {}

    Result<Condition> build(const std::vector<WantedControl> &wanted)
    {
        std::vector<Condition> parts{
            step("control view condition", "controlViewCondition",
                 [&](auto made) { return m_automation.get_ControlViewCondition(made); })};
        if (!wanted.empty())
            parts.push_back(ofAnyType(wanted));
        parts.push_back(step("enabledCondition", flagIs(UIA_IsEnabledPropertyId, true)));
        parts.push_back(step("offscreenCondition", flagIs(UIA_IsOffscreenPropertyId, false)));
        const Condition combined = step("combinedCondition", allOf(parts));
        if (m_failure)
            return *m_failure;
        return combined;
    }

private:
    using Maker = std::function<HRESULT(IUIAutomationCondition **made)>;
    using Junction = decltype(&IUIAutomation::CreateAndConditionFromNativeArray);

    Condition ofAnyType(const std::vector<WantedControl> &wanted)
    {
        const Condition focusable = step("control isKeyboardFocusable", "isKeyboardFocusable",
                                         flagIs(UIA_IsKeyboardFocusablePropertyId, true));
        std::vector<Condition> types;
        for (const WantedControl &control : wanted) {
            Condition type = step("condition", "condition ", typeIs(control.type));
            if (control.onlyIfFocusable)
                type = make("condition ", allOf({type, focusable}));
            types.push_back(type);
        }
        if (types.size() == 1)
            return step("controlTypeCondition", [&](auto made) { return types[0].CopyTo(made); });
        return make("controlTypeCondition",
                    joined(&IUIAutomation::CreateOrConditionFromNativeArray, types));
    }

    Maker typeIs(ControlType type)
    {
        VARIANT value{};
        value.vt = VT_I4;
        value.lVal = LONG(type);
        return propertyIs(UIA_ControlTypePropertyId, value);
    }

    Maker flagIs(PROPERTYID property, bool set)
    {
        VARIANT value{};
        value.vt = VT_BOOL;
        value.boolVal = set ? VARIANT_TRUE : VARIANT_FALSE;
        return propertyIs(property, value);
    }

    Maker propertyIs(PROPERTYID property, VARIANT value)
    {
        return
            [=](auto made) { return m_automation.CreatePropertyCondition(property, value, made); };
    }

    Maker allOf(const std::vector<Condition> &parts)
    {
        return joined(&IUIAutomation::CreateAndConditionFromNativeArray, parts);
    }

    Maker joined(Junction junction, const std::vector<Condition> &parts)
    {
        return [=](auto made) {
            std::vector<IUIAutomationCondition *> pointers;
            for (const Condition &part : parts)
                pointers.push_back(part.Get());
            return (m_automation.*junction)(pointers.data(), int(pointers.size()), made);
        };
    }

    Condition step(const std::string &name, const Maker &maker) { return step(name, name, maker); }

    Condition step(const std::string &name, const std::string &nameInError, const Maker &maker)
    {
        const Condition condition = make(nameInError, maker);
        if (condition)
            m_report(("Got " + name).c_str());
        return condition;
    }

    Condition make(const std::string &nameInError, const Maker &maker)
    {
        Condition condition;
        if (m_failure)
            return condition;
        if (const HRESULT status = maker(condition.GetAddressOf()); FAILED(status) || !condition)
            m_failure = Error{int(status), "Could not get " + nameInError};
        return condition;
    }

    IUIAutomation &m_automation;
    const UiAutomation::StepReport &m_report;
    std::optional<Error> m_failure;
};

} // namespace

ComPtr<IUIAutomationCacheRequest> cacheRequest(IUIAutomation &automation,
                                               std::initializer_list<PROPERTYID> properties)
{
    ComPtr<IUIAutomationCacheRequest> request;
    if (FAILED(automation.CreateCacheRequest(request.GetAddressOf())))
        return nullptr;
    for (const PROPERTYID property : properties) {
        if (FAILED(request->AddProperty(property)))
            return nullptr;
    }
    return request;
}

Result<Condition> clickableCondition(IUIAutomation &automation,
                                     const std::vector<WantedControl> &wanted,
                                     const UiAutomation::StepReport &report)
{
    return ConditionBuilder(automation, report).build(wanted);
}

} // namespace platform
