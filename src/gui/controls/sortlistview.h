#pragma once

#include <QTableView>
#include <vector>

class Prompter;
class SettingsStore;
class SortListModel;

// The tick-box list every list dialog uses: one row per record with a tick box in the first
// column, sorted by clicking a column heading. The first click on a heading sorts it
// ascending; a second click on the heading sorted ascending reverses it. Each sort is also
// remembered program-wide (SortMemory) so that a list filled again can be sorted the same way.
class SortListView final : public QTableView {
    Q_OBJECT

public:
    explicit SortListView(QWidget* parent = nullptr);

    SortListModel* listModel() const { return m_model; }

    // The lists' ids: the names of their saved column widths in the settings.
    static constexpr char16_t PayeeListId[] = u"1001";
    static constexpr char16_t PayerListId[] = u"1002";
    static constexpr char16_t DataReviewId[] = u"1003";

    // Sets the column headings; when the settings hold column widths for this list (section
    // "ListCtrls", value named listId) and their count matches, applies them.
    void setUp(const QStringList& headers, const QString& listId = {},
               const SettingsStore* settings = nullptr);
    // Saved widths were read: they win over the widths the owner designed or fitted.
    bool hasSavedWidths() const { return !m_savedWidths.empty(); }
    // Sets a column's width unless saved widths were read.
    void setDesignedWidth(int column, int width);

    // Where the list reports a text that looked like an amount but did not convert.
    void setPrompter(Prompter* prompter) { m_prompter = prompter; }

    // Sorts and remembers the sort; does nothing for a column the list does not have.
    void sortBy(int column, bool ascending);
    // Sorts as the last sort of any list, if there was one.
    void sortAsRemembered();
    // Column clicked by the user: ascending, or descending when it is already sorted ascending.
    void headingClicked(int column);

    static QString conversionMessage();

private:
    void applyWidths(const QString& stored);

    SortListModel* m_model;
    Prompter* m_prompter = nullptr;
    std::vector<int> m_savedWidths;
};
