/*
 * Recomputes a remembered position after one list change: an insert at 3 turns 3 into 4.
 */
#include "IndexKeeping.h"

int IndexAfterInsert(int index, int inserted)
{
    return index >= 0 && inserted >= 0 && inserted <= index ? index + 1 : index;
}

int IndexAfterRemove(int index, int removed)
{
    if (index < 0 || removed < 0 || removed > index)
        return index;
    return removed == index ? -1 : index - 1;
}
