/*
 * Turns the sizes chosen in spin boxes and check boxes into an ExampleRequest, has
 * ExampleGenerator build statements from it and runs them in an ImportTransaction. While the user
 * edits, the change slots pull neighbouring boxes along, so that no pool is asked for more
 * subjects than it offers. The widgets must exist before the layout and the rules, since both work
 * through the member pointers. Of the dialog's state only the geometry goes to currentSettings,
 * not the numbers.
 */
#include "examples/ExampleGeneratorDialog.h"

#include "import/ImportTransaction.h"
#include "seams/DialogRunner.h"
#include "seams/RandomSource.h"
#include "settings/AppSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Sets a spin box only when the rule needs it; its own rule then follows.
void raiseTo(QSpinBox* box, int value)
{
    // Without the test a larger value would be pulled down: 15 available subjects would drop to 9
    // as soon as 9 are selected.
    if (box->value() < value)
        box->setValue(value);
}

void lowerTo(QSpinBox* box, int value)
{
    if (box->value() > value)
        box->setValue(value);
}

// A row of widgets followed by a stretch.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    // The layout has no parent yet; the layout that receives it through addLayout takes ownership.
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    // The stretch takes the spare width, so the widgets stay together at the left.
    layout->addStretch();
    return layout;
}

constexpr int gap = 20;

} // namespace

// The starting values are set before connectRules, so no rule runs on them. They must satisfy the
// rules by themselves, as 8 of 15, 0 to 0 of 20 and 1 of 10 do. ExampleRequest repeats these
// numbers as its defaults.
ExampleGeneratorDialog::ExampleGeneratorDialog(QWidget* parent) : QDialog(parent)
{
    studentsSpinBox = spinBox(20, 400, 100, 20, tr("Number of students: "));
    compulsorySpinBox = spinBox(0, 20, 2, 1, tr("Compulsory subjects: "));
    strictSelectedSpinBox = spinBox(0, 20, 8, 1, tr("Subjects that must be selected: "));
    strictAvailableSpinBox = spinBox(0, 99, 15, 1, tr("Available subjects: "));
    strictPopularityCheckBox = popularityCheckBox();
    looseMinimumSpinBox = spinBox(0, 20, 0, 1, tr("Subjects that must be selected: "));
    looseMaximumSpinBox = spinBox(0, 20, 0, 1, tr("Subjects that can be selected: "));
    looseAvailableSpinBox = spinBox(0, 99, 20, 1, tr("Available subjects: "));
    loosePopularityCheckBox = popularityCheckBox();
    extraSelectedSpinBox = spinBox(0, 20, 1, 1, tr("Subjects that can be selected: "));
    extraAvailableSpinBox = spinBox(0, 99, 10, 1, tr("Available subjects: "));
    extraPopularityCheckBox = popularityCheckBox();
    generateExampleButton = new QPushButton(tr("Generate example"), this);
    closeButton = new QPushButton(tr("Close"), this);

    buildLayout();
    setWindowTitle(tr("Example Generator"));
    connectRules();
    connect(generateExampleButton, &QPushButton::clicked, this,
            &ExampleGeneratorDialog::generateExample);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    readSettings();
}

QSpinBox* ExampleGeneratorDialog::spinBox(int minimum, int maximum, int value, int step,
                                          const QString& prefix)
{
    auto* box = new QSpinBox(this);
    // The range comes before the value: a new QSpinBox ends at 99 and would cut the 100 students
    // down to 99.
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSingleStep(step);
    box->setPrefix(prefix);
    return box;
}

QCheckBox* ExampleGeneratorDialog::popularityCheckBox()
{
    return new QCheckBox(tr("Not all subjects are equally popular."), this);
}

void ExampleGeneratorDialog::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("This is a random example generator.") + QLatin1Char('\n') +
                                     tr("You can find real examples in folder 'Examples'."),
                                 this));
    layout->addSpacing(gap);
    layout->addLayout(row({studentsSpinBox}));
    layout->addSpacing(gap);
    layout->addWidget(
        new QLabel(tr("The students must have the following number of required subjects:"), this));
    layout->addLayout(row({compulsorySpinBox}));
    layout->addSpacing(gap);
    layout->addWidget(new QLabel(
        tr("The students must select a fixed number of subjects out of pool of subjects:"), this));
    layout->addLayout(row({strictSelectedSpinBox, strictAvailableSpinBox}));
    layout->addLayout(row({strictPopularityCheckBox}));
    layout->addSpacing(gap);
    layout->addWidget(new QLabel(tr("The students must select between a minimum and a maximum "
                                    "number of subjects out of pool of subjects:"),
                                 this));
    layout->addLayout(row({looseMinimumSpinBox, looseMaximumSpinBox, looseAvailableSpinBox}));
    layout->addLayout(row({loosePopularityCheckBox}));
    layout->addSpacing(gap);
    layout->addWidget(
        new QLabel(tr("The students can select extra subjects out of pool of subjects:"), this));
    layout->addLayout(row({extraSelectedSpinBox, extraAvailableSpinBox}));
    layout->addLayout(row({extraPopularityCheckBox}));
    layout->addSpacing(gap);
    QHBoxLayout* buttons = row({generateExampleButton});
    // Added behind the row's stretch, so Close sits at the right edge and the generate button at
    // the left.
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
}

// Students and compulsory subjects take part in no rule, as neither has a second box that limits
// it. The selected boxes end at 20 and the available ones at 99, and all of these start at 0, so a
// value passed on by a rule fits the other box's range.
void ExampleGeneratorDialog::connectRules()
{
    const auto changed = &QSpinBox::valueChanged;
    connect(strictSelectedSpinBox, changed, this, &ExampleGeneratorDialog::strictSelectedChanged);
    connect(strictAvailableSpinBox, changed, this, &ExampleGeneratorDialog::strictAvailableChanged);
    connect(looseMinimumSpinBox, changed, this, &ExampleGeneratorDialog::looseMinimumChanged);
    connect(looseMaximumSpinBox, changed, this, &ExampleGeneratorDialog::looseMaximumChanged);
    connect(looseAvailableSpinBox, changed, this, &ExampleGeneratorDialog::looseAvailableChanged);
    connect(extraSelectedSpinBox, changed, this, &ExampleGeneratorDialog::extraSelectedChanged);
    connect(extraAvailableSpinBox, changed, this, &ExampleGeneratorDialog::extraAvailableChanged);
}

void ExampleGeneratorDialog::strictSelectedChanged(int value)
{
    raiseTo(strictAvailableSpinBox, value);
}

void ExampleGeneratorDialog::strictAvailableChanged(int value)
{
    lowerTo(strictSelectedSpinBox, value);
}

// Keeps minimum <= maximum <= available from below. From 0, 0 and 20, a minimum of 5 raises the
// maximum to 5 and leaves the 20 alone.
void ExampleGeneratorDialog::looseMinimumChanged(int value)
{
    raiseTo(looseMaximumSpinBox, value);
    raiseTo(looseAvailableSpinBox, value);
}

// The middle box pushes both ways: down on the minimum, up on the available subjects.
void ExampleGeneratorDialog::looseMaximumChanged(int value)
{
    lowerTo(looseMinimumSpinBox, value);
    raiseTo(looseAvailableSpinBox, value);
}

// Keeps the same order from above. With 4 to 6 selected, lowering the available subjects to 3 sets
// the minimum and then the maximum to 3. The slots this triggers find their rules met, so the
// chain ends.
void ExampleGeneratorDialog::looseAvailableChanged(int value)
{
    lowerTo(looseMinimumSpinBox, value);
    lowerTo(looseMaximumSpinBox, value);
}

void ExampleGeneratorDialog::extraSelectedChanged(int value)
{
    raiseTo(extraAvailableSpinBox, value);
}

void ExampleGeneratorDialog::extraAvailableChanged(int value)
{
    lowerTo(extraSelectedSpinBox, value);
}

ExampleRequest ExampleGeneratorDialog::request() const
{
    ExampleRequest request;
    request.students = studentsSpinBox->value();
    request.compulsory = compulsorySpinBox->value();
    request.strictSelected = strictSelectedSpinBox->value();
    request.strictAvailable = strictAvailableSpinBox->value();
    request.strictPopularity = strictPopularityCheckBox->isChecked();
    request.looseMinimum = looseMinimumSpinBox->value();
    request.looseMaximum = looseMaximumSpinBox->value();
    request.looseAvailable = looseAvailableSpinBox->value();
    request.loosePopularity = loosePopularityCheckBox->isChecked();
    request.extraSelected = extraSelectedSpinBox->value();
    request.extraAvailable = extraAvailableSpinBox->value();
    request.extraPopularity = extraPopularityCheckBox->isChecked();
    return request;
}

void ExampleGeneratorDialog::generateExample()
{
    // At most 20 subjects per student pass, with the loose pool counted at its maximum. 2
    // compulsory, 8 strict, 9 loose and 1 extra make 20 and go through; a tenth loose subject is
    // refused. This comes before the transaction, which brings the new dataset with it.
    const ExampleRequest wanted = request();
    // A refused request changes nothing, not even by an empty dataset.
    if (wanted.subjectSum() > 20) {
        Dialogs::warning(
            this, QStringLiteral("Norvak"),
            tr("This will need too many lines. Please select lower number of subjects."));
        return;
    }
    // Declared before the transaction that is built on it, so it is destroyed after it.
    QString log;
    ImportTransaction transaction(log);
    // A negative id means there is no dataset to fill; the log then holds the details for the
    // message.
    if (transaction.datasetId() < 0) {
        Dialogs::warning(this, QStringLiteral("Norvak"),
                         tr("The new dataset could not be created.") + QLatin1Char('\n') + log);
        return;
    }
    // Zero subjects is a valid request. The note waits in the log and is shown after the commit.
    if (wanted.subjectSum() == 0)
        log +=
            tr("Generated only students, because you didn't select subjects.") + QLatin1Char('\n');
    ExampleGenerator generator(transaction.datasetId(), wanted, RandomSource::instance());
    // Building the list can also add problems to the log, so it must be complete before the run.
    const QStringList statements = generator.statements(log);
    // Any result but Committed returns here, before the log is shown and the dialog closed.
    if (transaction.run(this, statements, "ExampleGeneratorDialog", log) !=
        ImportTransaction::Result::Committed)
        return;
    if (!log.isEmpty())
        Dialogs::information(this, QStringLiteral("Norvak"), log);
    close();
}

// The geometry is taken first, while the dialog is still open; QDialog::done hides it.
void ExampleGeneratorDialog::done(int result)
{
    writeSettings();
    QDialog::done(result);
}

void ExampleGeneratorDialog::readSettings()
{
    // The result is ignored: when the stored geometry can't be read, the window keeps its default
    // size and place.
    restoreGeometry(currentSettings->exampleGeneratorGeometry);
}

void ExampleGeneratorDialog::writeSettings()
{
    currentSettings->exampleGeneratorGeometry = saveGeometry();
}
