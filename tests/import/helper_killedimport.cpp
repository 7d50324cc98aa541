// One program instance importing a folder of Norvak csv files into an SQLite
// database file. When the run has written the given number of statements it
// prints "running" and waits to be killed, so that a test kills it in the
// middle of the import at a point of its choice.
#include "import/ImportNorvakDialog.h"
#include "seams/Progress.h"
#include "settings/AppSettings.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(arguments.value(1));
    if (!db.open())
        return 1;
    const int waitAtValue = arguments.value(3).toInt();
    Progress::setObserver([waitAtValue](QProgressDialog& dialog) {
        if (dialog.windowTitle() != QLatin1String("Creating Dataset...") ||
            dialog.value() != waitAtValue)
            return;
        std::printf("running\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    });
    AppSettings settings;
    currentSettings = &settings;
    ImportNorvakDialog dialog;
    dialog.pathEdit->setText(arguments.value(2));
    dialog.importData();
    return 0;
}
