/*
 * Starts from the requested drop size and, for string lists, only moves the bottom edge up to suit
 * the items.
 */
#include "ComboGeometry.h"

#include "UIWindowListBoxClient.h"

RECT ComboDropRect(const ComboDropRequest& request)
{
    RECT drop;
    drop.left = request.face.left;
    drop.top = request.face.bottom - 1;
    drop.bottom = request.face.bottom + request.dropHeight - 1;
    drop.right = request.dropWidth ? drop.left + request.dropWidth : request.face.right;
    if (!(request.flags & ListBoxFlags::Strings))
        return drop;
    const int available = drop.bottom - drop.top;
    const int h = request.itemHeight;
    const int itemsHeight = request.itemCount * h + h / 2;
    // With 5 items of height 16, itemsHeight is 88, so a dropHeight of 200 shrinks to 88.
    if (itemsHeight < available)
        drop.bottom = drop.top + itemsHeight;
    else if ((request.flags & ListBoxFlags::Sorted) && h != 0)
        drop.bottom = drop.top + (available / h) * h + 2;
    return drop;
}
