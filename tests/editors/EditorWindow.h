#pragma once

#include "mainwindow/MainWindow.h"
#include "support/DatabaseFixture.h"
#include "support/FindChild.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"

#include <QInputDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

// The real main window over a real database for the editor tests: cells are
// activated as a double click or Enter does, on the row of an id (tables
// sort, so never by position), and the database is read back.
struct EditorWindow {
    // Every table shows its rows' ids in its first column.
    static constexpr int idColumn = 0;

    DatabaseFixture database;
    SettingsRecords settings;
    std::unique_ptr<MainWindow> window;

    // Opens the window on the first dataset; its first refresh runs here.
    MainWindow& open()
    {
        window = std::make_unique<MainWindow>();
        return *window;
    }

    QTableWidget* table(const char* name) { return child<QTableWidget>(*window, name); }

    // The row of a table whose ID cell holds the id; -1 when none does.
    int rowOf(const char* name, int id)
    {
        QTableWidget* shown = table(name);
        for (int row = 0; row < shown->rowCount(); ++row)
            if (const QTableWidgetItem* cell = shown->item(row, idColumn);
                cell && cell->text() == QString::number(id))
                return row;
        return -1;
    }

    // The text of a cell of the row of an id; "<none>" for a missing cell.
    QString text(const char* name, int id, int column)
    {
        const int row = rowOf(name, id);
        const QTableWidgetItem* cell = row < 0 ? nullptr : table(name)->item(row, column);
        return cell ? cell->text() : QStringLiteral("<none>");
    }

    // Activates a cell of the row of an id, as a double click does.
    void activate(const char* name, int id, int column)
    {
        const int row = rowOf(name, id);
        QVERIFY2(row >= 0, qPrintable(QStringLiteral("no row of id %1 in %2").arg(id).arg(name)));
        emit table(name)->cellActivated(row, column);
    }

    void click(const char* button) { child<QPushButton>(*window, button)->click(); }
};

// Answers an integer dialog after checking its range.
inline ScriptedDialogs::Action enterIntInRange(int minimum, int maximum, int value)
{
    return [=](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        QVERIFY(input);
        QCOMPARE(input->intMinimum(), minimum);
        QCOMPARE(input->intMaximum(), maximum);
        ScriptedDialogs::enterInt(value)(dialog);
    };
}

// The titles of the dialogs shown, in order.
inline QStringList titles(const ScriptedDialogs& dialogs)
{
    QStringList shown;
    for (const Prompt& prompt : dialogs.prompts())
        shown << prompt.title;
    return shown;
}

// The texts of the dialogs shown, in order.
inline QStringList texts(const ScriptedDialogs& dialogs)
{
    QStringList shown;
    for (const Prompt& prompt : dialogs.prompts())
        shown << prompt.text;
    return shown;
}
