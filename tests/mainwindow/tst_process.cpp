#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

// The program started as a process of its own in a prepared home: the
// terms accepted and a database in place, so that it opens its main window
// at once; closing the window ends the program.
class ProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowOpensAndClosesCleanly()
    {
        QTemporaryDir home;
        const QString settingsFile = home.path() + "/.config/Tovrane/Norvak.conf";
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue("Language", "en");
            settings.setValue("Terms of a licence", "accepted");
            settings.setValue("Data Privacy", "accepted");
            settings.setValue("MainWindow/seed", 10);
        }
        StartupHarness::createDatabaseFile(home.path() + "/Norvak/database.dat", 7);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        // The start helper runs start-up as the executable does and closes
        // the main window as soon as it is shown.
        process.start(NORVAK_TEST_BINARY_DIR "/tests/app_helper_start");
        QVERIFY(process.waitForFinished(60000));
        const QStringList errors =
            QString::fromLocal8Bit(process.readAllStandardError()).split('\n');
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(errors.contains("main window shown"));
        QVERIFY2(errors.filter(QRegularExpression("^(dialog|unanswered)")).isEmpty(),
                 qPrintable(errors.join('\n')));

        // Opening moved the seed counter on, and the close wrote the settings.
        QSettings settings(settingsFile, QSettings::IniFormat);
        QCOMPARE(settings.value("MainWindow/seed").toInt(), 12);
        QVERIFY(!settings.value("MainWindow/geometry").toByteArray().isEmpty());
    }
};

NORVAK_TEST_MAIN(ProcessTest)
#include "tst_process.moc"
