/*
 * Checks the language choice in two halves. changeLanguage shows the list and puts the chosen code
 * and text direction into currentSettings; setLanguage reads that code and installs or removes the
 * translation, which germanTitle makes visible. The answers are queued in ScriptedDialogs before
 * the call under test, because the dialog opens and closes inside that call. The last test needs
 * neither settings nor dialogs: it maps a language code to an embedded text file.
 */
#include "settings/AppSettings.h"
#include "settings/Language.h"
#include "support/ScriptedDialogs.h"
#include "support/StartupHarness.h"
#include "support/TestMain.h"

#include <QInputDialog>

namespace {

// Picks an entry of the language list, after noting what the list offered.
ScriptedDialogs::Action choose(const QString& item, QStringList* offered = nullptr,
                               QString* preselected = nullptr)
{
    // The lambda runs later, inside changeLanguage, when choose has long returned. It therefore
    // copies item and the two pointers; the strings they point to belong to the test and must
    // outlive the dialog.
    return [=](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        // A failed check returns from the lambda only, so the dialog is then neither accepted nor
        // rejected here.
        QVERIFY(input);
        QVERIFY(!input->isComboBoxEditable());
        if (offered)
            *offered = input->comboBoxItems();
        // Read before setTextValue below, which would replace the preselected entry with the
        // chosen one.
        if (preselected)
            *preselected = input->textValue();
        // An empty item stands for cancelling, so a test that only wants to see the list passes
        // QString().
        if (item.isEmpty()) {
            input->reject();
            return;
        }
        input->setTextValue(item);
        input->accept();
    };
}

// Returns the source text itself when no installed translator knows it. "Licence Terms" thus means
// that no translation is active, and the Portuguese test can use the same lookup.
QString germanTitle()
{
    return QCoreApplication::translate("QObject", "Licence Terms");
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not just once per test function.
    void init() { StartupHarness::reset(); }
    void cleanup() { StartupHarness::reset(); }

    void listOffersEveryLanguageInOrder()
    {
        SettingsRecords records;
        ScriptedDialogs dialogs;
        QStringList offered;
        QString preselected;
        dialogs.then(choose(QString(), &offered, &preselected));
        changeLanguage(nullptr);
        QCOMPARE(dialogs.lastPrompt().title, QString("Change Language"));
        QCOMPARE(dialogs.lastPrompt().text, QString("Select language:"));
        QCOMPARE(offered, QStringList({"ar - Arabic", "ar_DZ - Arabic-Algeria", "de - German",
                                       "en - English", "it - Italian", "pt_BR - Portuguese-Brazil",
                                       "ro - Romanian", "xsh - Serbo-Croatian"}));
        QCOMPARE(preselected, QString("en - English"));
    }

    void choiceSetsCodeAndDirection_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("ar") << "ar - Arabic"
                            << "ar" << true;
        QTest::newRow("ar_DZ") << "ar_DZ - Arabic-Algeria"
                               << "ar_DZ" << true;
        QTest::newRow("de") << "de - German"
                            << "de" << false;
        QTest::newRow("pt_BR") << "pt_BR - Portuguese-Brazil"
                               << "pt_BR" << false;
        // The list shows xsh, but the settings hold xsa. The xsa row of
        // storedCodeIsPreselected_data covers the way back.
        QTest::newRow("xsh stored as xsa") << "xsh - Serbo-Croatian"
                                           << "xsa" << false;
    }
    void choiceSetsCodeAndDirection()
    {
        QFETCH(QString, item);
        QFETCH(QString, code);
        QFETCH(bool, rightToLeft);
        SettingsRecords records;
        // Starts from the opposite direction, so a call that leaves the flag alone fails: for "de"
        // it begins as true and must end as false.
        currentSettings->languageRTL = !rightToLeft;
        ScriptedDialogs dialogs;
        dialogs.then(choose(item));
        changeLanguage(nullptr);
        QCOMPARE(currentSettings->language, code);
        QCOMPARE(currentSettings->languageRTL, rightToLeft);
        QCOMPARE(loadedSettings->language, QString()); // written only when the program ends
    }

    void storedCodeIsPreselected_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("preselected");
        // A code that is not in the list and an empty one both lead to the English entry, so the
        // list opens with a valid choice.
        QTest::newRow("unknown") << "fr"
                                 << "en - English";
        QTest::newRow("empty") << ""
                               << "en - English";
        QTest::newRow("xsa") << "xsa"
                             << "xsh - Serbo-Croatian";
        QTest::newRow("ar_DZ") << "ar_DZ"
                               << "ar_DZ - Arabic-Algeria";
    }
    void storedCodeIsPreselected()
    {
        QFETCH(QString, stored);
        QFETCH(QString, preselected);
        SettingsRecords records;
        currentSettings->language = stored;
        ScriptedDialogs dialogs;
        QString shown;
        dialogs.then(choose(QString(), nullptr, &shown));
        changeLanguage(nullptr);
        QCOMPARE(shown, preselected);
    }

    void cancelChangesNothing()
    {
        SettingsRecords records;
        currentSettings->language = "ar";
        // Arabic with right-to-left differs from the English preselection, so a cancel that stored
        // a default would be noticed.
        currentSettings->languageRTL = true;
        ScriptedDialogs dialogs;
        dialogs.then(ScriptedDialogs::cancel());
        changeLanguage(nullptr);
        QCOMPARE(currentSettings->language, QString("ar"));
        QVERIFY(currentSettings->languageRTL);
    }

    void germanLoadsItsTranslation()
    {
        SettingsRecords records;
        currentSettings->language = "de";
        ScriptedDialogs dialogs; // no dialog expected
        setLanguage(qApp, nullptr);
        QCOMPARE(germanTitle(), QString("Lizenzbedingungen"));
        // Only the end of the path is compared, since the directory before it depends on where the
        // program lies.
        QVERIFY(appTranslator.filePath().endsWith("/translations/Norvak_de.qm"));
    }

    void regionalCodeFallsBackToLanguageFile()
    {
        SettingsRecords records;
        currentSettings->language = "pt_BR";
        ScriptedDialogs dialogs;
        setLanguage(qApp, nullptr);
        // The literal holds a non-ASCII letter, hence the explicit decoding from UTF-8.
        QCOMPARE(germanTitle(), QString::fromUtf8("Termos da licença"));
    }

    void englishNeedsNoFileAndRemovesTheOldOne()
    {
        SettingsRecords records;
        currentSettings->language = "de";
        ScriptedDialogs dialogs;
        // German has to be loaded first. Otherwise the title would be the source text anyway and
        // the removal would go untested.
        setLanguage(qApp, nullptr);
        currentSettings->language = "en";
        setLanguage(qApp, nullptr);
        QCOMPARE(germanTitle(), QString("Licence Terms"));
        // English has no translation file to load, and that must not raise the "Translation not
        // found." message.
        QCOMPARE(dialogs.prompts().size(), 0);
    }

    void missingTranslationIsReported_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("it") << "it";
        QTest::newRow("xsa") << "xsa";
        QTest::newRow("empty after a cancelled first choice") << "";
    }
    void missingTranslationIsReported()
    {
        QFETCH(QString, code);
        SettingsRecords records;
        currentSettings->language = code;
        ScriptedDialogs dialogs;
        // The message box waits for an answer, so its OK is queued before setLanguage runs.
        dialogs.then(ScriptedDialogs::click("OK"));
        setLanguage(qApp, nullptr);
        const Prompt prompt = dialogs.lastPrompt();
        QCOMPARE(prompt.kind, QString("QMessageBox"));
        QCOMPARE(prompt.title, QString("Norvak"));
        QCOMPARE(prompt.text, QString("Translation not found."));
        QCOMPARE(germanTitle(), QString("Licence Terms"));
        // The code stays in the settings although nothing could be loaded for it.
        QCOMPARE(currentSettings->language, code);
    }

    void embeddedTextVariants_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        QTest::newRow("de") << "de"
                            << ":/README/licensing_de.txt";
        // The part after the underscore is dropped: "de_AT" becomes "de", for which a variant
        // exists. "it" has none and gets the plain path.
        QTest::newRow("de_AT cut to de") << "de_AT"
                                         << ":/README/licensing_de.txt";
        QTest::newRow("en") << "en"
                            << ":/README/licensing.txt";
        QTest::newRow("it without variant") << "it"
                                            << ":/README/licensing.txt";
        QTest::newRow("empty") << ""
                               << ":/README/licensing.txt";
    }
    void embeddedTextVariants()
    {
        QFETCH(QString, language);
        QFETCH(QString, path);
        QCOMPARE(localizedResource(":/README/licensing.txt", language), path);
        // Proves that the expected file is really embedded, not only that the path was put
        // together as expected.
        QVERIFY(QFile::exists(path));
    }
};

NORVAK_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
