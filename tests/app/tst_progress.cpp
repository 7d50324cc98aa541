#include "seams/Progress.h"
#include "support/TestClock.h"
#include "support/TestMain.h"

#include <QMouseEvent>
#include <QProgressBar>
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

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A progress dialog over a shown window, its time set by a test clock and the
// paints of its bar counted.
struct WatchedDialog {
    TestClock clock;
    QWidget window;
    Progress progress;
    PaintCounter counter;

    explicit WatchedDialog(int maximum)
        : progress(QStringLiteral("Norvak"), QStringLiteral("Working"), QStringLiteral("Abort"),
                   maximum, shown(window)),
          counter(progress.dialog().findChild<QProgressBar*>())
    {
    }
    static QWidget* shown(QWidget& widget)
    {
        widget.show();
        return &widget;
    }
};

} // namespace

// The progress dialog of long operations lets a click on Abort through at
// every value it is set to.
class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    void abortReachesEveryValue_data()
    {
        QTest::addColumn<QList<int>>("values"); // the click comes before the last one
        QTest::addColumn<bool>("limited");      // repaints limited, and no frame is due
        for (const bool limited : {false, true}) {
            const char* how = limited ? ", repaints limited" : "";
            QTest::addRow("first value%s", how) << QList<int>{0} << limited;
            QTest::addRow("first value above the minimum%s", how) << QList<int>{0, 1} << limited;
            QTest::addRow("value set again%s", how) << QList<int>{0, 1, 2, 2} << limited;
            QTest::addRow("back to an earlier value%s", how)
                << QList<int>{0, 1, 2, 3, 1} << limited;
            QTest::addRow("first value is not the minimum%s", how) << QList<int>{4} << limited;
        }
    }
    void abortReachesEveryValue()
    {
        QFETCH(QList<int>, values);
        QFETCH(bool, limited);
        TestClock clock;
        QWidget window;
        window.show();
        Progress progress(QStringLiteral("Norvak"), QStringLiteral("Working"),
                          QStringLiteral("Abort"), 10, &window);
        if (limited)
            progress.limitRepaints(30);
        for (int i = 0; i + 1 < values.size(); ++i)
            progress.setValue(values.at(i));
        QVERIFY(!progress.wasCanceled());
        auto* button = progress.dialog().findChild<QPushButton*>();
        QVERIFY(button);
        queueClick(*button);
        progress.setValue(values.last());
        QVERIFY(progress.wasCanceled());
    }

    // Limited to 30 frames a second, the dialog takes every value but is
    // painted only when a frame is due.
    void repaintsOnlyWhenAFrameIsDue()
    {
        WatchedDialog watched(1000);
        Progress& progress = watched.progress;
        progress.limitRepaints(30);
        for (int value = 0; value < 500; ++value) {
            progress.setValue(value);
            QCOMPARE(progress.dialog().value(), value);
        }
        QCOMPARE(watched.counter.paints, 0);

        // 5 ms a value: a frame (33 ms) is due at every seventh value.
        for (int value = 500; value < 1000; ++value) {
            watched.clock.advanceMs(5);
            progress.setValue(value);
            QCOMPARE(progress.dialog().value(), value);
        }
        const int frames = 500 / 7;
        // A frame paints the bar at most twice: as its value changes, and with
        // the rest of the dialog.
        const int paints = watched.counter.paints;
        QVERIFY2(paints >= frames && paints <= 2 * frames, qPrintable(QString::number(paints)));
    }

    void everyVisibleChangeIsPaintedWithoutALimit()
    {
        WatchedDialog watched(10);
        for (int value = 0; value <= 10; ++value)
            watched.progress.setValue(value);
        QVERIFY(watched.counter.paints >= 10);
    }
};

NORVAK_TEST_MAIN(ProgressTest)
#include "tst_progress.moc"
