#pragma once

#include "pdf/declarationfields.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What reading one completed declaration found.
struct DeclarationRead {
    enum class Status : int {
        NothingRead = 0, // the file is a PDF but none of the declaration's fields is in it
        Read = 1,        // at least one field was read
        Failed = 2,      // the file could not be read as a PDF form at all, or is damaged
    };

    Status status = Status::NothingRead;
    // The value of each field, indexed by DeclarationFields::Field; empty when not read.
    std::array<QString, DeclarationFields::Count> values;
    // For a field that is a check box or radio button: the states that tick it (its value is
    // the state it shows). Empty for any other field.
    std::array<std::optional<QStringList>, DeclarationFields::Count> buttonOnStates;
    int fieldsRead = 0;
    int fieldsFailed = 0; // fields missing from the form or whose value could not be read
    // Every field in order as "name = value<tab>", for diagnosis; never shown to the user.
    QString listing;
    // Why the file could not be read, for diagnosis.
    QString detail;

    const QString& value(DeclarationFields::Field field) const
    {
        return values[std::size_t(field)];
    }
};
