#pragma once

#include <QStringView>

// Walks the lines of an import file's text. A line ends at LF; a CR before it stays in the line,
// where the field splitter treats it as the end of a field (so a CR LF line whose last column
// is empty keeps that column). Text after the last LF is a line when it is not empty.
class TabLineReader {
public:
    explicit TabLineReader(QStringView text) : m_text(text) {}

    // The next line, without its LF; false at the end of the text.
    bool next(QStringView& line);
    // The 1-based number of the line last returned (0 before the first).
    int lineNumber() const { return m_lineNumber; }
    // How far into the text the reader has come, in characters.
    qsizetype position() const { return m_position; }
    // Whether the text ends with a line break (an empty text counts as ending with one).
    bool endsWithLineBreak() const { return m_text.isEmpty() || m_text.endsWith(u'\n'); }

private:
    QStringView m_text;
    qsizetype m_position = 0;
    int m_lineNumber = 0;
};
