#include "ScrollImageSet.h"

void InitVertScrollImageSet(ScrollImageSet* set)
{
    *set = ScrollImageSet{{32, 33, 34, 38, 39, 40, 44, 45, 48, 49, 52, 53, 56, 57, 58, 59, 60, 61, 68}};
}

void InitHorzScrollImageSet(ScrollImageSet* set)
{
    *set = ScrollImageSet{{35, 36, 37, 41, 42, 43, 46, 47, 50, 51, 54, 55, 62, 63, 64, 65, 66, 67, 69}};
}
