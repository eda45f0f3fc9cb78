#pragma once

#include <QByteArrayView>
#include <QString>

// The text of a file the user brings in to import. Earlier releases read only Windows-1252;
// spreadsheet programs today also save UTF-8 (with or without a byte-order mark) and UTF-16
// (always with one), and those files must open too.
namespace ImportText {

enum class Encoding { Windows1252, Utf8, Utf8WithBom, Utf16LittleEndian, Utf16BigEndian };

// Byte-order marks first; otherwise valid UTF-8 that holds anything beyond ASCII is UTF-8;
// everything else is Windows-1252 (pure ASCII reads the same either way).
Encoding detect(QByteArrayView bytes);

// The file's text without its byte-order mark. A malformed sequence in a UTF-16 file becomes
// U+FFFD rather than stopping the import.
QString decode(QByteArrayView bytes, Encoding encoding);
QString decode(QByteArrayView bytes);

// "Windows-1252", "UTF-8", "UTF-8 with byte-order mark", "UTF-16LE", "UTF-16BE": what the
// spreadsheet import says it read.
QString encodingName(Encoding encoding);

} // namespace ImportText
