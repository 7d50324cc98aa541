/*
 * Shows the stored proxy values in a form and writes them back when the dialog closes. The
 * constructor builds the widgets first, because the reading steps after it fill and resize them.
 * Closing leads through SettingsDialog::done to storeSettings, which writes type, host, port and
 * user, leaves the password to storePassword, and keeps the window geometry in currentSettings.
 */
#include "settings/ProxyDialog.h"

#include "seams/CredentialStore.h"
#include "seams/DialogRunner.h"
#include "settings/AppSettings.h"
#include "settings/ApplicationProxy.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Both numbers depend on the order of the names in buildLayout: 2 is the index of NoProxy, 5 that
// of the last entry. Change them together with that list.
constexpr int noProxy = 2;
constexpr int maxProxyType = 5;
// Serves as the spin box's upper end and as the limit in readStoredSettings, so a stored port that
// the box cannot show is reported.
constexpr int maxPort = 9999;

} // namespace

ProxyDialog::ProxyDialog(QWidget* parent) : SettingsDialog(parent)
{
    setWindowTitle(tr("Norvak"));
    buildLayout();
    readStoredSettings();
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    readSettings();
}

void ProxyDialog::buildLayout()
{
    proxyTypeComboBox = create<QComboBox>("proxyTypeComboBox");
    // Qt's names of its proxy types; the index is the stored type number.
    proxyTypeComboBox->addItems({QStringLiteral("DefaultProxy"), QStringLiteral("Socks5Proxy"),
                                 QStringLiteral("NoProxy"), QStringLiteral("HttpProxy"),
                                 QStringLiteral("HttpCachingProxy"),
                                 QStringLiteral("FtpCachingProxy")});
    proxyHostEdit = create<QLineEdit>("proxyHostEdit");
    proxyUserEdit = create<QLineEdit>("proxyUserEdit");
    proxyPasswordEdit = create<QLineEdit>("proxyPasswordEdit");
    proxyPasswordEdit->setEchoMode(QLineEdit::Password);
    proxyPortSpinBox = create<QSpinBox>("proxyPortSpinBox");
    proxyPortSpinBox->setRange(0, maxPort);
    proxyPortSpinBox->setSingleStep(1);
    closeButton = create<QPushButton>("closeButton", tr("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Norvak will ask for the user name and password if you keep it blank."), this));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Proxy:"), this), 0, 0);
    grid->addWidget(proxyTypeComboBox, 0, 1);
    grid->addWidget(new QLabel(tr("Host Name:"), this), 1, 0);
    grid->addWidget(proxyHostEdit, 1, 1);
    grid->addWidget(new QLabel(tr("Port:"), this), 2, 0);
    grid->addWidget(proxyPortSpinBox, 2, 1);
    grid->addWidget(new QLabel(tr("User Name:"), this), 3, 0);
    grid->addWidget(proxyUserEdit, 3, 1);
    grid->addWidget(new QLabel(tr("Password:"), this), 4, 0);
    grid->addWidget(proxyPasswordEdit, 4, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
}

void ProxyDialog::readStoredSettings()
{
    // Problems are collected here, so that a bad port and a bad type give one message box instead
    // of two.
    QString warning;
    QSettings store = openStore();
    proxyHostEdit->setText(store.value(QStringLiteral("Proxy Host")).toString());

    bool portOk = false;
    // A missing port becomes 1080 without a warning. Text that is no number makes toInt return 0,
    // so it is reported and the box shows 0.
    const int port = store.value(QStringLiteral("Proxy Port"), 1080).toInt(&portOk);
    if (!portOk || port < 0 || port > maxPort)
        warning += tr("Incorrect Proxy Port") + QLatin1Char('\n');
    proxyPortSpinBox->setValue(port); // clamped into the spin box's range

    proxyUserEdit->setText(store.value(QStringLiteral("Proxy User")).toString());
    // Whether the password is protected is settled when the dialog closes.
    bool unprotected = false;
    proxyPasswordEdit->setText(storedProxyPassword(store, &unprotected));

    bool typeOk = false;
    int type = store.value(QStringLiteral("Proxy"), noProxy).toInt(&typeOk);
    if (!typeOk || type < 0 || type > maxProxyType) {
        warning += tr("Incorrect Proxy");
        // Without this reset a stored 7 would leave the combo box with no selection, and closing
        // would store index -1; text that is no number would select entry 0, DefaultProxy.
        type = noProxy;
    }
    if (!warning.isEmpty())
        Dialogs::warning(nullptr, tr("Norvak"), warning);
    proxyTypeComboBox->setCurrentIndex(type);
}

void ProxyDialog::readSettings()
{
    // restoreGeometry leaves the dialog as it is when the bytes hold no saved geometry, for
    // example when they are empty.
    restoreGeometry(currentSettings->proxyGeometry);
}

void ProxyDialog::writeSettings()
{
    currentSettings->proxyGeometry = saveGeometry();
}

void ProxyDialog::storeSettings()
{
    {
        // The inner block destroys this QSettings, which writes out pending changes, before
        // storePassword opens its own and before the notice waits for the user.
        QSettings store = openStore();
        store.setValue(QStringLiteral("Proxy"), proxyTypeComboBox->currentIndex());
        store.setValue(QStringLiteral("Proxy Host"), proxyHostEdit->text());
        store.setValue(QStringLiteral("Proxy Port"), proxyPortSpinBox->value());
        store.setValue(QStringLiteral("Proxy User"), proxyUserEdit->text());
    }
    storePassword();
    // Nothing compares old and new values, so the notice appears on each close, and its text
    // leaves the decision to the user.
    Dialogs::warning(nullptr, tr("Norvak"),
                     tr("You must restart Norvak if you changed the settings!"));
    writeSettings();
}

// The plain-text setting goes whatever the credential store does: a password
// that cannot be kept safely is not kept at all, and is asked at start.
void ProxyDialog::storePassword()
{
    {
        QSettings store = openStore();
        store.remove(QString::fromLatin1(legacyProxyPasswordKey));
    }
    CredentialStore& credentials = CredentialStore::instance();
    const QString entry = QString::fromLatin1(proxyPasswordCredential);
    const QString password = proxyPasswordEdit->text();
    // An emptied field deletes the entry, so that a password saved earlier does not stay behind.
    if (password.isEmpty()) {
        credentials.removePassword(entry);
        return;
    }
    QString stored;
    // The password is read back and compared, since a status of Ok alone does not show that the
    // same text comes out again. The && order skips the reading when writing failed.
    const bool kept = credentials.writePassword(entry, password) == CredentialStore::Status::Ok &&
                      credentials.readPassword(entry, &stored) == CredentialStore::Status::Ok &&
                      stored == password;
    if (!kept)
        Dialogs::warning(nullptr, tr("Norvak"),
                         tr("The proxy password could not be saved in the system's credential "
                            "store. Norvak will ask for it at the next start."));
}
