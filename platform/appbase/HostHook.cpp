#include "HostHook.h"
#include "DorvikLog.h"

#include <QDebug>

HostHookBase::HostHookBase(HookRegistry* registry, const char* name) : m_name(name)
{
    if (registry)
        registry->m_hooks.push_back(this);
}

void HostHookBase::warnUnset() const
{
    if (m_warned)
        return;
    m_warned = true;
    qCWarning(lcDorvik).noquote() << "host hook" << m_name << "is not set: the call does nothing";
}

QStringList HookRegistry::unsetHooks() const
{
    QStringList names;
    for (const HostHookBase* hook : m_hooks)
        if (!hook->isSet())
            names << QString::fromLatin1(hook->name());
    return names;
}

void HookRegistry::clearHooks()
{
    for (HostHookBase* hook : m_hooks)
        hook->clear();
}
