/*
 * Turns the offered and chosen page ranges into a first page and a count.
 */
#include "PrintInfo.h"

#include <algorithm>

UINT PrintInfo::FirstPage() const
{
    return maxPage == 0 ? 1 : std::max(fromPage, minPage);
}

UINT PrintInfo::PageCount() const
{
    if (maxPage == 0)
        return 1;
    const UINT first = FirstPage();
    const UINT last = std::min(toPage, maxPage);
    // Pages 3 to 9 with a maximum of 5 give 3; starting at 7 gives 0.
    return last >= first ? last - first + 1 : 0;
}
