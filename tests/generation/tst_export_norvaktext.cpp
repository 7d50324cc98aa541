/*
 * Checks the files of the text format, once against golden copies of the sample run and once
 * against texts put into a RunContext by hand. init() switches the other three formats off and
 * relies on the text switch being on by default, so writeExports() makes just this one format's
 * folder.
 */
#include "generation/RunContext.h"
#include "settings/AppSettings.h"
#include "support/DatabaseFixture.h"
#include "support/SampleRun.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>

class NorvakTextExportTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    QTemporaryDir exportDir;

private slots:
    void init()
    {
        settings = AppSettings();
        settings.exportDirectory = exportDir.path();
        settings.exportOrvo = settings.exportKurs42 = settings.exportNorvakCsv = false;
        currentSettings = &settings;
    }

    // Empty sections are written too, as the byte-order mark alone.
    void sampleRunGivesTheExpectedFiles()
    {
        DatabaseFixture db;
        SampleRun::checkExport(NORVAK_SOURCE_DIR "/tests/generation/data/golden", exportDir.path(),
                               "Export-Norvak (text)", "Norvak-Export saved into ");
        // Formats that are switched off must not leave even an empty folder.
        QCOMPARE(QDir(exportDir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({"Export-Norvak (text)"}));
    }

    // The check texts and the students with several subject conflicts are
    // written as gathered, without the log's headings.
    void checksAndRepeatedConflictsAreWritten()
    {
        // No database is set up, as this format takes its texts from the run alone.
        RunContext run;
        QString log;
        run.log = &log;
        run.yearName = "Y";
        run.checksText = "Rooms check FAILED.\nR1\n\n\n";
        run.moreThanOneConflict = {"A B 1\n", "A B 1\n"};
        writeExports(run);
        const QString folder = exportDir.path() + "/Export-Norvak (text)/Y/";
        QCOMPARE(SampleRun::readFile(folder + "Checks.txt"),
                 QByteArray("\xEF\xBB\xBFRooms check FAILED.\nR1\n\n\n"));
        // The literal is split after the byte-order mark because a hex escape takes in every hex
        // digit that follows, and the "A" would become part of \xBF.
        QCOMPARE(SampleRun::readFile(folder + "Students with more than one subject conflict.txt"),
                 QByteArray("\xEF\xBB\xBF"
                            "A B 1\nA B 1\n"));
        QCOMPARE(SampleRun::readFile(folder + "Lines.txt"), QByteArray("\xEF\xBB\xBF"));
    }
};

NORVAK_TEST_MAIN(NorvakTextExportTest)
#include "tst_export_norvaktext.moc"
