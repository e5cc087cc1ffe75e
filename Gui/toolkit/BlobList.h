#pragma once

// An ordered list of owned byte copies: strings, fixed records or any block
// copied in by address and size. Every entry's data block is its size plus
// ten zero bytes, so each entry is terminated and can be read as text.

struct BlobEntry
{
    char* data;
    int size;  // the bytes the caller gave, without the zero padding
};

// Answers below zero, zero or above zero, as for qsort.
using BlobCompare = int (*)(const BlobEntry* a, const BlobEntry* b);

enum BlobFindMode : int
{
    BlobFindContains = 0,         // the entry holds the text (case matters)
    BlobFindEqualIgnoreCase = 1,  // the entry is the text, ignoring case
    BlobFindEqual = 2,            // the entry is exactly the text
};

class BlobList
{
public:
    BlobList() = default;
    virtual ~BlobList();
    BlobList(const BlobList&) = delete;
    BlobList& operator=(const BlobList&) = delete;

    // Copies size bytes into a new entry at index; an index outside the
    // current entries appends. Answers the index used, or -1 (negative size,
    // missing data, or no memory), in which case the list is unchanged.
    int Insert(const void* data, int size, int index);
    int InsertString(const char* text, int index);
    bool Remove(int index);
    void Clear();

    void* GetData(int index);
    const void* GetData(int index) const;
    int GetSize(int index) const;  // 0 for a bad index
    const char* GetString(int index) const;
    int GetCount() const { return count; }

    // Both do nothing on an empty list; Sort orders by text ignoring case when
    // no comparator is given. Neither keeps the order of equal entries.
    void SortWith(BlobCompare compare);
    void Sort(BlobCompare compare);

    // The first entry matching the text, or -1.
    int Find(const char* text, BlobFindMode mode) const;

private:
    bool IsIndex(int index) const { return index >= 0 && index < count; }

    BlobEntry* entries = nullptr;
    int count = 0;
};
