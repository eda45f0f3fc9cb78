#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <cstdio>

// Shows every control character that could move the cursor, clear or rewrite a terminal's
// screen escaped ("\x1b"), for text that comes from files anyone may have made. Line breaks
// and tabs pass (CR LF becomes LF), as does all other text. Fed in pieces: a CR or the first
// byte of a two-byte control code at the end of one piece is decided with the next.
class TerminalEscaper {
public:
    QByteArray feed(QByteArrayView utf8);
    QByteArray finish();

private:
    bool m_pendingCr = false;
    bool m_pendingC2 = false;
};

// Standard output or error through the escaper.
class TerminalOutput final : public QIODevice {
public:
    explicit TerminalOutput(std::FILE* stream);
    ~TerminalOutput() override;

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void put(const QByteArray& bytes);

    std::FILE* m_stream;
    TerminalEscaper m_escaper;
};
