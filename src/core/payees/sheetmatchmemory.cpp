/*
 * Keeps column matchings in one settings value, a compact JSON array of objects that each hold the
 * normalised headings and the field keys in column order. remember() puts the new entry first and
 * drops any older entry with the same headings. recall() takes the first entry whose headings
 * equal the normalised headings it is given, which is the newest one. Both read the array afresh
 * through entries() on each call.
 */
#include "core/payees/sheetmatchmemory.h"

#include "core/settings/settingsstore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace SheetMatchMemory {

namespace {

// The headings as matched: case, spacing and punctuation do not make another spreadsheet.
QJsonArray headingsKey(const QStringList& headings)
{
    QJsonArray key;
    for (const QString& heading : headings)
        key.append(SheetColumns::normalised(heading));
    return key;
}

// A value that is not a JSON array, whether unset or unparsable, gives an empty array, so recall()
// finds nothing and remember() starts a new list.
QJsonArray entries(const SettingsStore& settings)
{
    const QByteArray json = settings.value(SettingsKey::SpreadsheetColumnMatches).toUtf8();
    return QJsonDocument::fromJson(json).array();
}

} // namespace

std::optional<SheetColumns::Matching> recall(const SettingsStore& settings,
                                             const QStringList& headings)
{
    const QJsonArray key = headingsKey(headings);
    for (const QJsonValue entry : entries(settings)) {
        const QJsonObject object = entry.toObject();
        // Entries are compared on the whole normalised list, so the same headings in another order
        // are another spreadsheet.
        if (object.value(u"headings"_s).toArray() != key)
            continue;
        const QJsonArray kinds = object.value(u"fields"_s).toArray();
        // A damaged entry ends the search with nothing rather than trying later entries;
        // remember() never keeps two entries with the same headings.
        if (kinds.size() != key.size())
            return std::nullopt;
        SheetColumns::Matching matching;
        for (const QJsonValue kind : kinds) {
            // A value that does not name a field (a settings file edited by hand, a field of a
            // later release) spoils the whole entry rather than shifting the columns.
            const auto found = SheetColumns::fromName(kind.toString());
            // fromName() alone may accept more than the exact key, so the stored text must also
            // equal the key it gives back, which is the form remember() writes.
            if (!found || SheetColumns::key(*found) != kind.toString())
                return std::nullopt;
            matching.push_back(*found);
        }
        return matching;
    }
    return std::nullopt;
}

void remember(SettingsStore& settings, const QStringList& headings,
              const SheetColumns::Matching& matching)
{
    const QJsonArray key = headingsKey(headings);
    QJsonArray kinds;
    for (const SheetColumns::Kind kind : matching)
        kinds.append(SheetColumns::key(kind));
    QJsonArray kept;
    kept.append(QJsonObject{{u"headings"_s, key}, {u"fields"_s, kinds}});
    for (const QJsonValue entry : entries(settings)) {
        // The new entry counts toward Remembered, so with 20 only the 19 newest other entries
        // follow it and the rest are dropped.
        if (kept.size() >= Remembered)
            break;
        // An older entry with the same headings is left out, so the new matching replaces it
        // rather than sitting behind it.
        if (entry.toObject().value(u"headings"_s).toArray() != key)
            kept.append(entry);
    }
    settings.setValue(SettingsKey::SpreadsheetColumnMatches,
                      QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
}

} // namespace SheetMatchMemory
