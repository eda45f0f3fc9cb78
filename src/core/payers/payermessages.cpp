/*
 * Builds the question shown when an imported payer's key is already in the list: the key and the
 * imported legal name on one line, then the question.
 */
#include "core/payers/payermessages.h"

namespace PayerMessages {

QString ImportDuplicateQuestion(const QString& key, const QString& importedLegalName)
{
    return key + u' ' + importedLegalName +
           u"\n\nThis Payer with this ABN/Branch combination already exists in the Payer "
           u"List.\r\n\r\nDo you want to replace with the imported Payer."_s;
}

} // namespace PayerMessages
