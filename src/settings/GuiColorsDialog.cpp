/*
 * Lets the user set three colour intensities and shows at once how they look as text and as
 * background. The spin boxes hold the state: readSettings() fills them from the shared settings
 * record, each change runs updateLabels(), and writeSettings() turns them back into colour names.
 * Only one number per colour is kept, so red and green are pure hues and yellow has equal red and
 * green parts. writeSettings() also derives the black and white drawing colours from the current
 * palette, which updateLabels() uses for its text samples.
 */
#include "settings/GuiColorsDialog.h"

#include "settings/AppSettings.h"
#include "settings/ColorContrast.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const char* const videoChannel = "https://www.youtube.com/@Tovrane";

// The multi-argument arg() fills all places in one pass, so a percent sign in an inserted text is
// not taken for a place marker. The text goes in unescaped and must already be valid HTML.
QString videoLink(const char* target, const char* text)
{
    return QStringLiteral("<a href=\"%1%2\">%3</a>")
        .arg(QString::fromLatin1(videoChannel), QString::fromLatin1(target),
             QString::fromLatin1(text));
}

QString rgb(const QColor& color)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

// The sample labels show rich text, so the text is escaped; a translation containing "<" or "&"
// would otherwise be read as markup.
void showSample(QLabel* label, const QString& text, const QColor& foreground,
                const QColor& background)
{
    label->setText(QStringLiteral("<span style=\"color: %1; background-color: %2;\">%3</span>")
                       .arg(rgb(foreground), rgb(background), text.toHtmlEscaped()));
}

} // namespace

GuiColorsDialog::GuiColorsDialog(QWidget* parent) : SettingsDialog(parent)
{
    setWindowTitle(tr("GUI Colors"));
    auto* layout = new QVBoxLayout(this);

    redSpinBox = createIntensitySpinBox("redSpinBox", tr("Red:") + QLatin1Char(' '));
    yellowSpinBox = createIntensitySpinBox("yellowSpinBox", tr("Yellow:") + QLatin1Char(' '));
    greenSpinBox = createIntensitySpinBox("greenSpinBox", tr("Green:") + QLatin1Char(' '));

    colorsInfoLabel = create<QLabel>("colorsInfoLabel");
    colorsInfoLabel->setTextFormat(Qt::RichText);
    // The label opens a clicked link itself, so no slot is needed for it.
    colorsInfoLabel->setOpenExternalLinks(true);
    const QString br = QStringLiteral("<br>");
    colorsInfoLabel->setText(
        tr("You can setup GUI colors here.") + br +
        tr("The default colors are similar to the colors of your operating system.") + br +
        tr("If you want to change the default colors (or even the style),") + br +
        tr("please watch our videos on our video channel:") + br +
        videoLink("/qt65-style-dark-mode",
                  "Qt 6.5 Applications: Change Style and use Dark Mode with Orvo") +
        br +
        videoLink("/qt-style-dark-mode-linux",
                  "Qt Applications: Change Style and use Dark Mode. Linux / Rasbian version") +
        br +
        videoLink("/qt-style-dark-mode-macos",
                  "Qt Applications: Change Style and use Dark Mode. MacOS version") +
        br);
    layout->addWidget(colorsInfoLabel);

    redTextSampleLabel = createSampleLabel("redTextSampleLabel");
    redFillSampleLabel = createSampleLabel("redFillSampleLabel");
    yellowTextSampleLabel = createSampleLabel("yellowTextSampleLabel");
    yellowFillSampleLabel = createSampleLabel("yellowFillSampleLabel");
    greenTextSampleLabel = createSampleLabel("greenTextSampleLabel");
    greenFillSampleLabel = createSampleLabel("greenFillSampleLabel");
    auto* grid = new QGridLayout;
    grid->addWidget(redSpinBox, 0, 0);
    grid->addWidget(redTextSampleLabel, 0, 1);
    grid->addWidget(redFillSampleLabel, 0, 2);
    grid->addWidget(yellowSpinBox, 1, 0);
    grid->addWidget(yellowTextSampleLabel, 1, 1);
    grid->addWidget(yellowFillSampleLabel, 1, 2);
    grid->addWidget(greenSpinBox, 2, 0);
    grid->addWidget(greenTextSampleLabel, 2, 1);
    grid->addWidget(greenFillSampleLabel, 2, 2);
    layout->addLayout(grid);

    blackAndWhiteCheckBox = create<QCheckBox>(
        "blackAndWhiteCheckBox",
        tr("Use black and white in drawings instead of the default foreground and background "
           "color."));
    layout->addWidget(blackAndWhiteCheckBox);

    closeButton = create<QPushButton>("closeButton", tr("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Connected only after all labels exist, because updateLabels() writes to every sample and
    // reads the palette of colorsInfoLabel.
    for (QSpinBox* spinBox : {redSpinBox, yellowSpinBox, greenSpinBox})
        connect(spinBox, &QSpinBox::valueChanged, this, &GuiColorsDialog::updateLabels);
    connect(blackAndWhiteCheckBox, &QCheckBox::stateChanged, this, &GuiColorsDialog::updateLabels);

    readSettings();
    // Needed although the spin boxes are connected: setValue() sends no signal when the value
    // stays the same. If all three stored intensities are 200, the start value, the samples would
    // keep their "Test" text.
    updateLabels();
}

QLabel* GuiColorsDialog::createSampleLabel(const char* name)
{
    auto* label = create<QLabel>(name, QStringLiteral("Test"));
    label->setTextFormat(Qt::RichText);
    return label;
}

QSpinBox* GuiColorsDialog::createIntensitySpinBox(const char* name, const QString& prefix)
{
    auto* spinBox = create<QSpinBox>(name);
    spinBox->setPrefix(prefix);
    // The range also limits what readSettings() passes in: a stored intensity of 40 is shown as
    // 100. Stepping up from 250 stops at 255.
    spinBox->setRange(100, 255);
    spinBox->setSingleStep(10);
    spinBox->setValue(200);
    return spinBox;
}

// Each colour is shown twice, as text on the window colour and as a fill behind contrasting text.
// The contrast can flip within the range: yellow gets white text up to 143 and black from 144,
// green flips between 217 and 218, and red keeps white even at 255, where its luma is about 0.3.
void GuiColorsDialog::updateLabels()
{
    const QColor red(redSpinBox->value(), 0, 0);
    const QColor yellow(yellowSpinBox->value(), yellowSpinBox->value(), 0);
    const QColor green(0, greenSpinBox->value(), 0);
    // Taken from the palette at each call, so the text samples stand on the background the dialog
    // has at that moment.
    const QColor window = colorsInfoLabel->palette().color(colorsInfoLabel->backgroundRole());

    showSample(redTextSampleLabel, tr("Example 1: Absent teachers, ..."), red, window);
    showSample(redFillSampleLabel, tr("Example 2: Absent teachers, ..."), contrastColor(red), red);
    showSample(yellowTextSampleLabel, tr("Example 3: This is NOT used"), yellow, window);
    showSample(yellowFillSampleLabel, tr("Example 4: Important information"), contrastColor(yellow),
               yellow);
    showSample(greenTextSampleLabel, tr("Example 7: Teacher out of work"), green, window);
    showSample(greenFillSampleLabel, tr("Example 8: Useful information"), contrastColor(green),
               green);
}

void GuiColorsDialog::readSettings()
{
    restoreGeometry(currentSettings->guiColorsGeometry);
    blackAndWhiteCheckBox->setChecked(currentSettings->pixBlackAndWhite);
    // The yellow intensity is the green component (red and green are equal
    // in every yellow this dialog writes).
    yellowSpinBox->setValue(QColor(currentSettings->colorYellow).green());
    // Only the colour's own component is read, so "#c80000" gives 200. Green or blue parts of a
    // stored red are lost when the dialog writes it back. A text that is no colour has component
    // 0, which the spin box raises to 100.
    redSpinBox->setValue(QColor(currentSettings->colorRed).red());
    greenSpinBox->setValue(QColor(currentSettings->colorGreen).green());
}

void GuiColorsDialog::storeSettings()
{
    writeSettings();
}

void GuiColorsDialog::writeSettings()
{
    AppSettings& settings = *currentSettings;
    settings.guiColorsGeometry = saveGeometry();
    settings.pixBlackAndWhite = blackAndWhiteCheckBox->isChecked();
    const int yellow = yellowSpinBox->value();
    // name() gives the "#rrggbb" form that readSettings() parses: an intensity of 200 is stored as
    // "#c8c800".
    settings.colorYellow = QColor(yellow, yellow, 0).name();
    settings.colorRed = QColor(redSpinBox->value(), 0, 0).name();
    settings.colorGreen = QColor(0, greenSpinBox->value(), 0).name();

    const QPalette palette = colorsInfoLabel->palette();
    const QColor background = palette.color(colorsInfoLabel->backgroundRole());
    const QColor text = palette.color(colorsInfoLabel->foregroundRole());
    // Only the text colour is tested, and the background is taken as its opposite. With dark text
    // on a light window, colorBlack gets the text colour and colorWhite the background. With light
    // text on a dark window the two change places, so colorBlack still gets the darker one.
    const bool darkText = isDark(text);
    const bool blackAndWhite = blackAndWhiteCheckBox->isChecked();
    settings.colorBlack =
        blackAndWhite ? QStringLiteral("#000000") : (darkText ? text : background).name();
    // The grey is fixed and depends neither on the palette nor on the check box.
    settings.colorGray = QStringLiteral("#808080");
    settings.colorWhite =
        blackAndWhite ? QStringLiteral("#ffffff") : (darkText ? background : text).name();
}
