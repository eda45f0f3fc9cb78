#include "core/payees/tabfields.h"

namespace TabFields {

namespace {

bool endsField(QChar c)
{
    return c == u'\t' || c == u'\r';
}

// Walks the fields of a line and hands each to sink(begin, end, quoted), until the line ends or
// sink returns false. For a quoted field begin and end delimit the text between the quotes,
// doubled quotes still doubled.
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
            if (!sink(begin, cursor, true))
                return;
            // Past the closing quote and the one separator character after it.
            position = cursor + 2;
        } else {
            qsizetype end = position;
            while (end < size && !endsField(line[end]))
                ++end;
            if (!sink(position, end, false))
                return;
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

void split(QStringView line, QList<QStringView>& fields, QStringList& unquoted)
{
    fields.clear();
    unquoted.clear();
    walk(line, [&](qsizetype begin, qsizetype end, bool quoted) {
        const QStringView text = line.sliced(begin, end - begin);
        if (quoted && text.contains(u'"')) {
            unquoted.append(unquote(text));
            fields.append(unquoted.constLast());
        } else {
            fields.append(text);
        }
        return true;
    });
}

QStringList split(QStringView line)
{
    QList<QStringView> views;
    QStringList unquoted;
    split(line, views, unquoted);
    QStringList fields;
    fields.reserve(views.size());
    for (const QStringView view : views)
        fields.append(view.toString());
    return fields;
}

int count(QStringView line)
{
    int fields = 0;
    walk(line, [&](qsizetype, qsizetype, bool) {
        ++fields;
        return true;
    });
    return fields;
}

QString first(QStringView line)
{
    QString field;
    walk(line, [&](qsizetype begin, qsizetype end, bool quoted) {
        const QStringView text = line.sliced(begin, end - begin);
        field = quoted ? unquote(text) : text.toString();
        return false;
    });
    return field;
}

} // namespace TabFields
