/*
 * Holds the run's one LivePayerList and makes it again whenever the session's payer list folder
 * differs from the list's folder. Edits go through change, so a save is noted only when an edit
 * altered the list.
 */
#include "gui/payers/sharedpayerlist.h"

#include "core/payers/payermessages.h"
#include "gui/shell/dialogcontext.h"
#include "gui/shell/prompter.h"
#include "gui/shell/sessionsettings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

SharedPayerList::SharedPayerList() = default;

SharedPayerList::~SharedPayerList() = default;

LivePayerList& SharedPayerList::live(const DialogContext& context)
{
    const QString folder = context.session.payerListFolder();
    if (!m_live || m_live->folder() != folder) {
        // The new live list takes over the old one's entries through carryOver; on the first call
        // there is nothing to carry.
        auto moved = std::make_unique<LivePayerList>(folder, &context.settings, context.clock);
        if (m_live)
            moved->carryOver(m_live->list());
        m_live = std::move(moved);
    }
    return *m_live;
}

Status SharedPayerList::change(const DialogContext& context, const LivePayerList::Edit& edit)
{
    bool changed = false;
    const Result<QString> done = live(context).change([&](PayerList& list) {
        changed = edit(list);
        return changed;
    });
    if (!done)
        return done.failure();
    // The returned string names a kept damaged file, if any, which noteSaved then reports.
    if (changed)
        noteSaved(context, *done);
    return {};
}

void SharedPayerList::noteSaved(const DialogContext& context, const QString& keptDamagedFile)
{
    context.session.setValue(SettingsKey::Set1, u"1"_s);
    if (!keptDamagedFile.isEmpty())
        context.prompter.message(
            PayerMessages::DamagedFileKept.arg(QDir::toNativeSeparators(keptDamagedFile)),
            Prompter::Icon::Information);
}
