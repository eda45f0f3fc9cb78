#pragma once

#include <QList>
#include <QString>

// One value to write into a named form field. Fields are written in the order of the list.
struct FormFieldValue {
    QString name;
    QString value;

    bool operator==(const FormFieldValue&) const = default;
};

using FormFieldValues = QList<FormFieldValue>;
