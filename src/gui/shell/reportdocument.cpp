#include "gui/shell/reportdocument.h"

#include "gui/shell/productinfo.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

void ReportDocument::startNew()
{
    m_report.reset();
    m_path.clear();
    m_password.clear();
    m_title = untitled();
}

void ReportDocument::setPath(const QString& path)
{
    m_path = path;
    m_title = QFileInfo(path).fileName();
}

QString ReportDocument::windowTitle() const
{
    return m_title + u" - "_s + ProductInfo::applicationTitle();
}

QString ReportDocument::untitled()
{
    return u"untitled"_s;
}
