// The Kurs42 export of a generation imports back: the same students,
// courses and elections, and fixed lines that give the same lines.
#include "import/ImportKurs42Dialog.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/Kurs42RoundTrip.h"
#include "support/SampleRun.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using Rows = QList<QStringList>;

Rows rows(int datasetId, const QString& suffix, const QString& columns)
{
    return SqlRows::query(QStringLiteral("SELECT %1 FROM table_%2_%3 ORDER BY id")
                              .arg(columns, QString::number(datasetId), suffix));
}

QString importThroughDialog(const QString& directory)
{
    ImportKurs42Dialog dialog;
    ScriptedDialogs dialogs;
    dialogs.then(ScriptedDialogs::chooseFile(directory));
    QTest::mouseClick(dialog.chooseButton, Qt::LeftButton);
    return dialog.logEdit->toPlainText();
}

} // namespace

class Kurs42RoundTripTest : public QObject {
    Q_OBJECT

    AppSettings settings;

private slots:
    void init()
    {
        settings = AppSettings();
        currentSettings = &settings;
    }

    void exportOfAGenerationImportsBack()
    {
        DatabaseFixture db;
        Kurs42RoundTrip::buildDataset(1);
        QTemporaryDir first;
        const QString exported = Kurs42RoundTrip::generateExport(1, first.path());
        const QString log = importThroughDialog(exported);
        // Kurs42 has no year name file in its blocking export of ours.
        QVERIFY2(log.endsWith("Reading file 'Blockplan.txt'.\nFound LK.\n"
                              "Reading file 'Blockplan.txt'.\n0 courses didn't got a fixed line.\n"
                              "8 courses got a fixed line.\n\n"
                              "Can't open file 'Blockung.txt'.\n"),
                 qPrintable(log));
        QVERIFY2(!log.contains("Missing") && !log.contains("Unknown") &&
                     !log.contains("fields found"),
                 qPrintable(log));

        // Table students: the same rows with the same ids.
        const QString studentColumns = "id, lastName, firstName, birthday, sex";
        QCOMPARE(rows(2, "students", studentColumns), rows(1, "students", studentColumns));
        // Table courses: the same rows with the same ids; no size limit
        // travels, the fixed lines are compared through the lines below.
        const QString courseColumns = "id, subject, course, teacher, hours, room, tag";
        QCOMPARE(rows(2, "courses", courseColumns), rows(1, "courses", courseColumns));
        // Table elections: the same rows in the same order; each now desires
        // the course the generation placed it in.
        const QString electionColumns = "id, lastName, firstName, birthday, subject, hours, tag";
        QCOMPARE(rows(2, "elections", electionColumns), rows(1, "elections", electionColumns));
        QCOMPARE(SqlRows::column("SELECT COUNT(*) FROM table_2_elections WHERE desire = ''"),
                 QStringList{"0"});
        // Table subjects: subject, hours and the two lines of KU; the
        // subjects' own limits do not travel.
        const QString subjectColumns = "subject, hours, allocateTwoLines";
        QCOMPARE(rows(2, "subjects", subjectColumns), rows(1, "subjects", subjectColumns));
        // Table hours: the import's usual rows for 5 and 3 hours.
        QCOMPARE(SqlRows::query("SELECT hours, maxLines, export2 FROM table_2_hours ORDER BY id"),
                 Rows({{"5", "3", "5"}, {"3", "15", "3"}}));

        // The fixed lines give the same lines: generated again, the new
        // dataset's block plan and course lists are the first ones. Kurs42
        // numbers its lines over both hours groups, so the advanced group
        // gets back its two lines first (the usual row gives it three); and
        // the desired courses, which carry each student's course, bind when
        // no course conflict is allowed.
        DatabaseFixture::exec("UPDATE table_2_hours SET maxLines = 2 WHERE hours = 5");
        DatabaseFixture::exec("UPDATE table_2_hours SET maxCourseConflicts = 0");
        DatabaseFixture::exec("UPDATE table_2_courses SET minStudentsInternal = 0, "
                              "maxStudentsInternal = 30");
        DatabaseFixture::exec("UPDATE indexTableOfContent SET yearName = 'Q1' WHERE id = 2");
        QTemporaryDir second;
        const QString again = Kurs42RoundTrip::generateExport(2, second.path());
        for (const char* file :
             {"Blockplan.txt", "Kursbelegung.txt", "Kurse.txt", "Fachwahlen.txt", "Schueler.txt"})
            QCOMPARE(SampleRun::readFile(again + "/" + file),
                     SampleRun::readFile(exported + "/" + file));
    }
};

NORVAK_TEST_MAIN(Kurs42RoundTripTest)
#include "tst_kurs42roundtrip.moc"
