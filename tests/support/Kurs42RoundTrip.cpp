/*
 * Fills a dataset and runs the real generator on it to obtain Kurs42 export files. buildDataset()
 * stores the hours, subjects, courses, students and elections; generateExport() needs them in the
 * database, switches the settings to Kurs42 only and returns the export folder. The settings are
 * changed in place and stay changed afterwards.
 */
#include "support/Kurs42RoundTrip.h"

#include "generation/GenerationRun.h"
#include "settings/AppSettings.h"
#include "support/DatasetBuilder.h"

#include <QTest>

namespace Kurs42RoundTrip {

void buildDataset(int datasetId)
{
    DatasetBuilder data(datasetId, "Q1");
    HoursRow advanced{5, 5, 2, 0, 999, 10, 35, 15, 15, "", "-LK", "2+2+1", "5"};
    HoursRow basic{3, 3, 4, 0, 999, 10, 35, 15, 15, "", "-GK", "2+1", "3"};
    data.hours(advanced).hours(basic).maxCoursesPerLine(5).maxCoursesPerLine(3);
    data.subject({"D", 5}).subject({"M", 5}).subject({"E", 3}).subject({"BI", 3});
    data.subject({"KU", 3, 0, true});
    // The two courses of a subject share its students evenly.
    data.course({"D", "D-LK1", "Kant", 5, "R1", "LK", -1, -1, 10, 14})
        .course({"D", "D-LK2", "Hegel", 5, "R2", "LK", -1, -1, 10, 14})
        .course({"M", "M-LK1", "Gauß", 5, "R3", "LK"})
        .course({"E", "E-GK1", "Shaw", 3, "R1", "GK", -1, -1, 10, 14})
        .course({"E", "E-GK2", "Wilde", 3, "R2", "GK", -1, -1, 10, 14})
        .course({"BI", "BI-GK1", "", 3, "", "GK"})
        .course({"KU", "KU-GK1", "Dürer", 3, "A1", "GK"});
    // Every fifth student is an O'Brien and the others are Ölz, so apostrophes and umlauts take
    // part. The number in the first name keeps students with equal last names apart. The month
    // cycles with two digits: student 13 gets 13 % 12 + 1 = 2, thus 2008-02-01.
    for (int s = 0; s < 24; ++s) {
        const QString lastName = s % 5 == 0 ? QStringLiteral("O'Brien") : QStringLiteral("Ölz");
        const StudentRow student{lastName, QStringLiteral("Kim%1").arg(s),
                                 QStringLiteral("2008-%1-01").arg(s % 12 + 1, 2, 10, QChar('0')),
                                 s % 2 ? QStringLiteral("m") : QStringLiteral("w")};
        data.student(student);
        // Each student elects all five subjects, 120 elections in total. The tag follows from the
        // hours, 5 giving LK and 3 giving GK, and so matches the tags of the courses.
        for (const auto& [subject, hours] :
             QList<QPair<QString, int>>{{"D", 5}, {"M", 5}, {"E", 3}, {"BI", 3}, {"KU", 3}})
            data.election({student.lastName, student.firstName, student.birthday, subject, hours,
                           hours == 5 ? QStringLiteral("LK") : QStringLiteral("GK")});
    }
}

QString generateExport(int datasetId, const QString& exportDirectory)
{
    AppSettings& settings = *currentSettings;
    settings.exportDirectory = exportDirectory;
    settings.exportNorvakCsv = settings.exportNorvakText = settings.exportOrvo = false;
    settings.exportKurs42 = true;
    QString log;
    runGenerator(datasetId, QStringLiteral("11"), 0, 60, true, true, true, false, &log);
    const RunSummary& summary = lastRunSummary();
    // QVERIFY2 leaves its function with a plain return, which a function returning QString cannot
    // compile, hence the lambda. A failure is recorded with the log, but the path is still
    // returned.
    [&] {
        QVERIFY2(summary.finished && summary.checksEmpty && summary.placed == summary.activities,
                 qPrintable(log));
    }();
    return exportDirectory + QStringLiteral("/Export-Kurs42/Q1");
}

} // namespace Kurs42RoundTrip
