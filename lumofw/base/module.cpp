#include "lumofw/base/module.h"

#include "lumofw/base/array.h"
#include "lumofw/base/list.h"
#include "lumofw/base/trace.h"

#include <array>
#include <bitset>
#include <optional>
#include <utility>

namespace {

constexpr char tag[] = "LumofwBase/Init";
constexpr std::size_t tlsIndexCount = 64;

/// The calling thread's data blocks, by the thread-local index of their list.
thread_local std::array<char *, tlsIndexCount> threadBlocks{};
std::bitset<tlsIndexCount> usedTlsIndices;

/// The records of the initialised lists, in the order of initialisation.
LumofwList registry;

struct Module
{
    const LumofwModuleDescriptor *descriptor;
    std::size_t staticOffset;
    std::size_t tlsOffset;
};

/// An initialised list. It is in the registry for as long as it exists.
class ListRecord : public LumofwListNode, public lumofw::HeapObject
{
public:
    explicit ListRecord(LumofwModuleList list)
        : m_list(list)
    {
        lumofw_list_append(&registry, this);
    }

    ~ListRecord()
    {
        stopModules();
        lumofw_list_remove(&registry, this);
        if (m_tlsIndex)
            usedTlsIndices.reset(*m_tlsIndex);
    }

    LumofwModuleList list() const { return m_list; }

    int initialise(void *argument)
    {
        if (const int status = allocate())
            return status;
        if (const int status = startModules(argument))
            return status;
        return attach();
    }

    int attach()
    {
        if (threadBlock())
            return LUMOFW_OK;
        if (m_tlsIndex) {
            threadBlocks[*m_tlsIndex] = static_cast<char *>(lumofw_calloc(1, m_tlsSize));
            if (!threadBlock())
                return LUMOFW_ERROR_NO_MEMORY;
        }
        for (int i = 0; i < m_modules.count; ++i) {
            const LumofwModuleDescriptor &module = *m_list[i];
            if (const int status = module.threadInit ? module.threadInit() : LUMOFW_OK) {
                LUMOFW_LOG_FATAL(tag, "Module %s thread initialization failed (code %d)",
                                 module.name, status);
                detachFirst(i);
                return status;
            }
        }
        return LUMOFW_OK;
    }

    void detach()
    {
        if (!m_tlsIndex || threadBlock())
            detachFirst(m_modules.count);
    }

    const Module *find(const LumofwModuleDescriptor *descriptor) const
    {
        for (const Module &module : m_modules) {
            if (module.descriptor == descriptor)
                return &module;
        }
        return nullptr;
    }

    char *staticBlock() const { return m_staticBlock.get(); }
    char *threadBlock() const { return m_tlsIndex ? threadBlocks[*m_tlsIndex] : nullptr; }

private:
    int allocate()
    {
        constexpr std::size_t alignment = alignof(std::max_align_t);
        std::size_t staticSize = 0;
        for (LumofwModuleList entry = m_list; *entry; ++entry) {
            const Module module{*entry, staticSize, m_tlsSize};
            if (!lumofw_array_append(&m_modules, 1, &module))
                return LUMOFW_ERROR_NO_MEMORY;
            staticSize += lumofw::roundUp((*entry)->staticSize, alignment);
            m_tlsSize += lumofw::roundUp((*entry)->tlsSize, alignment);
        }
        if (staticSize > 0) {
            m_staticBlock.reset(static_cast<char *>(lumofw_calloc(1, staticSize)));
            if (!m_staticBlock)
                return LUMOFW_ERROR_NO_MEMORY;
        }
        return m_tlsSize > 0 ? claimTlsIndex() : LUMOFW_OK;
    }

    int claimTlsIndex()
    {
        for (std::size_t index = 0; index < tlsIndexCount; ++index) {
            if (!usedTlsIndices[index]) {
                usedTlsIndices.set(index);
                m_tlsIndex = index;
                return LUMOFW_OK;
            }
        }
        return LUMOFW_ERROR_NO_TLS_INDEX;
    }

    int startModules(void *argument)
    {
        for (; m_started < m_modules.count; ++m_started) {
            const LumofwModuleDescriptor &module = *m_list[m_started];
            LUMOFW_LOG_VERBOSE(tag, "Initializing module %s", module.name);
            if (const int status = module.staticInit ? module.staticInit(argument) : LUMOFW_OK) {
                LUMOFW_LOG_FATAL(tag, "Module %s initialization failed (code %d)", module.name,
                                 status);
                return status;
            }
        }
        return LUMOFW_OK;
    }

    void stopModules()
    {
        while (m_started > 0) {
            if (const auto deinit = m_list[--m_started]->staticDeinit)
                deinit();
        }
    }

    void detachFirst(int count)
    {
        while (count > 0) {
            if (const auto deinit = m_list[--count]->threadDeinit)
                deinit();
        }
        if (m_tlsIndex)
            lumofw::freeBlock(std::exchange(threadBlocks[*m_tlsIndex], nullptr));
    }

    const LumofwModuleList m_list;
    lumofw::Array<Module> m_modules;
    lumofw::Block<char> m_staticBlock;
    std::size_t m_tlsSize = 0;
    std::optional<std::size_t> m_tlsIndex;
    int m_started = 0; ///< how many modules have passed their static init
};

template <typename Predicate>
ListRecord *findRecord(Predicate matches)
{
    for (LumofwListNode *node = registry.head; node; node = node->next) {
        if (auto *record = static_cast<ListRecord *>(node); matches(*record))
            return record;
    }
    return nullptr;
}

ListRecord *recordOf(LumofwModuleList list)
{
    return findRecord([list](const ListRecord &record) { return record.list() == list; });
}

ListRecord *recordWith(const LumofwModuleDescriptor *module)
{
    return findRecord([module](const ListRecord &record) { return record.find(module); });
}

} // namespace

int lumofw_module_list_init(LumofwModuleList list, void *argument)
{
    if (!list)
        return LUMOFW_ERROR_INVALID;
    if (recordOf(list))
        return LUMOFW_OK;

    auto *record = new ListRecord(list);
    const int status = record ? record->initialise(argument) : LUMOFW_ERROR_NO_MEMORY;
    if (status != LUMOFW_OK)
        delete record;
    return status;
}

void lumofw_module_list_deinit(LumofwModuleList list)
{
    lumofw_thread_detach(list);
    delete recordOf(list);
}

int lumofw_thread_attach(LumofwModuleList list)
{
    ListRecord *record = recordOf(list);
    return record ? record->attach() : LUMOFW_ERROR_INVALID;
}

void lumofw_thread_detach(LumofwModuleList list)
{
    if (ListRecord *record = recordOf(list))
        record->detach();
}

void *lumofw_module_static_data(const LumofwModuleDescriptor *module)
{
    const ListRecord *record = recordWith(module);
    if (!record) {
        LUMOFW_LOG_ERROR(tag, "Static data of module %s not found", module->name);
        return nullptr;
    }
    if (module->staticSize == 0)
        return nullptr;
    return record->staticBlock() + record->find(module)->staticOffset;
}

void *lumofw_module_tls_data(const LumofwModuleDescriptor *module)
{
    const ListRecord *record = recordWith(module);
    if (record && module->tlsSize == 0) {
        LUMOFW_LOG_ERROR(tag, "Attempting to read non-existent TLS in module %s", module->name);
        return nullptr;
    }
    if (!record || !record->threadBlock()) {
        LUMOFW_LOG_ERROR(tag, "TLS data of module %s not found", module->name);
        return nullptr;
    }
    return record->threadBlock() + record->find(module)->tlsOffset;
}
