/*
 * Keeps an ordered array of records, each pointing at its own heap block, so inserting, removing
 * and sorting move only the records, and a pointer from GetData stays good until its entry is
 * removed. Insert gives each block its zero padding, and the text comparisons in Sort and Find
 * count on that padding as the terminator.
 */
#include "BlobList.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr size_t zeroPadding = 10;

int CompareTextIgnoringCase(const BlobEntry* a, const BlobEntry* b)
{
    // The padding terminates both blocks, so comparing over the longer size
    // stops at the shorter entry's end.
    return _strnicmp(a->data, b->data, static_cast<size_t>(std::max(a->size, b->size)));
}
}

BlobList::~BlobList()
{
    Clear();
}

int BlobList::Insert(const void* data, int size, int index)
{
    // A null address is accepted with size 0 and makes an empty entry; a full count is refused
    // because ++count would overflow.
    if (size < 0 || (data == nullptr && size > 0) || count == INT_MAX)
        return -1;

    // Both allocations come before any change, so a failure leaves the list
    // as it was.
    char* copy = static_cast<char*>(std::calloc(static_cast<size_t>(size) + zeroPadding, 1));
    if (copy == nullptr)
        return -1;
    const size_t newCount = static_cast<size_t>(count) + 1;
    if (newCount > SIZE_MAX / sizeof(BlobEntry))
    {
        std::free(copy);
        return -1;
    }
    // On failure realloc leaves the old array allocated and entries still pointing at it, so
    // freeing the new copy is all the undoing needed.
    auto* grown = static_cast<BlobEntry*>(std::realloc(entries, newCount * sizeof(BlobEntry)));
    if (grown == nullptr)
    {
        std::free(copy);
        return -1;
    }
    entries = grown;
    if (size > 0)
        std::memcpy(copy, data, static_cast<size_t>(size));

    if (!IsIndex(index))
        index = count;
    // With 3 entries and index 1, the 2 records from 1 on move up one place; when appending, index
    // equals count and nothing moves.
    std::memmove(entries + index + 1, entries + index,
                 static_cast<size_t>(count - index) * sizeof(BlobEntry));
    entries[index] = BlobEntry{copy, size};
    ++count;
    return index;
}

int BlobList::InsertString(const char* text, int index)
{
    if (text == nullptr)
        return -1;
    const size_t length = std::strlen(text);
    if (length > INT_MAX)
        return -1;
    return Insert(text, static_cast<int>(length), index);
}

bool BlobList::Remove(int index)
{
    if (!IsIndex(index))
        return false;
    std::free(entries[index].data);
    // Closes the gap: removing index 1 of 3 moves one record down. The array keeps its size until
    // the next Insert reallocates it.
    std::memmove(entries + index, entries + index + 1,
                 static_cast<size_t>(count - index - 1) * sizeof(BlobEntry));
    --count;
    return true;
}

void BlobList::Clear()
{
    for (int i = 0; i < count; ++i)
        std::free(entries[i].data);
    std::free(entries);
    entries = nullptr;
    count = 0;
}

void* BlobList::GetData(int index)
{
    return IsIndex(index) ? entries[index].data : nullptr;
}

const void* BlobList::GetData(int index) const
{
    return IsIndex(index) ? entries[index].data : nullptr;
}

int BlobList::GetSize(int index) const
{
    return IsIndex(index) ? entries[index].size : 0;
}

const char* BlobList::GetString(int index) const
{
    return static_cast<const char*>(GetData(index));
}

void BlobList::SortWith(BlobCompare compare)
{
    if (compare == nullptr || count == 0)
        return;
    // Turns the three-way answer into the strict less-than that std::sort requires, so the
    // comparator must order entries consistently.
    std::sort(entries, entries + count,
              [compare](const BlobEntry& a, const BlobEntry& b) { return compare(&a, &b) < 0; });
}

void BlobList::Sort(BlobCompare compare)
{
    SortWith(compare != nullptr ? compare : CompareTextIgnoringCase);
}

int BlobList::Find(const char* text, BlobFindMode mode) const
{
    if (text == nullptr)
        return -1;
    const size_t length = std::strlen(text);
    for (int i = 0; i < count; ++i)
    {
        const char* entry = entries[i].data;
        bool matches = false;
        switch (mode)
        {
        case BlobFindContains:
            matches = std::strstr(entry, text) != nullptr;
            break;
        case BlobFindEqualIgnoreCase:
            // Comparing over the longer length keeps a prefix from matching: entry "abc" and text
            // "ab" compare 3 characters, and the c differs from the terminator.
            matches = _strnicmp(entry, text, std::max(static_cast<size_t>(entries[i].size), length)) == 0;
            break;
        case BlobFindEqual:
            matches = std::strcmp(entry, text) == 0;
            break;
        }
        if (matches)
            return i;
    }
    return -1;
}
