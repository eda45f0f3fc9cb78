#pragma once

#include <QString>

// A release's version text turned into one number for comparing: "a.b.c.d" (7 characters)
// gives the digits a, b, c and d; "a.b.c.dd" (8 characters) gives a, b, c and both digits of
// dd. "5.0.0.0" gives 5000 and "5.0.0.10" gives 50010.
struct VersionNumber {
    enum class State {
        Number,     // a number was made
        NoNumber,   // the text has neither 7 nor 8 characters
        NotANumber, // 7 or 8 characters whose digit places are not all digits
    };
    State state = State::NoNumber;
    int value = 0;

    static VersionNumber of(const QString& text);
};
