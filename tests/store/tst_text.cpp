#include "store/DatabaseTools.h"
#include "store/convert.h"
#include "support/TestMain.h"

class TextTest : public QObject {
    Q_OBJECT
private slots:
    void escapeSql() { QCOMPARE(DatabaseTools::escapeSql("O'Brien"), QString("O''Brien")); }
};

NORVAK_TEST_MAIN(TextTest)
#include "tst_text.moc"
