#pragma once

// Shows the busy cursor while a command works; release() restores it early, before a message.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor() { release(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void release();

private:
    bool m_active = true;
};
