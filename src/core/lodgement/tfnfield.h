#pragma once

#include <QString>
#include <QStringView>

// The nine characters that stand for a payee's TFN in the lodgement file. New reports hold the
// TFN or one of the substitute codes (TfnCodes); reports of older releases may hold the sentence
// the payee chose on the declaration instead, which is mapped to its code here.
namespace TfnField {

QString lodged(QStringView tfn);

} // namespace TfnField
