// What every foreign import dialog shares through the frame, one row per
// dialog: its widgets and texts, a cancelled choice, the modal run as the
// main window starts it, Abort, and the geometry kept under the dialog's own
// key.
#include "import/ImportLuPODialog.h"
#include "import/ImportOrvoDialog.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"
#include "support/CsvFiles.h"
#include "support/DatabaseFixture.h"
#include "support/ImportTexts.h"
#include "support/ScriptedDialogs.h"
#include "support/SqlRows.h"
#include "support/TestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<ImportDialogFrame>()>;
using Geometry = QByteArray AppSettings::*;

// Wraps the construction of one dialog type as a function that returns the shared base, so a data
// row can carry it and a test can build its dialog after the fixture and settings are ready. Each
// call makes a new dialog that the caller owns.
template <typename Dialog> Factory factory()
{
    return [] {
        return std::make_unique<Dialog>();
    };
}

// The geometry fields of all import dialogs.
const QList<Geometry> importGeometries{
    &AppSettings::importNorvakGeometry, &AppSettings::importOrvoGeometry,
    &AppSettings::importKurs42Geometry, &AppSettings::importLuPOGeometry,
    &AppSettings::importUntisGeometry};

} // namespace

// Lets QTest columns carry these two types. The macro specialises a Qt template, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Factory)
Q_DECLARE_METATYPE(Geometry)

class FrameTest : public QObject {
    Q_OBJECT

    AppSettings settings;
    // Shared by the tests of this object. A test that needs sample.dat writes it anew, so a row
    // never reads the sample of the row before.
    QTemporaryDir dir;

    // The one table behind the tests here; each test fetches just the columns it needs. The values
    // of a row must follow the order of the columns, and a QFETCH must repeat the column's name
    // and type exactly.
    void addDialogColumns()
    {
        QTest::addColumn<Factory>("create");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("chooseText");
        QTest::addColumn<QString>("choiceTitle"); // of the file dialog
        QTest::addColumn<Geometry>("geometry");
        QTest::addColumn<QByteArray>("sample"); // a file of three elections
        // After the header come three lines with one election each, and the LuPO sample below has
        // the same count. The tests rely on this number, so a new dialog's sample must hold three
        // elections too.
        QTest::newRow("Orvo") << factory<ImportOrvoDialog>() << "Import from Orvo"
                              << "Import a custom Orvo activities csv file"
                              << "Choose File"
                              << "Open File" << &AppSettings::importOrvoGeometry
                              << QByteArray("a,b,c,d,e,f,g,h,i\nSmith,Math\nJones,Bio\nRoe,Art\n");
        QTest::newRow("LuPO") << factory<ImportLuPODialog>() << "Import from LuPO"
                              << "LuPO is a students planning software of NRW (Germany). "
                                 "https://www.svws.nrw.de/\nPlease select a LuPO export "
                                 "file.\nLuPO -> Datenaustausch -> Schnittstelle SchILDNRW -> "
                                 "Schüler und Laufbahndaten exportieren\nggf. \"Nur Schüler mit "
                                 "Beratungsdatum exportieren\" NICHT auswählen.\nUTF8 benutzen"
                              << "Choose File"
                              << "Open File" << &AppSettings::importLuPOGeometry
                              << QByteArray("h\nA|a|1|Y|1|M|-|-|-|-|-|3\nB|b|2|Y|1|M|-|-|-|-|-|3\n"
                                            "C|c|3|Y|1|M|-|-|-|-|-|3\n");
    }

private slots:
    // Every test starts with empty geometries. The global pointer refers to a member, so it stays
    // valid for as long as the test object runs.
    void init()
    {
        settings = AppSettings();
        currentSettings = &settings;
    }

    void showsItsWidgets_data() { addDialogColumns(); }
    void showsItsWidgets()
    {
        QFETCH(Factory, create);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(QString, chooseText);
        const auto dialog = create();
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->findChild<QLabel*>()->text(), label);
        QCOMPARE(dialog->chooseButton->text(), chooseText);
        QCOMPARE(dialog->closeButton->text(), QString("Close"));
        QVERIFY(!dialog->pathEdit->isEnabled());
        QVERIFY(dialog->logEdit->isReadOnly());
    }

    // No dataset, no log: the last log stays.
    void cancelledChoiceImportsNothing_data() { addDialogColumns(); }
    void cancelledChoiceImportsNothing()
    {
        QFETCH(Factory, create);
        QFETCH(QString, choiceTitle);
        DatabaseFixture db;
        const auto dialog = create();
        dialog->pathEdit->setText("earlier path");
        dialog->logEdit->setPlainText("earlier log");
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel());
        // The file dialog opens and is answered within this click, so its title can be read on the
        // next line.
        QTest::mouseClick(dialog->chooseButton, Qt::LeftButton);
        QCOMPARE(dialogs.lastPrompt().title, choiceTitle);
        QCOMPARE(ImportTexts::datasetCount(), 0);
        // The path is overwritten with the empty result of the cancelled choice, while the log is
        // left alone.
        QVERIFY(dialog->pathEdit->text().isEmpty());
        QCOMPARE(dialog->logEdit->toPlainText(), QString("earlier log"));
    }

    // As the main window runs it: modal, any number of imports, then closed
    // in any of the three ways, each keeping the geometry.
    void runsModallyUntilClosed_data() { addDialogColumns(); }
    void runsModallyUntilClosed()
    {
        QFETCH(Factory, create);
        QFETCH(QString, title);
        QFETCH(Geometry, geometry);
        QFETCH(QByteArray, sample);
        DatabaseFixture db;
        CsvFiles::writeBytes(dir.path(), "sample.dat", sample);
        const auto dialog = create();
        // One dialog object goes through all three closings, so it must still work after it was
        // closed. Three runs with two imports each give the 6 datasets counted at the end.
        for (const auto& closing : {ScriptedDialogs::click("Close"), ScriptedDialogs::closeWindow(),
                                    ScriptedDialogs::pressEscape()}) {
            // Emptied before each run, so that this closing has to store the geometry itself and
            // cannot pass on what the previous one stored.
            settings.*geometry = QByteArray();
            ScriptedDialogs dialogs;
            dialogs
                .then([&](QDialog& shown) {
                    // Both clicks run a full import and use up the two file choices queued below;
                    // the dialog is closed after that. The lambda holds references to locals of
                    // this loop pass, which is enough because the modal run ends within the same
                    // pass.
                    auto& import = static_cast<ImportDialogFrame&>(shown);
                    QTest::mouseClick(import.chooseButton, Qt::LeftButton);
                    QTest::mouseClick(import.chooseButton, Qt::LeftButton);
                    closing(shown);
                })
                .then(ScriptedDialogs::chooseFile(dir.filePath("sample.dat")))
                .then(ScriptedDialogs::chooseFile(dir.filePath("sample.dat")));
            Dialogs::exec(*dialog);
            // The import dialog is the first prompt, since the file dialogs open from inside it.
            QCOMPARE(dialogs.prompts().first().title, title);
            QVERIFY(!(settings.*geometry).isEmpty());
        }
        QCOMPARE(ImportTexts::datasetCount(), 6);
    }

    // Abort undoes the run with its new dataset; the transaction is over, so
    // the next choice imports and commits.
    void abortLeavesTheDatabaseAsItWas_data() { addDialogColumns(); }
    void abortLeavesTheDatabaseAsItWas()
    {
        QFETCH(Factory, create);
        QFETCH(QByteArray, sample);
        DatabaseFixture db;
        CsvFiles::writeBytes(dir.path(), "sample.dat", sample);
        const auto dialog = create();
        dialog->logEdit->setPlainText("earlier log");
        // The title check leaves other progress dialogs alone. Cancelling at value 2 stops the run
        // after it has begun its work, so there is something to undo.
        Progress::setObserver([](QProgressDialog& progress) {
            if (progress.windowTitle() == QLatin1String("Creating Dataset...") &&
                progress.value() == 2)
                progress.cancel();
        });
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::chooseFile(dir.filePath("sample.dat")));
        QTest::mouseClick(dialog->chooseButton, Qt::LeftButton);
        // Removed before the checks, because a failed check leaves the test at once and the
        // observer would stay installed. It would also cancel the second import below.
        Progress::setObserver({});
        QCOMPARE(dialog->logEdit->toPlainText(), QString("earlier log"));
        QCOMPARE(ImportTexts::datasetCount(), 0);
        // Looks for leftover tables as well, as a missing index row alone would not show that the
        // dataset's own tables are gone.
        QVERIFY(SqlRows::datasetTables().isEmpty());

        dialogs.then(ScriptedDialogs::chooseFile(dir.filePath("sample.dat")));
        QTest::mouseClick(dialog->chooseButton, Qt::LeftButton);
        // The number 1 in the table name shows that the aborted run did not use up a dataset id,
        // and 3 is the full sample.
        QCOMPARE(DatabaseFixture::scalar("SELECT COUNT(*) FROM table_1_elections").toInt(), 3);
    }

    void closingStoresTheGeometry_data() { addDialogColumns(); }
    void closingStoresTheGeometry()
    {
        QFETCH(Factory, create);
        QFETCH(Geometry, geometry);
        {
            // The inner block destroys this dialog before the checks, so the size read at the end
            // can come just from the stored geometry.
            const auto dialog = create();
            dialog->show();
            dialog->setGeometry(120, 130, 700, 500);
            QTest::mouseClick(dialog->closeButton, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }
        // For the dialog's own field both sides are false, for the other four both are true: one
        // geometry is stored and no other dialog's field is touched.
        for (const Geometry other : importGeometries)
            QCOMPARE((settings.*other).isEmpty(), other != geometry);
        // A newly built dialog takes over the stored size in its constructor, without being shown.
        // The position is not compared.
        QCOMPARE(create()->size(), QSize(700, 500));
    }
};

NORVAK_TEST_MAIN(FrameTest)
#include "tst_frame.moc"
