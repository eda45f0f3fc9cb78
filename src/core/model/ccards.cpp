/*
 * Keeps a payee's texts in one QString laid out as bounds, then characters. boundsOf() turns
 * lengths into running offsets, layout() sizes the buffer, writeBounds() stores the offsets as one
 * or two code units each, and build() copies each text into place. bounds() and wideText() read
 * the offsets back, taking the width from the buffer's size. setText() rewrites the bounds and
 * moves the later texts, in place when it can and otherwise into a fresh buffer.
 */
#include "core/model/ccards.h"

#include <algorithm>

CCards::Bounds CCards::boundsOf(const std::array<qsizetype, TextCount>& lengths)
{
    Bounds bounds{};
    for (std::size_t i = 0; i < lengths.size(); ++i)
        bounds[i + 1] = bounds[i] + lengths[i];
    return bounds;
}

char16_t* CCards::writeBounds(char16_t* units, const Bounds& bounds)
{
    if (boundUnits(bounds.back()) == BoundCount) {
        for (std::size_t i = 0; i < bounds.size(); ++i)
            units[i] = char16_t(bounds[i]);
        return units + BoundCount;
    }
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        // Wide bounds are split low half first, so 70000 is stored as 4464 then 1.
        units[2 * i] = char16_t(bounds[i] & 0xFFFF);
        units[2 * i + 1] = char16_t(bounds[i] >> 16);
    }
    return units + 2 * BoundCount;
}

QString CCards::layout(const Bounds& bounds, char16_t*& textsAt)
{
    textsAt = nullptr;
    const qsizetype total = bounds.back();
    // When every text is empty the record has no buffer at all and textsAt stays null, which
    // callers test before writing.
    if (total == 0)
        return {};
    QString buffer(boundUnits(total) + total, Qt::Uninitialized);
    textsAt = writeBounds(reinterpret_cast<char16_t*>(buffer.data()), bounds);
    return buffer;
}

CCards::Bounds CCards::bounds() const
{
    Bounds bounds{};
    if (m_buffer.isEmpty())
        return bounds;
    const char16_t* at = units();
    const bool narrow = textsStart() == BoundCount;
    for (std::size_t i = 0; i < bounds.size(); ++i)
        bounds[i] =
            narrow ? qsizetype(at[i]) : qsizetype(at[2 * i]) | qsizetype(at[2 * i + 1]) << 16;
    return bounds;
}

QStringView CCards::wideText(int position) const
{
    const auto boundAt = [this](int i) {
        const char16_t* at = units() + 2 * std::size_t(i);
        return qsizetype(at[0]) | qsizetype(at[1]) << 16;
    };
    const qsizetype start = boundAt(position);
    return QStringView(units() + 2 * BoundCount + start, boundAt(position + 1) - start);
}

CCards CCards::fromTexts(int payeeId, const Texts& texts)
{
    std::array<qsizetype, TextCount> lengths{};
    for (std::size_t i = 0; i < lengths.size(); ++i)
        lengths[i] = texts[i].size();
    return build(payeeId, lengths, [&texts](int position, char16_t* out) {
        const QStringView text = texts[std::size_t(position)];
        std::copy_n(text.utf16(), text.size(), out);
    });
}

CCards CCards::fromTexts(int payeeId, const std::array<QString, TextCount>& texts)
{
    Texts views;
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i] = texts[i];
    return fromTexts(payeeId, views);
}

CCards::Texts CCards::texts() const
{
    Texts all;
    for (int i = 0; i < TextCount; ++i)
        all[std::size_t(i)] = text(i);
    return all;
}

void CCards::setText(int position, QStringView value)
{
    const QStringView old = text(position);
    if (old == value)
        return;
    const Bounds oldBounds = bounds();
    const qsizetype delta = value.size() - old.size();
    Bounds bounds = oldBounds;
    // Only the bounds after the one set move by delta: growing text 1 from "ab" to "abcd" adds 2
    // to bounds 2 through 36.
    for (std::size_t i = std::size_t(position) + 1; i < bounds.size(); ++i)
        bounds[i] += delta;
    const qsizetype total = bounds.back();
    // The texts before the one set and after it, as they stand among the texts.
    const qsizetype before = oldBounds[std::size_t(position)];
    const qsizetype after = oldBounds.back() - oldBounds[std::size_t(position) + 1];
    const qsizetype size = boundUnits(total) + total;
    const char16_t* valueAt = value.utf16();
    const bool wasEmpty = m_buffer.isEmpty();
    // A value that points into this record's own buffer would be overwritten by the moves below,
    // so it forces the copying path.
    const bool valueInBuffer =
        !wasEmpty && valueAt >= units() && valueAt < units() + m_buffer.size();

    // Changed where it stands when the buffer is this record's alone, has the room and keeps
    // its layout: no allocation, as for a text that gets shorter.
    if (total > 0 && !wasEmpty && !valueInBuffer && m_buffer.isDetached() &&
        boundUnits(total) == textsStart() &&
        size <= m_buffer.capacity() - m_buffer.data_ptr().freeSpaceAtBegin()) {
        // Growing first gives the room the tail moves into; a shrinking buffer is cut by truncate
        // only after the move.
        if (size > m_buffer.size())
            m_buffer.resize(size);
        char16_t* at = writeBounds(reinterpret_cast<char16_t*>(m_buffer.data()), bounds) + before;
        char16_t* tail = at + old.size();
        // Moving right copies from the end and moving left from the start, so overlapping
        // characters are not overwritten before they are read.
        if (delta > 0)
            std::copy_backward(tail, tail + after, tail + after + delta);
        else
            std::copy(tail, tail + after, tail + delta);
        std::copy_n(valueAt, value.size(), at);
        m_buffer.truncate(size);
        return;
    }

    // Otherwise a new buffer, built from the old one (which the value may be part of) before
    // it takes the old one's place.
    char16_t* out = nullptr;
    QString buffer = layout(bounds, out);
    if (out != nullptr) {
        // With no old buffer, before and after are both zero, so the null oldTexts is never read.
        const char16_t* oldTexts = wasEmpty ? nullptr : units() + textsStart();
        if (before > 0)
            out = std::copy_n(oldTexts, before, out);
        if (!value.isEmpty())
            out = std::copy_n(valueAt, value.size(), out);
        if (after > 0)
            std::copy_n(oldTexts + before + old.size(), after, out);
    }
    // Replaced only after the copies, since the value may lie in the old buffer; a total of zero
    // leaves the record with an empty buffer.
    m_buffer = std::move(buffer);
}
