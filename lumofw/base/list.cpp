#include "lumofw/base/list.h"

namespace {

/// Makes two nodes neighbours; null stands for the respective end of the list.
void join(LumofwList &list, LumofwListNode *first, LumofwListNode *second)
{
    (first ? first->next : list.head) = second;
    (second ? second->previous : list.tail) = first;
}

void insertBetween(LumofwList &list, LumofwListNode *node, LumofwListNode *previous,
                   LumofwListNode *next)
{
    join(list, previous, node);
    join(list, node, next);
    ++list.count;
}

} // namespace

void lumofw_list_init(LumofwList *list)
{
    if (list)
        *list = {};
}

void lumofw_list_append(LumofwList *list, LumofwListNode *node)
{
    if (list && node)
        insertBetween(*list, node, list->tail, nullptr);
}

void lumofw_list_insert_before(LumofwList *list, LumofwListNode *node, LumofwListNode *existing)
{
    if (list && node && existing)
        insertBetween(*list, node, existing->previous, existing);
}

LumofwListNode *lumofw_list_pop_front(LumofwList *list)
{
    LumofwListNode *head = list ? list->head : nullptr;
    lumofw_list_remove(list, head);
    return head;
}

void lumofw_list_remove(LumofwList *list, LumofwListNode *node)
{
    if (!list || !node)
        return;
    join(*list, node->previous, node->next);
    *node = {};
    --list->count;
}
