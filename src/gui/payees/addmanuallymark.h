#pragma once

// Set when the clerk picks "Add one Payee Manually" in the add-payee chooser, and left set when
// another choice is clicked afterwards. While it is set the payee list does not sort at its next
// refresh, so the rows stay in payee-ID order and the payee just added by hand is found at the
// foot of the list rather than somewhere in the sorted middle. That refresh and the payee list's
// Edit clear it. There is one for the running program, held by the dialog context every window
// shares.
class AddManuallyMark {
public:
    bool isSet() const { return m_set; }
    void set() { m_set = true; }
    void clear() { m_set = false; }

private:
    bool m_set = false;
};
