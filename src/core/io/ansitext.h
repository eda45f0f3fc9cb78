#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The 8-bit text of the program's files and clipboard is Windows-1252, whatever the locale of
// the machine: files written by earlier releases on Windows must read the same here.
namespace AnsiText {

QString decode(QByteArrayView bytes);

// Characters that Windows-1252 cannot hold become '?', as the system's conversion does.
QByteArray encode(const QString& text);

// Whether encode() keeps every character of the text.
bool canEncode(const QString& text);

} // namespace AnsiText
