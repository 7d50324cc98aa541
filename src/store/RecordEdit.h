#pragma once

#include "store/DatabaseTools.h"

#include <QSet>
#include <QString>
#include <QStringList>

// The steps every record edit of a dataset shares: reading the row, asking
// the user, refusing an answer, running the statements all or nothing, and
// showing what went wrong. Each edit owns one for the length of its call.
class RecordEdit {
public:
    // The record is the row of the given id in the dataset's table of the
    // given suffix.
    RecordEdit(int datasetId, const char* recordSuffix, int rowId);

    QString table(const char* suffix) const;
    QString rowId() const { return QString::number(m_rowId); }

    // "SELECT <columns> FROM <record's table>", of the record alone when
    // oneRow is set.
    QString select(const QString& columns, bool oneRow) const;
    QString deleteRecord() const;
    // setClause as made by setText or setNumber.
    QString updateRecord(const QString& setClause) const;

    // The labels (the selected columns joined by blanks) of every row a
    // query yields; a failing query is logged and gives none.
    QSet<QString> readLabels(const QString& select);
    // The selected columns of the record; false, with the reason logged,
    // when there is no such row. The values are then the old values.
    bool readRecord(const QString& select);
    const QStringList& old() const { return m_old; }
    QString old(int column) const { return m_old.value(column); }

    // A Yes/No warning; true only for Yes.
    static bool confirm(const QString& title, const QString& question);
    // Text and number inputs; false when cancelled.
    static bool askText(const QString& title, const QString& label, const QString& initial,
                        QString& value);
    static bool askNumber(const QString& title, const QString& label, int initial, int minimum,
                          int maximum, int& value);

    // Logs why the answer cannot be taken.
    void refuse(const char* message);
    // Runs the statements as one change: kept only when every one of them
    // succeeded and the user did not abort.
    void run(const QList<SqlStatement>& statements, const QString& title);
    // Shows the log, if anything was logged.
    void finish();

private:
    int m_datasetId;
    QString m_recordTable;
    int m_rowId;
    QStringList m_old;
    QString m_log;
};

// A text as an SQL string literal.
QString sqlText(const QString& text);
// " SET <column> ='<text>'" and " SET <column> = <number>".
QString setText(const QString& column, const QString& text);
QString setNumber(const QString& column, int number);
// "(subject = '<name>' AND hours = <hours>)": courses, elections and subject
// rows name a subject by its name and hours.
QString subjectCondition(const QString& name, int hours);
// "UPDATE <table><setClause> WHERE <condition>; " and its DELETE counterpart.
QString updateWhere(const QString& table, const QString& setClause, const QString& condition);
QString deleteWhere(const QString& table, const QString& condition);
