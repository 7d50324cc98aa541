#include "seams/Progress.h"
#include "support/TestMain.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

namespace {

// A click on the Abort button as the window system delivers it: queued,
// reaching the button only when the event loop runs.
void queueClick(QPushButton& button)
{
    const QPointF centre = QRectF(button.rect()).center();
    const QPointF global = button.mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            &button,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    }
}

} // namespace

// The progress dialog of long operations lets a click on Abort through at
// every value it is set to.
class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void abortReachesEveryValue_data()
    {
        QTest::addColumn<QList<int>>("values"); // the click comes before the last one
        QTest::newRow("first value") << QList<int>{0};
        QTest::newRow("first value above the minimum") << QList<int>{0, 1};
        QTest::newRow("value set again") << QList<int>{0, 1, 2, 2};
        QTest::newRow("back to an earlier value") << QList<int>{0, 1, 2, 3, 1};
        QTest::newRow("first value is not the minimum") << QList<int>{4};
    }
    void abortReachesEveryValue()
    {
        QFETCH(QList<int>, values);
        QWidget window;
        window.show();
        Progress progress(QStringLiteral("Norvak"), QStringLiteral("Working"),
                          QStringLiteral("Abort"), 10, &window);
        for (int i = 0; i + 1 < values.size(); ++i)
            progress.setValue(values.at(i));
        QVERIFY(!progress.wasCanceled());
        auto* button = progress.dialog().findChild<QPushButton*>();
        QVERIFY(button);
        queueClick(*button);
        progress.setValue(values.last());
        QVERIFY(progress.wasCanceled());
    }
};

NORVAK_TEST_MAIN(ProgressTest)
#include "tst_progress.moc"
