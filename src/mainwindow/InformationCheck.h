#pragma once

#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

// The information notice and the version check against the maker's web
// server. The server's host (and port) are settings; with no host set the
// program sends nothing. Replies arrive through the event loop; the notice,
// the warnings and the version message are shown on the given window.
class InformationCheck : public QObject {
    Q_OBJECT

public:
    InformationCheck(QWidget* window, QNetworkAccessManager* manager);

    // Sends the request for the notice when a maker host is configured.
    void start();

    // "https://<host>[:<port>]" + path; empty without a configured host.
    static QUrl makerUrl(const QString& path);
    static QString userAgent();
    // True when served names a newer version than current, or when either
    // text is no version of three numbers.
    static bool isNewerVersion(const QString& current, const QString& served);

public slots:
    void replyFinished(QNetworkReply* networkReply);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    void request(const QString& fileName);
    void handleInformation(const QString& body);
    void handleVersion(const QString& body);

    QWidget* m_window;
    QNetworkAccessManager* m_manager;
};
