/*
 * Checks how the settings record is filled from the native store and how edits return to it under
 * their keys. Two records are in play: the current one, which is edited, and the loaded one, which
 * keeps what was read so that only differences reach the store. init() clears the store and points
 * the global pointers at fresh records. A test then stores keys if it needs them, calls
 * readAppSettings(), edits the current record, calls writeAppSettings() and looks at the result
 * through a new QSettings object.
 */
#include "settings/AppSettings.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <limits>

namespace {

QSettings store()
{
    // QSettings cannot be copied, so the object is built in the return statement itself, where
    // C++17 constructs it directly in the caller.
    return QSettings(QString::fromLatin1(settingsOrganization),
                     QString::fromLatin1(settingsApplication));
}

// The INI file behind the native store on this platform.
QString storeFile()
{
    return store().fileName();
}

} // namespace

class SettingsRecordTest : public QObject {
    Q_OBJECT

    AppSettings current;
    AppSettings loaded;

private slots:
    void init()
    {
        // Runs before each test and each data row. remove() returns false when there is no file
        // yet, which is a valid start, so the result is not checked.
        QFile::remove(storeFile());
        current = AppSettings();
        loaded = AppSettings();
        // Needed every time, because changedValuesAreWrittenUnderTheirKeys() leaves both pointers
        // on its own local records.
        currentSettings = &current;
        loadedSettings = &loaded;
    }

    void defaultsOnEmptyStore()
    {
        QVERIFY(readAppSettings());
        QVERIFY(current.language.isEmpty());
        QCOMPARE(current.languageRTL, false);
        QCOMPARE(current.exportDirectory, QDir::homePath());
        QVERIFY(current.exportNorvakCsv && current.exportNorvakText && current.exportOrvo &&
                current.exportKurs42 && current.updateSeed);
        QCOMPARE(current.pixBlackAndWhite, false);
        QCOMPARE(QStringList({current.colorBlack, current.colorGray, current.colorWhite,
                              current.colorYellow, current.colorRed, current.colorGreen}),
                 QStringList({"#000000", "#808080", "#C8C8FF", "#FFFF00", "#FF0000", "#00FF00"}));
        QVERIFY(current.mainWindowGeometry.isEmpty() && current.guiColorsGeometry.isEmpty() &&
                current.importUntisGeometry.isEmpty());
        QCOMPARE(loaded.colorWhite, current.colorWhite);
        QCOMPARE(loaded.exportDirectory, current.exportDirectory);
    }

    void unchangedRunWritesOnlyTheSeed()
    {
        readAppSettings();
        writeAppSettings();
        QSettings settings = store();
        QCOMPARE(settings.allKeys(), QStringList({"MainWindow/seed"}));
        QCOMPARE(settings.value("MainWindow/seed").toInt(), 2);
    }

    void seedCounter_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("next");
        QTest::newRow("absent") << QVariant() << 2;
        QTest::newRow("a number") << QVariant(41) << 42;
        // Text that is no number has to act like 0, giving 1 next, whereas an absent key gives 2.
        QTest::newRow("no number") << QVariant("abc") << 1;
        // The counter starts again at 1 instead of overflowing.
        QTest::newRow("largest int") << QVariant(std::numeric_limits<int>::max()) << 1;
    }

    void seedCounter()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, next);
        // An invalid variant means no key at all. Otherwise the temporary QSettings saves the
        // value when it is destroyed at the end of the statement, before the read below.
        if (stored.isValid())
            store().setValue("MainWindow/seed", stored);
        readAppSettings();
        current.updateSeed = false; // the counter moves on whatever the switch says
        writeAppSettings();
        QCOMPARE(store().value("MainWindow/seed").toInt(), next);
    }

    void changedValuesAreWrittenUnderTheirKeys()
    {
        readAppSettings();
        current.guiColorsGeometry = QByteArray("colours");
        current.importUntisGeometry = QByteArray("untis");
        current.pixBlackAndWhite = true;
        current.exportOrvo = false;
        current.colorRed = "#aa0000";
        current.exportDirectory = "/srv/exports";
        current.language = "de";
        current.language = loaded.language; // changed and set back: not written
        writeAppSettings();

        QSettings settings = store();
        QCOMPARE(settings.value("guiColorsDialog/geometrie").toByteArray(), QByteArray("colours"));
        QCOMPARE(settings.value("importUntisDialog/geometry").toByteArray(), QByteArray("untis"));
        // Keys must be spelled exactly as the store holds them, odd spellings included; any other
        // spelling finds no value and converts to false.
        QCOMPARE(settings.value("guiColorsDialog/pixBlackAndWihte").toBool(), true);
        QCOMPARE(settings.value("Export/Orvo").toBool(), false);
        QCOMPARE(settings.value("guiColorsDialog/Norvak_red").toString(), QString("#aa0000"));
        QCOMPARE(settings.value("exportDirectory").toString(), QString("/srv/exports"));
        // The directory is written under two keys, but the top-level one does not count when read
        // alone, as topLevelExportDirectoryAloneIsIgnored() checks.
        QCOMPARE(settings.value("Export/exportDirectory").toString(), QString("/srv/exports"));
        QVERIFY(!settings.contains("Language"));
        QVERIFY(!settings.contains("Export/Kurs42"));

        // The next run reads them back.
        AppSettings next, nextLoaded;
        // The new records hold none of the edits made above, so the values compared below have to
        // come from the store.
        currentSettings = &next;
        loadedSettings = &nextLoaded;
        readAppSettings();
        QCOMPARE(next.guiColorsGeometry, QByteArray("colours"));
        QCOMPARE(next.importUntisGeometry, QByteArray("untis"));
        QCOMPARE(next.exportDirectory, QString("/srv/exports"));
        QCOMPARE(next.exportOrvo, false);
        QCOMPARE(next.colorRed, QString("#aa0000"));
    }

    void topLevelExportDirectoryAloneIsIgnored()
    {
        store().setValue("exportDirectory", "/only/top/level");
        readAppSettings();
        QCOMPARE(current.exportDirectory, QDir::homePath());
    }
};

NORVAK_TEST_MAIN(SettingsRecordTest)
#include "tst_settingsrecord.moc"
