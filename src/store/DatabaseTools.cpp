/*
 * Provides text dialogs, text escaping, all-or-nothing file output and a colour computed from a
 * text, as static functions that keep no state between calls. The information and confirmation
 * dialogs share one path: build the frame, add the buttons, size the dialog, then run it through
 * Dialogs::exec; the Default and Small forms only supply size bounds. File output stages its files
 * through FileWriter before it commits them. Its failures are appended to the caller's log and
 * raise the caller's error flag.
 */
#include "store/DatabaseTools.h"

#include "seams/DialogRunner.h"
#include "seams/FileWriter.h"
#include "store/convert.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QVBoxLayout>

namespace {

// Builds the frame shared by both text dialogs: the plain-text area above a
// right-aligned button row.
QPlainTextEdit* buildTextDialog(QDialog& dialog, const QString& title, const QString& text,
                                QHBoxLayout*& buttonRow)
{
    // The widgets are children of the dialog, which the callers keep on the stack, so its
    // destructor frees them. The row is handed back through buttonRow for the caller to append
    // buttons after the stretch.
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* area = new QPlainTextEdit(&dialog);
    area->setPlainText(text);
    area->setReadOnly(true);
    layout->addWidget(area);
    buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    return area;
}

// The preferred size of the dialog, kept within the caller's bounds; the
// minimum wins when it is above the maximum.
void sizeTextDialog(QDialog& dialog, int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    // Needs the finished layout, so callers add their buttons first. With the bounds 450 and 1280,
    // a preferred width of 300 becomes 450 and one of 1500 becomes 1280.
    const QSize hint = dialog.layout()->sizeHint();
    const int width = std::max(std::min(hint.width(), maxWidth), minWidth);
    const int height = std::max(std::min(hint.height(), maxHeight), minHeight);
    dialog.resize(width, height);
}

} // namespace

void DatabaseTools::information(QWidget* parent, const QString& title, const QString& text,
                                int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    QDialog dialog(parent);
    QHBoxLayout* buttonRow = nullptr;
    QPlainTextEdit* area = buildTextDialog(dialog, title, text, buttonRow);
    // Has to follow the setReadOnly call in buildTextDialog, which sets the interaction flags
    // itself and would bring text selection back.
    area->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* ok = new QPushButton(tr("OK"), &dialog);
    buttonRow->addWidget(ok);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    sizeTextDialog(dialog, minWidth, maxWidth, minHeight, maxHeight);
    Dialogs::exec(dialog);
}

void DatabaseTools::informationDefault(QWidget* parent, const QString& title, const QString& text)
{
    information(parent, title, text, 600, 1280, 400, 700);
}

void DatabaseTools::informationSmall(QWidget* parent, const QString& title, const QString& text)
{
    information(parent, title, text, 450, 1280, 250, 700);
}

DatabaseTools::ConfirmationAnswer
DatabaseTools::confirmationAnswer(QWidget* parent, const QString& title, const QString& text,
                                  const QString& firstButton, const QString& secondButton,
                                  int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    QDialog dialog(parent);
    QHBoxLayout* buttonRow = nullptr;
    buildTextDialog(dialog, title, text, buttonRow);
    auto* first = new QPushButton(firstButton, &dialog);
    auto* second = new QPushButton(secondButton, &dialog);
    buttonRow->addWidget(first);
    buttonRow->addWidget(second);
    // Enter picks the second button, so the first one needs a deliberate choice.
    second->setDefault(true);
    second->setFocus();
    // The second button and Escape both end in reject() and give the same result code; only this
    // flag tells them apart. The lambda may capture locals by reference because the dialog does
    // not outlive this function.
    bool secondClicked = false;
    connect(first, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(second, &QPushButton::clicked, &dialog, [&] {
        secondClicked = true;
        dialog.reject();
    });
    sizeTextDialog(dialog, minWidth, maxWidth, minHeight, maxHeight);
    if (Dialogs::exec(dialog) == QDialog::Accepted)
        return ConfirmationAnswer::First;
    return secondClicked ? ConfirmationAnswer::Second : ConfirmationAnswer::Closed;
}

int DatabaseTools::confirmation(QWidget* parent, const QString& title, const QString& text,
                                const QString& firstButton, const QString& secondButton,
                                int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    const ConfirmationAnswer answer = confirmationAnswer(
        parent, title, text, firstButton, secondButton, minWidth, maxWidth, minHeight, maxHeight);
    // Closed is folded into 1 here; a caller that must tell it from the second button uses
    // confirmationAnswer directly.
    return answer == ConfirmationAnswer::First ? 0 : 1;
}

int DatabaseTools::confirmationDefault(QWidget* parent, const QString& title, const QString& text,
                                       const QString& firstButton, const QString& secondButton)
{
    return confirmation(parent, title, text, firstButton, secondButton, 600, 1280, 400, 700);
}

int DatabaseTools::confirmationSmall(QWidget* parent, const QString& title, const QString& text,
                                     const QString& firstButton, const QString& secondButton)
{
    return confirmation(parent, title, text, firstButton, secondButton, 450, 1280, 250, 700);
}

QString DatabaseTools::escapeSql(const QString& text)
{
    // Doubles each single quote, so O'Neil becomes O''Neil. The quotes around the whole literal
    // are not added here.
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString DatabaseTools::escapeCsv(const QString& text)
{
    return convert::escapeCsv(text);
}

void DatabaseTools::splitCsvLine(QStringList& fields, QString& log, bool warn, const QString& line,
                                 int lineNumber, const QString& textSeparator,
                                 const QString& fieldSeparator)
{
    convert::splitCsvLine(fields, log, warn, line, lineNumber, textSeparator, fieldSeparator);
}

namespace {

QString cannotCreate(const QString& directory)
{
    // A free function has no tr() of its own; borrowing the one of DatabaseTools keeps these
    // messages in that class's translation context.
    return DatabaseTools::tr("Cannot create %1.").arg(directory) + "\n" +
           DatabaseTools::tr("Maybe because of missing space or write permission.") + "\n" +
           DatabaseTools::tr("Please try to fix it or select an other directory "
                             "(Norvak -> Export -> Select Export Directory).") +
           "\n";
}

QString writeFailed(const QString& path, const StagedFile& file)
{
    // One arg() call: a path that holds "%1" must not take the code.
    return DatabaseTools::tr("Writing %1 gave error code %2.")
               .arg(path, QString::number(int(file.error()))) +
           "\n";
}

// The bytes a UTF-8 text stream gives for the text.
QByteArray encoded(const TextFile& file)
{
    // The encoder adds no byte order mark by default, so U+FEFF is put in front of the text when
    // one is wanted and comes out as the bytes EF BB BF.
    QStringEncoder encoder(QStringConverter::Utf8);
    return encoder(file.byteOrderMark ? QChar(QChar::ByteOrderMark) + file.text : file.text);
}

} // namespace

void DatabaseTools::writeFile(const QString& directory, const QString& fileName,
                              const QString& text, bool writeByteOrderMark, QString& log,
                              bool* error)
{
    // The returned bool is dropped, so the caller learns of a failure only through log and error.
    writeFiles(directory, {{fileName, text, writeByteOrderMark}}, log, error);
}

bool DatabaseTools::writeFiles(const QString& directory, const QList<TextFile>& files, QString& log,
                               bool* error)
{
    // An empty directory means that the file names are used as paths unchanged, so there is
    // nothing to create. mkpath also creates missing parent folders.
    if (!directory.isEmpty() && !QDir(directory).exists() && !QDir().mkpath(directory)) {
        // The message is logged once per file: three files give three copies.
        log += cannotCreate(directory).repeated(files.size());
        *error = true;
        return false;
    }
    // Every file is tried, so that each failing one is named; the staged
    // files are discarded unless all of them were written.
    std::vector<std::pair<QString, std::unique_ptr<StagedFile>>> staged;
    // Turns false at the first failure and never back, so it decides both whether commits start
    // and what is returned.
    bool complete = true;
    for (const TextFile& file : files) {
        const QString path = directory.isEmpty() ? file.fileName : directory + "/" + file.fileName;
        std::unique_ptr<StagedFile> out = FileWriter::instance().stage(path);
        if (!out->isOpen()) {
            log += tr("Cannot open file %1 for writing. Saving aborted.").arg(path) + "\n";
            complete = false;
        } else if (!out->write(encoded(file))) {
            log += writeFailed(path, *out);
            complete = false;
        } else {
            // Moving the pointer into the list keeps the staged file alive until the commit loop;
            // one that failed is destroyed at the end of its pass.
            staged.emplace_back(path, std::move(out));
        }
    }
    // Testing complete in the condition means that a single failed staging prevents every commit,
    // and that a failed commit ends the loop.
    for (auto it = staged.begin(); complete && it != staged.end(); ++it) {
        if (!it->second->commit()) {
            log += writeFailed(it->first, *it->second);
            complete = false;
        }
    }
    // The flag is only ever raised, never cleared, so one flag can gather the outcome of several
    // calls; the caller has to initialise it.
    if (!complete)
        *error = true;
    return complete;
}

// Computes a 24-bit CRC over the text and splits it into three bytes, so equal texts get equal
// colours. An empty text keeps the start value 0xB704CE, which gives red 183, green 4 and blue
// 206.
void DatabaseTools::colorFromText(QString text, int* red, int* green, int* blue)
{
    quint32 crc = 0xB704CE;
    for (const QChar c : std::as_const(text)) {
        if (c.unicode() == 0)
            break;
        // Only the low byte of a character counts: U+0141 and the letter A (U+0041) both
        // contribute 0x41. It enters at the top of the 24 bits, where the shifts take it out
        // first.
        crc ^= quint32(c.unicode() & 0xFF) << 16;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            // Bit 24 is the one just shifted out. The constant has that bit set too, so the XOR
            // clears it and crc stays within 24 bits for the next round.
            if (crc & 0x1000000)
                crc ^= 0x1864CFB;
        }
    }
    crc &= 0xFFFFFF;
    *red = int((crc >> 16) & 0xFF);
    *green = int((crc >> 8) & 0xFF);
    *blue = int(crc & 0xFF);
}
