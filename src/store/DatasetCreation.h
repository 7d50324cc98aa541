#pragma once

#include "store/DatabaseTools.h"

#include <QList>
#include <QString>

// A new dataset on a database server, where each CREATE and DROP TABLE
// commits at once. Its tables are made first and its index row comes last,
// so that it is listed only with its tables, or, written inside the caller's
// data transaction, only with its data. From the choice of its id until this
// object goes (or its session dies with the program or the server), a named
// lock of the server marks the id as being created: a second program on the
// same server then neither takes the id nor removes its tables. Tables of an
// id that has no index row and no such lock are the leftover of an
// interrupted creation; each creation removes them.
class DatasetCreation {
public:
    // Takes the next free id and makes its tables under the progress dialog
    // of a creation; with listNow the index row follows in the same run.
    // Failures go to the log in the labelled form and set the flag.
    DatasetCreation(QString& log, bool* error, bool listNow);
    ~DatasetCreation();
    DatasetCreation(const DatasetCreation&) = delete;
    DatasetCreation& operator=(const DatasetCreation&) = delete;

    // The new dataset, -1 when nothing was made (nothing of it is then left).
    int id() const { return m_id; }
    // Writes the index row, in the transaction the caller holds; false, with
    // the failure logged, when it failed.
    bool list(QString& log);
    // Drops the tables again, after the index row was rolled back.
    void discard();

    // What every creation runs, shared with the creation where tables are
    // made inside a transaction and so the index row and the tables are one.

    // The largest id of the index plus one, or -1 when the index cannot be
    // read: handing out 1 then would drop the tables of an existing dataset.
    static int nextId(QString& log, bool* error);
    // The index row, required: when another program took the id a moment
    // ago, nothing after it may run.
    static SqlStatement indexRow(int datasetId);
    // A DROP (its failure not reported) and a CREATE for each table.
    static QList<SqlStatement> tables(int datasetId);
    static QString title();

private:
    bool reserveId(QString& log, bool* error);
    void removeLeftovers();

    // More creations at the same moment on one server are not expected.
    static constexpr int maxRunningCreations = 100;

    int m_lockedId = -1; // the id whose lock this object holds
    int m_id = -1;
};
