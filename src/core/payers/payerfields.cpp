/*
 * Picks the ABN/WPN conversion by field: FormatAbn for display, RemoveSpaces for storage. Any
 * other field's text is returned as given.
 */
#include "core/payers/payerfields.h"

#include "core/validation/fieldchecks.h"

QString ShownPayerText(PayerField field, const QString& stored)
{
    return field == PayerField::Abn ? FormatAbn(stored) : stored;
}

QString StoredPayerText(PayerField field, const QString& shown)
{
    return field == PayerField::Abn ? RemoveSpaces(shown) : shown;
}
