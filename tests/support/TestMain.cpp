#include "GdiplusSession.h"
#include "ThemeResources.h"

#include <gtest/gtest.h>

// As in the programs: GDI+ runs before main and stops after it.
static GdiplusSession gdiplusSession;

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Windows made by the toolkit take their cursor from the loaded theme.
    theme.Load(1);
    const int result = RUN_ALL_TESTS();
    theme.Release();
    return result;
}
