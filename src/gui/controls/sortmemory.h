#pragma once

// The last sort chosen in any list of the program, so that a list filled again can be sorted
// the same way. While suspended (during the adding of a payee by hand, whose list must keep
// the order it was given) no list sorts.
class SortMemory {
public:
    static int column() { return s_column; }
    static bool ascending() { return s_ascending; }
    static void remember(int column, bool ascending)
    {
        s_column = column;
        s_ascending = ascending;
    }

    static bool suspended() { return s_suspended; }
    static void setSuspended(bool suspended) { s_suspended = suspended; }

    // Back to "never sorted", for tests.
    static void forget()
    {
        s_column = -1;
        s_ascending = true;
        s_suspended = false;
    }

private:
    static inline int s_column = -1;
    static inline bool s_ascending = true;
    static inline bool s_suspended = false;
};
