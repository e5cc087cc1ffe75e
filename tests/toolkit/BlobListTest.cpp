/*
 * Exercises BlobList through byte records and, by way of StringList, through texts: inserting,
 * reading, removing, finding and sorting. Most tests build a small list with Fill, act on it and
 * compare what Texts reads back, so a wrong order or a lost entry shows up as a difference between
 * two string vectors.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BlobList.h"
#include "StringList.h"

namespace
{
std::vector<std::string> Texts(const BlobList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i)
        texts.push_back(list.GetString(i));
    return texts;
}

void Fill(BlobList& list, std::initializer_list<const char*> texts)
{
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with a
    // shorter list.
    for (const char* text : texts)
        ASSERT_NE(list.InsertString(text, -1), -1);
}
}

TEST(BlobList, InsertPlacesAtIndexOrAppends)
{
    struct Case
    {
        int index;
        int expectedIndex;
        std::vector<std::string> expected;
    };
    // The list holds two entries, so 2 is the end position. An index past it (5) or below zero
    // (-1, -7) appends, and the answer is the position really used, 2.
    const Case cases[] = {
        {0, 0, {"new", "a", "b"}},
        {1, 1, {"a", "new", "b"}},
        {2, 2, {"a", "b", "new"}},
        {5, 2, {"a", "b", "new"}},
        {-1, 2, {"a", "b", "new"}},
        {-7, 2, {"a", "b", "new"}},
    };
    for (const Case& c : cases)
    {
        StringList list;
        Fill(list, {"a", "b"});
        EXPECT_EQ(list.InsertString("new", c.index), c.expectedIndex) << "index " << c.index;
        EXPECT_EQ(Texts(list), c.expected) << "index " << c.index;
    }
}

TEST(BlobList, EntriesAreOwnedZeroPaddedCopies)
{
    struct Record
    {
        int id;
        char tag[6];
    };
    Record record{42, "abcde"};
    BlobList list;
    ASSERT_EQ(list.Insert(&record, sizeof record, -1), 0);
    // Changing the source after the insert proves that the list kept its own copy.
    record.id = 7;

    const auto* stored = static_cast<const Record*>(list.GetData(0));
    EXPECT_EQ(stored->id, 42);
    EXPECT_STREQ(stored->tag, "abcde");
    EXPECT_EQ(list.GetSize(0), static_cast<int>(sizeof record));
    // These ten bytes lie beyond the size that GetSize reports: the list must allocate them and
    // set them to zero. They also end a text stored without its terminator.
    const char* padding = static_cast<const char*>(list.GetData(0)) + sizeof record;
    EXPECT_EQ(std::vector<char>(padding, padding + 10), std::vector<char>(10, '\0'));

    // Null data is accepted with size 0 only; the padding makes such an entry read as an empty
    // string.
    ASSERT_EQ(list.Insert(nullptr, 0, -1), 1);
    EXPECT_EQ(list.GetSize(1), 0);
    EXPECT_STREQ(list.GetString(1), "");
}

TEST(BlobList, RefusedInsertsLeaveTheListAsItWas)
{
    StringList list;
    Fill(list, {"a", "b"});
    EXPECT_EQ(list.Insert("xyz", -1, 0), -1);
    EXPECT_EQ(list.Insert(nullptr, 3, 0), -1);
    EXPECT_EQ(list.InsertString(nullptr, 0), -1);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b"}));
}

TEST(BlobList, BadIndicesAnswerNothing)
{
    StringList list;
    Fill(list, {"a", "b"});
    for (int index : {-1, 2, 100})
    {
        EXPECT_EQ(list.GetData(index), nullptr) << index;
        EXPECT_EQ(list.GetString(index), nullptr) << index;
        EXPECT_EQ(list.GetSize(index), 0) << index;
        EXPECT_FALSE(list.Remove(index)) << index;
    }
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(BlobList, RemoveMovesLaterEntriesDown)
{
    StringList list;
    Fill(list, {"a", "b", "c"});
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "c"}));
    // The first removal moved "c" from 2 to 1, so the same index now takes "c".
    EXPECT_TRUE(list.Remove(1));
    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(list.GetCount(), 0);

    // On an empty list index 3 is past the end, so the text lands at 0.
    EXPECT_EQ(list.InsertString("d", 3), 0);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"d"}));
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.InsertString("e", -1), 0);
}

TEST(BlobList, FindModes)
{
    struct Case
    {
        const char* text;
        int mode;
        int expected;
    };
    StringList list;
    Fill(list, {"xaby", "abc", "AB", "ab"});
    // The first match wins. Contains minds the case: "AB" passes over "xaby" and "abc" and stops
    // at 2. Ignoring case, "ab" also stops at 2, while the exact mode goes on to 3. The modes 3
    // and -1 are no valid modes and find nothing.
    const Case cases[] = {
        {"ab", BlobFindContains, 0},
        {"AB", BlobFindContains, 2},
        {"ab", BlobFindEqualIgnoreCase, 2},
        {"aBc", BlobFindEqualIgnoreCase, 1},
        {"ab", BlobFindEqual, 3},
        {"abc", BlobFindEqual, 1},
        {"zz", BlobFindContains, -1},
        {"a", BlobFindEqualIgnoreCase, -1},
        {"ab", 3, -1},
        {"ab", -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.Find(c.text, static_cast<BlobFindMode>(c.mode)), c.expected) << c.text << " mode " << c.mode;
    EXPECT_EQ(list.Find(nullptr, BlobFindContains), -1);
    EXPECT_EQ(StringList().Find("ab", BlobFindContains), -1);
}

TEST(BlobList, SortWithoutComparatorIgnoresCase)
{
    StringList list;
    Fill(list, {"b", "A", "Ab", "a", "B2"});
    list.Sort(nullptr);
    std::vector<std::string> sorted = Texts(list);
    ASSERT_EQ(sorted.size(), 5u);
    // "A" and "a" are equal ignoring case, so their order is not fixed.
    EXPECT_TRUE((sorted[0] == "A" && sorted[1] == "a") || (sorted[0] == "a" && sorted[1] == "A"));
    // A text that is the beginning of another sorts before it: "b" comes before "B2".
    EXPECT_EQ(std::vector<std::string>(sorted.begin() + 2, sorted.end()),
              (std::vector<std::string>{"Ab", "b", "B2"}));
}

TEST(BlobList, SortWithComparatorOrdersByIt)
{
    StringList list;
    Fill(list, {"ccc", "a", "bb"});
    // SortWith takes null as nothing to do, whereas Sort takes it as the order that ignores case.
    list.SortWith(nullptr);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"ccc", "a", "bb"}));

    // The lengths differ by one each, so the order is the same whether or not the stored sizes
    // count the terminator.
    list.Sort([](const BlobEntry* a, const BlobEntry* b) { return a->size - b->size; });
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "bb", "ccc"}));

    StringList empty;
    empty.Sort(nullptr);
    EXPECT_EQ(empty.GetCount(), 0);
}
