#include "gui/payers/sharedpayerlist.h"

#include "core/payers/livepayerlist.h"
#include "gui/shell/dialogcontext.h"
#include "gui/shell/sessionsettings.h"

using namespace Qt::StringLiterals;

SharedPayerList::SharedPayerList() = default;

SharedPayerList::~SharedPayerList() = default;

LivePayerList& SharedPayerList::live(const DialogContext& context)
{
    const QString folder = context.session.payerListFolder();
    if (!m_live || m_live->folder() != folder) {
        auto moved = std::make_unique<LivePayerList>(folder, &context.settings);
        if (m_live)
            moved->list() = std::move(m_live->list());
        m_live = std::move(moved);
    }
    return *m_live;
}

Status SharedPayerList::save(const DialogContext& context)
{
    const Status saved = live(context).save();
    if (saved)
        noteSaved(context);
    return saved;
}

void SharedPayerList::noteSaved(const DialogContext& context)
{
    context.session.setValue(SettingsKey::Set1, u"1"_s);
}
