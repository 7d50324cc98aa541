/*
 * Builds the exact log lines and SQL statements that import tests compare with, and counts the
 * stored datasets. The text functions are pure string templates without shared state; only
 * datasetCount() asks the database. Spaces, line ends and the trailing "; " belong to the expected
 * text.
 */
#include "support/ImportTexts.h"

#include "support/DatabaseFixture.h"

namespace ImportTexts {

QString logHeader()
{
    return QStringLiteral("Last Refresh: Sun Dec 27 2026 - 10:00:00\n\n");
}

QString notUtf8(int line, const QString& file)
{
    // Both values go into one arg() call, so a "%1" inside a file name is not taken for a
    // placeholder.
    return QStringLiteral("Line %1 of file '%2' is not UTF-8 text. Nothing was imported. Please "
                          "save the file as UTF-8 and import it again.\n")
        .arg(QString::number(line), file);
}

QString unstorable(int line, const QString& file)
{
    return QStringLiteral("Line %1 of file '%2' holds a character that cannot be stored (a zero "
                          "character or a lone surrogate). Nothing was imported.\n")
        .arg(QString::number(line), file);
}

QString noDataLine()
{
    return QStringLiteral("No data line found. Nothing was imported.\n");
}

QString student(int datasetId, const QString& lastName, const QString& firstName,
                const QString& birthday)
{
    // The names go between the quotes unchanged, so an apostrophe must be passed in the form the
    // expected statement has.
    return QStringLiteral("INSERT INTO table_%1_students (lastName, firstName, birthday, sex) "
                          "VALUES ('%2', '%3', '%4', ''); ")
        .arg(QString::number(datasetId), lastName, firstName, birthday);
}

QString subject(int datasetId, const QString& name, int hours)
{
    return QStringLiteral("INSERT INTO table_%1_subjects (subject, hours, maxPerLine, "
                          "allocateTwoLines, forceDesires, minStudents, maxStudents, maxLower, "
                          "maxHigher) VALUES ('%2', %3, 0, 0, 0, -1, -1, -1, -1); ")
        .arg(QString::number(datasetId), name, QString::number(hours));
}

int datasetCount()
{
    return DatabaseFixture::scalar("SELECT COUNT(*) FROM indexTableOfContent").toInt();
}

} // namespace ImportTexts
