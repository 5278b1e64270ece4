#pragma once
// The hooks of a host: the process-wide objects through which a library asks
// a layer above it for something (the design window asks the frame through
// EditorHost, the main window through JxWindowHost). The frame sets every
// hook once at start-up.
//
// A hook that is not set does nothing when called and answers an empty value
// (null, false, an empty text), so a caller without that object skips the
// step. The first such call of each hook logs a warning naming the hook, so
// a hook the frame forgot shows in the log instead of as a silent no-op, and
// a host lists its unset hooks (HookRegistry::unsetHooks): the program's
// start-up test requires that list to be empty for the running program.
//
// GUI thread only.

#include <QStringList>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class HookRegistry;

class HostHookBase {
public:
    HostHookBase(HookRegistry* registry, const char* name);
    virtual ~HostHookBase() = default;
    HostHookBase(const HostHookBase&) = delete;
    HostHookBase& operator=(const HostHookBase&) = delete;

    const char* name() const { return m_name; }
    virtual bool isSet() const = 0;
    virtual void clear() = 0;

protected:
    // Logs, the first time only, that this hook was called while unset.
    void warnUnset() const;

private:
    const char* m_name;
    mutable bool m_warned = false;
};

template <typename Signature>
class HostHook;

template <typename R, typename... Args>
class HostHook<R(Args...)> : public HostHookBase {
public:
    using Function = std::function<R(Args...)>;

    HostHook(HookRegistry* registry, const char* name) : HostHookBase(registry, name) {}

    HostHook& operator=(Function function)
    {
        m_function = std::move(function);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(m_function); }
    bool isSet() const override { return static_cast<bool>(m_function); }
    void clear() override { m_function = nullptr; }
    const Function& function() const { return m_function; }

    R operator()(Args... args) const
    {
        if (m_function)
            return m_function(std::forward<Args>(args)...);
        warnUnset();
        if constexpr (!std::is_void_v<R>)
            return R();
    }

private:
    Function m_function;
};

class HookRegistry {
public:
    // The names of the hooks that are not set, in declaration order.
    QStringList unsetHooks() const;
    // Forgets every hook (tests start from an empty host).
    void clearHooks();

private:
    friend class HostHookBase;
    std::vector<HostHookBase*> m_hooks;
};
