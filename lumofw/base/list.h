#pragma once

/// The links of a list member, which derives from this record and stays its owner's.
struct LumofwListNode
{
    LumofwListNode *previous = nullptr;
    LumofwListNode *next = nullptr;
};

/// An intrusive doubly linked list. It never allocates; null arguments are ignored.
struct LumofwList
{
    LumofwListNode *head = nullptr;
    LumofwListNode *tail = nullptr;
    int count = 0;
};

void lumofw_list_init(LumofwList *list);
void lumofw_list_append(LumofwList *list, LumofwListNode *node);
void lumofw_list_insert_before(LumofwList *list, LumofwListNode *node, LumofwListNode *existing);
/// Detaches and returns the head; null when the list is empty.
LumofwListNode *lumofw_list_pop_front(LumofwList *list);
void lumofw_list_remove(LumofwList *list, LumofwListNode *node);
