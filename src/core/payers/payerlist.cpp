/*
 * Keeps payer records in a map ordered by raw UTF-16 code units, and builds, finds and replaces
 * them by key; readInto in the file reader fills it through insertOrReplace.
 */
#include "core/payers/payerlist.h"

#include "core/validation/fieldchecks.h"

#include <algorithm>

bool PayerList::KeyLess::operator()(const QString& left, const QString& right) const
{
    // Comparing by code unit value puts "Z" (90) before "a" (97), and a key that is a prefix of
    // another sorts first.
    return std::lexicographical_compare(left.cbegin(), left.cend(), right.cbegin(), right.cend(),
                                        [](QChar a, QChar b) { return a.unicode() < b.unicode(); });
}

QString PayerList::makeKey(const QString& abnOrWpn, const QString& branch)
{
    return RemoveSpaces(abnOrWpn) + branch;
}

const CPayers* PayerList::find(const QString& key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

CPayers* PayerList::find(const QString& key)
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

void PayerList::insertOrReplace(const QString& key, CPayers record)
{
    // When the key is already there, insert_or_assign assigns into the existing map node, so
    // pointers from find stay valid across a replace.
    m_entries.insert_or_assign(key, std::move(record));
}
