#pragma once

#include "core/payers/cpayers.h"

#include <QString>
#include <map>

// The permanent payer list: payer key → payer record. A key is the 11 ABN/WPN digits followed
// by the 3-digit branch; it is fixed when the payer is added, so a payer keeps its key when its
// ABN or branch is edited later.
class PayerList {
public:
    // Keys are ordered by their UTF-16 code units, case-sensitive and without any locale, so
    // the list is shown and written in the same order on every machine.
    struct KeyLess {
        bool operator()(const QString& left, const QString& right) const;
    };
    using Map = std::map<QString, CPayers, KeyLess>;
    static constexpr int KeyLength = 14;

    // The ABN/WPN with its blanks removed, followed by the branch.
    static QString makeKey(const QString& abnOrWpn, const QString& branch);

    const CPayers* find(const QString& key) const;
    CPayers* find(const QString& key);
    bool contains(const QString& key) const { return m_entries.count(key) != 0; }
    // The list holds a copy of the record under the key, replacing any entry it had.
    void insertOrReplace(const QString& key, CPayers record);
    void remove(const QString& key) { m_entries.erase(key); }
    void clear() { m_entries.clear(); }

    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }
    // Ascending key order.
    const Map& entries() const { return m_entries; }

    bool operator==(const PayerList& other) const { return m_entries == other.m_entries; }

private:
    Map m_entries;
};
