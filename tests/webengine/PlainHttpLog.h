#pragma once

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace mobileSDK_UI::test {

// A plain HTTP server on 127.0.0.1 that writes down the path of every request and answers each
// with a short text. It runs in the test's own event loop. The engine lets https pages reach
// loopback over plain HTTP, so this log, not the engine's blocking, shows whether a page leaked.
class PlainHttpLog {
public:
    PlainHttpLog() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    quint16 port() const { return server_.serverPort(); }
    QString address(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
    }
    const QStringList& paths() const { return paths_; }

private:
    void answer(QTcpSocket* socket) {
        // Every request of these pages fits its first read; only the request line matters.
        const QList<QByteArray> requestLine = socket->readAll().split('\n').value(0).split(' ');
        paths_.append(QString::fromLatin1(requestLine.value(1)));
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nAccess-Control-Allow-Origin: *\r\n"
                      "Content-Length: 2\r\nConnection: close\r\n\r\nok");
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QStringList paths_;
};

}  // namespace mobileSDK_UI::test
