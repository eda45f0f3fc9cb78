#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Drives a window as its user does: finds a control by its object name (which ends in its
// kind: "surnameEdit", "saveButton") and clicks it, types into it or picks from it. A control
// that is not there fails the running test.
namespace User {

template <typename T = QWidget> T* find(const QObject& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    return found;
}

// A mouse click on the button; a disabled button does nothing, as for the user. Check boxes
// and radio buttons are pressed with the space bar, which needs no layout to aim at.
inline void click(QAbstractButton* button)
{
    if (!button)
        return;
    if (button->isCheckable() && !qobject_cast<const QPushButton*>(button))
        QTest::keyClick(button, Qt::Key_Space);
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

inline void click(const QObject& window, const QString& name)
{
    click(find<QAbstractButton>(window, name));
}

// Ticks or clears the check box by clicking it when it is not as wanted.
inline void setTicked(const QObject& window, const QString& name, bool ticked)
{
    auto* box = find<QAbstractButton>(window, name);
    if (box && box->isChecked() != ticked)
        click(box);
}

// Replaces the text of the line edit (or of an editable drop-down) by typing: everything is
// selected first, then the text typed over it, one key at a time.
inline void type(QLineEdit* edit, const QString& text)
{
    if (!edit)
        return;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Delete);
        return;
    }
    for (const QChar c : text) {
        const char latin = c.toLatin1();
        const Qt::Key key = c.unicode() < 0x80 ? QTest::asciiToKey(latin) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
    }
}

inline void type(const QObject& window, const QString& name, const QString& text)
{
    QWidget* widget = find<QWidget>(window, name);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        type(combo->lineEdit(), text);
    else
        type(qobject_cast<QLineEdit*>(widget), text);
}

// Picks the item with the text from the drop-down list.
inline void choose(const QObject& window, const QString& name, const QString& text)
{
    auto* combo = find<QComboBox>(window, name);
    if (!combo)
        return;
    const int index = combo->findText(text);
    EXPECT_GE(index, 0) << name.toStdString() << " offers no " << text.toStdString();
    combo->setCurrentIndex(index);
}

template <typename T = QLineEdit> QString text(const QObject& window, const QString& name)
{
    const T* widget = find<T>(window, name);
    return widget ? widget->text() : QString();
}

} // namespace User
