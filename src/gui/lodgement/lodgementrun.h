#pragma once

// What the program remembers about lodgement files for as long as it runs, apart from any
// report: whether the last "ATO File" run wrote its file. The summary of a lodgement may only
// be saved after its file was written in this run; opening or starting another report does
// not change that, and nothing of it is saved.
class LodgementRun {
public:
    bool lodgementFileWritten() const { return m_lodgementFileWritten; }
    void setLodgementFileWritten(bool written) { m_lodgementFileWritten = written; }

private:
    bool m_lodgementFileWritten = false;
};
