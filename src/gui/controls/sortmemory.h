#pragma once

// The last sort chosen in any list of the program, so that a list filled again can be sorted
// the same way. A column of -1 means no list has been sorted yet.
class SortMemory {
public:
    static int column() { return s_column; }
    static bool ascending() { return s_ascending; }
    static void remember(int column, bool ascending)
    {
        s_column = column;
        s_ascending = ascending;
    }

private:
    static inline int s_column = -1;
    static inline bool s_ascending = true;
};
