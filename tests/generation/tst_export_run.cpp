/*
 * Runs the generator from a stored dataset through to the export files and checks file contents,
 * log and returned text. generate() works on dataset 1, so a DatabaseFixture must be alive and
 * buildDataset() must have filled it before the call. One test starts no generator: it compares
 * the sample run's maps with those read from the database, which ties the golden files of the
 * single formats to real data.
 */
#include "generation/GenerationRun.h"
#include "generation/LookupMaps.h"
#include "generation/RunContext.h"
#include "settings/AppSettings.h"
#include "store/DatabaseTools.h"
#include "support/DatabaseFixture.h"
#include "support/DatasetBuilder.h"
#include "support/SampleRun.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

// Whole generation runs on a dataset whose placement the fixed lines decide,
// so that the files do not depend on the seed.
class ExportRunTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    QTemporaryDir exportDir;

    // Returns what the generator returns, which after a normal end is the seed as decimal text,
    // and leaves the run's messages in the log.
    QString generate(QString& log)
    {
        return runGenerator(1, "7", 0, 60, true, true, true, false, &log);
    }

    static void buildDataset()
    {
        DatasetBuilder data(1, "Q1");
        data.studentWithElections({"Berg", "Ada", "2008", "w"}, {{"Ma", 2}, {"En", 2}});
        data.subject({"Ma", 2}).subject({"En", 2});
        CourseRow ma{"Ma", "M1", "T1", 2, "R1", ""};
        // Fixed lines count from 1: M1 appears under "Line: 1" in the text export but as Schiene 0
        // in Kurs42, which counts from 0.
        ma.fixedLine = 1;
        CourseRow en{"En", "E1", "T2", 2, "R2", ""};
        en.fixedLine = 2;
        data.course(ma).course(en);
        HoursRow hours{2, 2, 2};
        hours.exportText = hours.export2 = "2";
        data.hours(hours).maxCoursesPerLine(2);
    }

private slots:
    void init()
    {
        settings = AppSettings();
        settings.exportDirectory = exportDir.path();
        currentSettings = &settings;
    }

    void runWritesEveryFile()
    {
        DatabaseFixture db;
        buildDataset();
        QString log;
        generate(log);
        QVERIFY2(log.contains("Norvak-Export saved into " + exportDir.path() +
                              "/Export-Norvak (text)/Q1.\n"),
                 qPrintable(log));
        // One word covers both of the writer's messages, "Cannot create" and "Cannot open file".
        QVERIFY2(!log.contains("Cannot"), qPrintable(log));
        const QString kurs42 = exportDir.path() + "/Export-Kurs42/Q1/";
        QCOMPARE(
            SampleRun::readFile(kurs42 + "Blockplan.txt"),
            QByteArray("\"Schiene\";\"Kursbezeichnung\";\"Fixiert\"\n0;\"M1\";1\n1;\"E1\";1\n"));
        QCOMPARE(SampleRun::readFile(kurs42 + "Kursbelegung.txt"),
                 QByteArray("\"Name\";\"Vorname\";\"GebDat\";\"Geschlecht\";\"Kursbezeichnung\"\n"
                            "\"Berg\";\"Ada\";\"2008\";w;\"E1\"\n"
                            "\"Berg\";\"Ada\";\"2008\";w;\"M1\"\n"));
        QCOMPARE(SampleRun::readFile(exportDir.path() + "/Export-Norvak (text)/Q1/Lines.txt"),
                 QByteArray("\xEF\xBB\xBFLine: 1 - Number of students: 1\n"
                            "Line: 2 - Number of students: 1\n"));
        // The heading is skipped, and the last empty entry comes from the newline that ends the
        // file. The rows are sorted as text, so E1 precedes M1 despite its later line, and the
        // course rows with an empty second field precede the student rows, because a comma sorts
        // before "0".
        QCOMPARE(SampleRun::readFile(exportDir.path() + "/Export-Orvo/Q1/students.csv")
                     .split('\n')
                     .mid(1),
                 QList<QByteArray>({"\"Q1\",,\"Q1_E1\",1,,,", "\"Q1\",,\"Q1_M1\",1,,,",
                                    "\"Q1\",0,\"Q1_E1\",0,\"Berg Ada 2008\",1,",
                                    "\"Q1\",0,\"Q1_M1\",0,\"Berg Ada 2008\",1,", ""}));
    }

    // The golden files come from the sample run, whose lookup maps are
    // written by hand: they must be the maps the run builds from the sample
    // dataset, so that the files hold for a real run as well.
    void sampleMapsAreTheMapsOfItsDataset()
    {
        DatabaseFixture db;
        SampleRun::buildDataset();
        RunContext run;
        QString log;
        // This fills run.maps with the handwritten values; the calls below read the same maps from
        // the tables that buildDataset() filled.
        SampleRun::runGroups(run, &log);
        const int id = SampleRun::datasetId;
        bool error = false;
        QCOMPARE(run.maps.electionStudentName,
                 DatabaseTools::electionStudentNameMap(id, &log, &error));
        QCOMPARE(run.maps.electionStudentCsv,
                 DatabaseTools::electionStudentCsvMap(id, &log, &error));
        QCOMPARE(run.maps.courseName, DatabaseTools::courseNameMap(id, &log, &error));
        QCOMPARE(run.maps.courseTeacher, DatabaseTools::courseTeacherMap(id, &log, &error));
        QCOMPARE(run.maps.courseRoom, DatabaseTools::courseRoomMap(id, &log, &error));
        QCOMPARE(run.maps.courseSubject, DatabaseTools::courseSubjectMap(id, &log, &error));
        QCOMPARE(run.maps.courseHours, DatabaseTools::courseHoursMap(id, &log, &error));
        QCOMPARE(run.maps.courseHoursExport, DatabaseTools::courseHoursExportMap(id, &log, &error));
        QCOMPARE(run.maps.hoursExport2, hoursExport2Map(id, &log, &error));
        QCOMPARE(run.maps.studentSex, DatabaseTools::studentSexMap(id, &log, &error));
        // The flag is looked at after the comparisons, so a failed read may first show up as a map
        // that differs.
        QVERIFY2(!error, qPrintable(log));
        // The year name is checked in the run and in the stored index row, since it goes into
        // folder names and into the Orvo rows.
        QCOMPARE(run.yearName, SampleRun::yearName());
        QCOMPARE(DatabaseFixture::scalar(QStringLiteral("SELECT yearName FROM indexTableOfContent "
                                                        "WHERE id = %1")
                                             .arg(id))
                     .toString(),
                 SampleRun::yearName());
    }

    // An export directory that cannot be created: every one of the 27 files
    // reports it, and the run still ends normally with its seed.
    void uncreatableDirectoryStillReturnsTheSeed()
    {
        DatabaseFixture db;
        buildDataset();
        // A plain file stands where the export directory should be, so no format folder can be
        // created below it.
        QFile blocker(exportDir.path() + "/blocked");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // This overrides the path set by init(), which puts the usual one back before the next
        // test.
        settings.exportDirectory = exportDir.path() + "/blocked";
        QString log;
        bool ok = false;
        // The seed differs between runs, so only its form is checked: ok stays false for an empty
        // or non-numeric result.
        generate(log).toUInt(&ok);
        QVERIFY(ok);
        // This text is the second line of the message and occurs once in it, so the count equals
        // the number of files that failed. The default settings leave all four formats on, which
        // gives 27.
        QCOMPARE(log.count("Maybe because of missing space or write permission.\n"),
                 2 + 6 + 7 + 12);
        QVERIFY(log.indexOf("Orvo-Export saved into ") < log.indexOf("Cannot create "));
    }
};

NORVAK_TEST_MAIN(ExportRunTest)
#include "tst_export_run.moc"
