#include "payees/tabfields.h"

namespace TabFields {

namespace {

bool endsField(QChar c)
{
    return c == u'\t' || c == u'\r';
}

// Walks the fields of a line and hands each to sink(begin, end, quoted). For a quoted field
// begin and end delimit the text between the quotes, doubled quotes still doubled.
template <typename Sink> void walk(QStringView line, Sink&& sink)
{
    const qsizetype size = line.size();
    qsizetype position = 0;
    while (position < size) {
        if (line[position] == u'"') {
            const qsizetype begin = position + 1;
            qsizetype cursor = begin;
            while (cursor < size) {
                if (line[cursor] == u'"') {
                    if (cursor + 1 < size && line[cursor + 1] == u'"') {
                        cursor += 2;
                        continue;
                    }
                    break;
                }
                ++cursor;
            }
            sink(begin, cursor, true);
            // Past the closing quote and the one separator character after it.
            position = cursor + 2;
        } else {
            qsizetype end = position;
            while (end < size && !endsField(line[end]))
                ++end;
            sink(position, end, false);
            position = end + 1;
        }
    }
}

QString unquote(QStringView text)
{
    QString value;
    value.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        value.append(text[i]);
        if (text[i] == u'"')
            ++i; // the second quote of a doubled pair
    }
    return value;
}

} // namespace

void split(QStringView line, QStringList& fields)
{
    fields.clear();
    walk(line, [&](qsizetype begin, qsizetype end, bool quoted) {
        const QStringView text = line.sliced(begin, end - begin);
        fields.append(quoted && text.contains(u'"') ? unquote(text) : text.toString());
    });
}

QStringList split(QStringView line)
{
    QStringList fields;
    split(line, fields);
    return fields;
}

int count(QStringView line)
{
    int fields = 0;
    walk(line, [&](qsizetype, qsizetype, bool) { ++fields; });
    return fields;
}

} // namespace TabFields
