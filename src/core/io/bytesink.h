#pragma once

#include <QByteArray>

// Where a writer's bytes go when they are not held whole: the writer appends to buffer() and
// calls flushIfFull() between pieces, which hands a full buffer on (to a file, through a
// cipher) and empties it.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual QByteArray& buffer() = 0;
    // False once anything has failed; the sink keeps the failure for its owner to report.
    virtual bool flushIfFull() = 0;
};
