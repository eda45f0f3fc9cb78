#include "core/model/ccards.h"

#include <algorithm>

qsizetype CCards::totalLength(const std::array<qsizetype, TextCount>& lengths)
{
    qsizetype total = 0;
    for (const qsizetype length : lengths)
        total += length;
    return total;
}

QString CCards::layout(const std::array<qsizetype, TextCount>& lengths, char16_t*& textsAt)
{
    textsAt = nullptr;
    const qsizetype total = totalLength(lengths);
    if (total == 0)
        return {};
    const bool narrow = total <= NarrowTotal;
    const qsizetype endUnits = narrow ? TextCount : 2 * TextCount;
    QString buffer(endUnits + total, Qt::Uninitialized);
    auto* units = reinterpret_cast<char16_t*>(buffer.data());
    qsizetype end = 0;
    for (std::size_t i = 0; i < std::size_t(TextCount); ++i) {
        end += lengths[i];
        if (narrow) {
            units[i] = char16_t(end);
        } else {
            units[2 * i] = char16_t(end & 0xFFFF);
            units[2 * i + 1] = char16_t(end >> 16);
        }
    }
    textsAt = units + endUnits;
    return buffer;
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

CCards::Texts CCards::texts() const
{
    Texts all;
    for (int i = 0; i < TextCount; ++i)
        all[std::size_t(i)] = text(i);
    return all;
}

void CCards::setText(int position, QStringView value)
{
    if (text(position) == value)
        return;
    Texts all = texts();
    all[std::size_t(position)] = value;
    // The new buffer is built from views into the old one (and perhaps the value too), which
    // stays until the new one takes its place.
    m_buffer = fromTexts(m_payeeId, all).m_buffer;
}
