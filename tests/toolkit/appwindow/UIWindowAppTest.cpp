#include "UIWindowApp.h"

#include <gtest/gtest.h>

TEST(UIWindowApp, TheLastConstructedObjectIsTheApplicationWindowUntilItGoes)
{
    EXPECT_EQ(nullptr, GetAppWindow());
    EXPECT_EQ(nullptr, GetAppName());
    {
        UIWindowApp first;
        EXPECT_STREQ("App", GetAppName());
        {
            UIWindowApp second("Vantorel");
            EXPECT_EQ(&second, GetAppWindow());
            EXPECT_STREQ("Vantorel", GetAppName());
        }
        EXPECT_EQ(nullptr, GetAppWindow());
    }
    EXPECT_EQ(nullptr, GetAppWindow());
}
