#pragma once

#include <QByteArray>

// The two blank forms the program carries inside itself.
enum class FormTemplate {
    Declaration, // the one-page TFN declaration a payee completes on screen
    MediaForm,   // the form posted with a lodgement file on physical media
};

namespace FormTemplates {

// The template's bytes exactly as built into the program; empty only if the program was built
// without them.
QByteArray bytes(FormTemplate which);

} // namespace FormTemplates
