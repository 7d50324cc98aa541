#pragma once

#include <QObject>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTextEdit;
class QWidget;
struct TabHost;

// What the generation reads from the other tabs, anew for every run.
struct GenerateInputs {
    // The courses table, whose own size limits are stored before a run.
    QTableWidget* coursesTable = nullptr;
    QSpinBox* maxSameSubjectsSpinBox = nullptr;
};

// The Generate tab: the seed, the run options, and the report of the line
// generator's runs.
class GenerateTab : public QObject {
    Q_OBJECT

public:
    GenerateTab(TabHost& host, const GenerateInputs& inputs, QObject* parent = nullptr);

    QWidget* page = nullptr;
    QLineEdit* seedEdit = nullptr;
    QSpinBox* restartTimeLimitSpinBox = nullptr;
    QCheckBox* careTeachersCheckBox = nullptr;
    QCheckBox* careRoomsCheckBox = nullptr;
    QCheckBox* careDesiredCoursesCheckBox = nullptr;
    QPushButton* generateButton = nullptr;
    QSpinBox* benchmarkSpinBox = nullptr;
    QTextEdit* outputEdit = nullptr;

public slots:
    // Stores the course sizes, checks every hours value, then runs the
    // generator once or as often as the benchmark asks.
    void generate();

private:
    void buildPage();
    // The generate action's stages; each appends to the log and sets the
    // error flag on failure.
    void storeCourseSizes(QString& log, bool& error);
    void preCheckHours(QString& log, bool& error);
    void runGeneration(QString& log);

    TabHost& host;
    const GenerateInputs inputs;
};
