#include "generation/ResultReport.h"
#include "support/TestMain.h"

class ReportSortTest : public QObject {
    Q_OBJECT

private slots:
    void lessThan_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("less");
        QTest::newRow("letters") << "a"
                                 << "b" << true;
        QTest::newRow("upper before lower") << "Z"
                                            << "a" << true;
        QTest::newRow("case-sensitive") << "a"
                                        << "A" << false;
        QTest::newRow("digit before upper") << "9"
                                            << "A" << true;
        QTest::newRow("digit before question mark") << "9"
                                                    << "?" << true;
        QTest::newRow("question mark before letters") << "???"
                                                      << "Bio" << true;
        QTest::newRow("prefix first") << "Line 1"
                                      << "Line 10" << true;
        QTest::newRow("longer after prefix") << "Line 10"
                                             << "Line 1" << false;
        QTest::newRow("empty first") << ""
                                     << "a" << true;
        QTest::newRow("equal") << "Ma1"
                               << "Ma1" << false;
        QTest::newRow("text, not number") << "12 = 12"
                                          << "3 = 3" << true;
        QTest::newRow("blank before letters") << "Teacher  - Line"
                                              << "Teacher A" << true;
        QTest::newRow("umlaut after ASCII") << "Ölz"
                                            << "Smith" << false;
        // Code units, not code points: the high surrogate D83D sorts before
        // U+FF01 although U+1F600 is the larger code point.
        QTest::newRow("surrogate pair")
            << QString::fromUcs4(U"\U0001F600") << QString(QChar(0xFF01)) << true;
        QTest::newRow("surrogate pair reversed")
            << QString(QChar(0xFF01)) << QString::fromUcs4(U"\U0001F600") << false;
    }
    void lessThan()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, less);
        QCOMPARE(lessThanString(a, b), less);
    }

    void sortsEntriesWithTheirLineEnds()
    {
        QStringList list{"Line 11 - x\n", "Line ??? - y\n", "Line 100 - z\n", "Line 10 - w\n",
                         "Line 09 - v\n"};
        sortTextList(list);
        QCOMPARE(list, QStringList({"Line 09 - v\n", "Line 10 - w\n", "Line 100 - z\n",
                                    "Line 11 - x\n", "Line ??? - y\n"}));
    }
};

NORVAK_TEST_MAIN(ReportSortTest)
#include "tst_report_sort.moc"
