/*
 * Tests the GUI colours dialog in both directions: stored colours must appear in its spin boxes,
 * and closing it must write colours, the black and white switch and geometry back to
 * currentSettings. The dialog tests build a SettingsWindow, change currentSettings first if
 * needed, and pass openColours a lambda that works on the open dialog. Checks on widgets belong in
 * that lambda, checks on the written record after openColours returns. One test calls isDark and
 * contrastColor directly, without a dialog, to pin the limits that the fill samples also follow.
 */
#include "settings/AppSettings.h"
#include "settings/ColorContrast.h"
#include "support/CloseWays.h"
#include "support/FindChild.h"
#include "support/SettingsDialogRun.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

namespace {

// The text colour of a sample label, as "rgb(r, g, b)".
QString sampleTextColor(QLabel* sample)
{
    // Anchored at the start so that it captures the text colour and not the background colour
    // later in the same style. A sample starting with "color: rgb(0, 0, 0);" gives "rgb(0, 0, 0)";
    // text of another form gives an empty string.
    static const QRegularExpression pattern(
        QStringLiteral("^<span style=\"color: (rgb\\([^)]*\\));"));
    return pattern.match(sample->text()).captured(1);
}

// Sets the two roles for the active, inactive and disabled groups alike, so the result does not
// depend on whether the dialog has focus.
QPalette paletteOf(const QColor& window, const QColor& text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// Opens the dialog through the main window's action, runs change on it and
// closes it the given way; the dialog shows no message of its own.
void openColours(SettingsWindow& settings, const ScriptedDialogs::Action& change,
                 const QString& way = QStringLiteral("Close button"))
{
    const QList<Prompt> prompts = settings.open("guiColorsAction", {.change = change, .way = way});
    // Exactly one prompt means that the dialog was shown and that closing it raised no second one.
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts.first().kind, QString("GuiColorsDialog"));
}

} // namespace

class GuiColorsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so colours written by one
    // row do not reach the next.
    void init() { StartupHarness::reset(); }

    void defaultColorsShowFullIntensity()
    {
        SettingsWindow settings;
        openColours(settings, [](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QString("GUI Colors"));
            QCOMPARE(child<QSpinBox>(dialog, "redSpinBox")->value(), 255);
            QCOMPARE(child<QSpinBox>(dialog, "yellowSpinBox")->value(), 255);
            QCOMPARE(child<QSpinBox>(dialog, "greenSpinBox")->value(), 255);
            QCOMPARE(child<QSpinBox>(dialog, "redSpinBox")->prefix(), QString("Red: "));
            QVERIFY(!child<QCheckBox>(dialog, "blackAndWhiteCheckBox")->isChecked());
        });
    }

    void storedColorsSetTheSpinBoxes_data()
    {
        QTest::addColumn<QString>("red");
        QTest::addColumn<QString>("yellow");
        QTest::addColumn<QString>("green");
        QTest::addColumn<int>("redValue");
        QTest::addColumn<int>("yellowValue");
        QTest::addColumn<int>("greenValue");
        // The hex parts are the spin box values: c8 is 200, 96 is 150 and aa is 170.
        QTest::newRow("written by the dialog") << "#c80000"
                                               << "#969600"
                                               << "#00aa00" << 200 << 150 << 170;
        // Yellow has equal red and green parts when the dialog writes it. Here they differ, ff
        // (255) against 78 (120), and the box must show 120.
        QTest::newRow("yellow reads its green part") << "#ff0000"
                                                     << "#ff7800"
                                                     << "#00ff00" << 255 << 120 << 255;
        // The parts 50, 40 and 10 are 80, 64 and 16, all under the lower limit, so each box shows
        // 100.
        QTest::newRow("below 100 clamps") << "#500000"
                                          << "#404000"
                                          << "#001000" << 100 << 100 << 100;
        // Strings that do not parse as a colour, such as "#12" with too few digits, must end at
        // the lower limit and not at the default of 255.
        QTest::newRow("no colour gives 100") << "zzz"
                                             << ""
                                             << "#12" << 100 << 100 << 100;
    }
    void storedColorsSetTheSpinBoxes()
    {
        QFETCH(QString, red);
        QFETCH(QString, yellow);
        QFETCH(QString, green);
        QFETCH(int, redValue);
        QFETCH(int, yellowValue);
        QFETCH(int, greenValue);
        SettingsWindow settings;
        // Must be set before the dialog is opened, because the checks run inside it and expect the
        // boxes to be filled already.
        currentSettings->colorRed = red;
        currentSettings->colorYellow = yellow;
        currentSettings->colorGreen = green;
        openColours(settings, [&](QDialog& dialog) {
            QCOMPARE(child<QSpinBox>(dialog, "redSpinBox")->value(), redValue);
            QCOMPARE(child<QSpinBox>(dialog, "yellowSpinBox")->value(), yellowValue);
            QCOMPARE(child<QSpinBox>(dialog, "greenSpinBox")->value(), greenValue);
        });
    }

    // The rows supply the "way" column. The expectations are the same for all of them, so no way
    // of closing may discard the changes.
    void everyWayOfClosingWritesTheRecord_data() { CloseWays::addRows(); }
    void everyWayOfClosingWritesTheRecord()
    {
        QFETCH(QString, way);
        SettingsWindow settings;
        openColours(
            settings,
            [](QDialog& shown) {
                // 200 is c8 in hex, which gives "#c80000" for red and "#00c800" for green; yellow
                // puts it in both parts, "#c8c800".
                child<QSpinBox>(shown, "redSpinBox")->setValue(200);
                child<QSpinBox>(shown, "yellowSpinBox")->setValue(200);
                child<QSpinBox>(shown, "greenSpinBox")->setValue(200);
                child<QCheckBox>(shown, "blackAndWhiteCheckBox")->setChecked(true);
            },
            way);
        const AppSettings& written = *currentSettings;
        QCOMPARE(written.colorRed, QString("#c80000"));
        QCOMPARE(written.colorYellow, QString("#c8c800"));
        QCOMPARE(written.colorGreen, QString("#00c800"));
        QVERIFY(written.pixBlackAndWhite);
        QCOMPARE(written.colorBlack, QString("#000000"));
        QCOMPARE(written.colorWhite, QString("#ffffff"));
        QCOMPARE(written.colorGray, QString("#808080"));
        QVERIFY(!written.guiColorsGeometry.isEmpty());
        // The record reaches the store only when the program ends.
        QVERIFY(!StartupHarness::isStored("guiColorsDialog/Norvak_red"));
    }

    void unchangedCloseRewritesEveryColour()
    {
        SettingsWindow settings;
        // No spin box is touched, yet the colours are written at full intensity. The palette
        // changes while the dialog is open, and black and white must follow the new one, not the
        // one it opened with.
        openColours(settings, [](QDialog& shown) {
            shown.setPalette(paletteOf(QColor("#f0f0f0"), QColor("#101010")));
        });
        const AppSettings& written = *currentSettings;
        QCOMPARE(written.colorYellow, QString("#ffff00"));
        QCOMPARE(written.colorRed, QString("#ff0000"));
        QCOMPARE(written.colorGreen, QString("#00ff00"));
        QCOMPARE(written.colorBlack, QString("#101010"));
        QCOMPARE(written.colorWhite, QString("#f0f0f0"));
        QCOMPARE(written.colorGray, QString("#808080"));
        QVERIFY(!written.pixBlackAndWhite);
    }

    // Only the window text decides which of the two palette colours is black.
    void paletteGivesBlackAndWhite_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QString>("black");
        QTest::addColumn<QString>("white");
        QTest::newRow("light palette") << QColor("#eeeeee") << QColor("#202020") << "#202020"
                                       << "#eeeeee";
        QTest::newRow("dark palette") << QColor("#303030") << QColor("#e0e0e0") << "#303030"
                                      << "#e0e0e0";
        // Dark text always becomes black, even here where the window colour #000040 is the darker
        // of the two and ends up as white.
        QTest::newRow("dark text on dark window")
            << QColor("#000040") << QColor("#404040") << "#404040"
            << "#000040";
        // Light text becomes white, so the window colour is stored as black although it is pure
        // white.
        QTest::newRow("light text on light window")
            << QColor("#ffffff") << QColor("#c0c0c0") << "#ffffff"
            << "#c0c0c0";
    }
    void paletteGivesBlackAndWhite()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        SettingsWindow settings;
        // The palette is replaced in the open dialog, and leaving by Escape must still store the
        // two colours.
        openColours(
            settings, [&](QDialog& shown) { shown.setPalette(paletteOf(window, text)); },
            QStringLiteral("Escape"));
        QTEST(currentSettings->colorBlack, "black");
        QTEST(currentSettings->colorWhite, "white");
    }

    void lumaThresholds_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("dark");
        // Each pair of rows sits on both sides of the switch. The numbers agree with luma weights
        // of 0.299, 0.587 and 0.114 and a limit of 127.5: yellow 143 gives 126.7 and 144 gives
        // 127.6, green 217 gives 127.4 and 218 gives 128.0. Full red gives only 76.2 and stays
        // dark.
        QTest::newRow("yellow 143") << QColor(143, 143, 0) << true;
        QTest::newRow("yellow 144") << QColor(144, 144, 0) << false;
        QTest::newRow("green 217") << QColor(0, 217, 0) << true;
        QTest::newRow("green 218") << QColor(0, 218, 0) << false;
        QTest::newRow("red 255") << QColor(255, 0, 0) << true;
        QTest::newRow("white") << QColor(255, 255, 255) << false;
    }
    void lumaThresholds()
    {
        QFETCH(QColor, color);
        QFETCH(bool, dark);
        QCOMPARE(isDark(color), dark);
        // A dark colour is paired with white and a light one with black, never with a shade
        // between.
        QCOMPARE(contrastColor(color), dark ? QColor(255, 255, 255) : QColor(0, 0, 0));
    }

    void fillSamplesSwitchContrast_data()
    {
        QTest::addColumn<QByteArray>("spinBoxName");
        QTest::addColumn<QByteArray>("labelName");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("textColor");
        const QString white = QStringLiteral("rgb(255, 255, 255)");
        const QString black = QStringLiteral("rgb(0, 0, 0)");
        // Builds the object names from the colour word: "yellow" leads to "yellowSpinBox" and
        // "yellowFillSampleLabel". Renaming these widgets in the dialog breaks the lookup.
        const auto row = [](const char* colour, int value, const QString& text) {
            QTest::addRow("%s %d", colour, value)
                << QByteArray(colour) + "SpinBox" << QByteArray(colour) + "FillSampleLabel" << value
                << text;
        };
        row("yellow", 140, white);
        // The text must switch at the same values as in lumaThresholds, between 143 and 144 for
        // yellow and between 217 and 218 for green.
        row("yellow", 143, white);
        row("yellow", 144, black);
        row("yellow", 150, black);
        row("green", 210, white);
        row("green", 217, white);
        row("green", 218, black);
        row("green", 220, black);
        // Red needs no second row, since even its highest value keeps white text.
        row("red", 255, white);
    }
    void fillSamplesSwitchContrast()
    {
        QFETCH(QByteArray, spinBoxName);
        QFETCH(QByteArray, labelName);
        QFETCH(int, value);
        QFETCH(QString, textColor);
        SettingsWindow settings;
        openColours(settings, [&](QDialog& dialog) {
            child<QSpinBox>(dialog, spinBoxName.constData())->setValue(value);
            // Read right after setValue, so the dialog has to update the sample directly and not
            // in a later event.
            QCOMPARE(sampleTextColor(child<QLabel>(dialog, labelName.constData())), textColor);
        });
    }

    void textSamplesUseTheIntensityOnTheWindowColour()
    {
        SettingsWindow settings;
        openColours(settings, [](QDialog& dialog) {
            dialog.setPalette(paletteOf(QColor(10, 20, 30), QColor(250, 250, 250)));
            child<QSpinBox>(dialog, "yellowSpinBox")->setValue(160);
            // The text sample puts the intensity on the window colour 10, 20, 30. The fill sample
            // below turns this round: the intensity is the background, and its text is black
            // because 160 lies above the switch at 144. The palette's own text colour, 250, shows
            // up in neither.
            QCOMPARE(child<QLabel>(dialog, "yellowTextSampleLabel")->text(),
                     QString("<span style=\"color: rgb(160, 160, 0); background-color: rgb(10, "
                             "20, 30);\">Example 3: This is NOT used</span>"));
            QCOMPARE(child<QLabel>(dialog, "yellowFillSampleLabel")->text(),
                     QString("<span style=\"color: rgb(0, 0, 0); background-color: rgb(160, 160, "
                             "0);\">Example 4: Important information</span>"));
        });
    }

    void blackAndWhiteSwitchChangesNoSample()
    {
        SettingsWindow settings;
        openColours(settings, [](QDialog& dialog) {
            // The pattern is matched against object names, so it finds the text and fill samples
            // of the three colours.
            const QList<QLabel*> labels =
                dialog.findChildren<QLabel*>(QRegularExpression(QStringLiteral("SampleLabel$")));
            // Without this count the test would also pass if no label were found, as two empty
            // lists are equal.
            QCOMPARE(labels.size(), 6);
            QStringList before;
            for (QLabel* sample : labels)
                before << sample->text();
            // The texts are collected before and after this step in the same label order, so the
            // lists can be compared directly.
            child<QCheckBox>(dialog, "blackAndWhiteCheckBox")->setChecked(true);
            QStringList after;
            for (QLabel* sample : labels)
                after << sample->text();
            QCOMPARE(after, before);
        });
    }

    void geometryComesBack()
    {
        SettingsWindow settings;
        // Closing this first dialog stores its geometry, and the second one, opened from the same
        // settings window, must restore it. Only the size of 610 by 420 is compared, not the
        // position.
        openColours(settings, [](QDialog& shown) { shown.setGeometry(40, 50, 610, 420); });
        openColours(settings,
                    [](QDialog& again) { QCOMPARE(again.geometry().size(), QSize(610, 420)); });
    }
};

// The .moc include has to come after the class, because the generated code for a Q_OBJECT class in
// a .cpp file needs its full definition.
NORVAK_TEST_MAIN(GuiColorsDialogTest)
#include "tst_guicolorsdialog.moc"
