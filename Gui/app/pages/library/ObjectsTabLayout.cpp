/*
 * Keeps the splitter's position within the page's limits, both for the layout and for the drag
 * feedback.
 */
#include "ObjectsTabLayout.h"

#include <algorithm>

int FitCategoryListHeight(int stored, const RECT& client)
{
    const int height = client.bottom - client.top;
    if (height <= 0)
        return stored;
    if (stored == 0)
        return client.bottom / 6;
    // For a client from 0 to 600 the range is 100 to 400, so 50 becomes 100.
    return std::min(std::max(stored, static_cast<int>(client.top) + height / 6),
                    static_cast<int>(client.bottom) - height / 3);
}

int SplitterLineY(int mouseY, int offset, int pageTop, int pageBottom)
{
    const int height = pageBottom - pageTop;
    return std::min(std::max(mouseY - offset, pageTop + height / 6), pageBottom - height / 3);
}
