#pragma once

#include "core/lodgement/lodgementproblem.h"

#include <QDialog>
#include <QMetaType>
#include <QString>

class SortListView;
struct DialogContext;

// What the Verify Lodgement File dialog shows: the file and what its check found.
struct VerifiedLodgementFile {
    QString path;
    LodgementVerification verification;
};
Q_DECLARE_METATYPE(VerifiedLodgementFile)

// The problems of a lodgement file in a sortable list (record, type, field, columns, value,
// rule), with their count. Opened with a VerifiedLodgementFile as its argument; the check
// itself is done before, in the core.
class VerifyLodgementDialog final : public QDialog {
    Q_OBJECT

public:
    VerifyLodgementDialog(const DialogContext& context, const VerifiedLodgementFile& file,
                          QWidget* parent = nullptr);

private:
    // "3 problems and 1 warning in 13 records of TFNDEC.N01."
    static QString countText(const VerifiedLodgementFile& file);
    static QStringList headers();

    SortListView* m_list;
};
