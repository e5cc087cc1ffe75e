/*
 * Pairs SaveDC with RestoreDC; after a null DC or failed save nothing is restored.
 */
#include "SavedDC.h"

SavedDC::SavedDC(HDC dc) : dc_(dc), saved_(dc ? SaveDC(dc) : 0) {}

SavedDC::~SavedDC()
{
    if (saved_)
        RestoreDC(dc_, saved_);
}
