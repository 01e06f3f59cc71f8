/*
 * Answers HTTP requests from the event loop of the thread it lives in, so that loop must run while
 * a test waits. Incoming bytes are gathered per socket until a request head is complete; its path
 * is then recorded and either answered at once or parked for release(). Both ways end in
 * respond(), which closes the connection after one reply.
 */
#ifndef TESSARYN_TESTHTTPSERVER_H
#define TESSARYN_TESTHTTPSERVER_H

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <utility>

// An HTTP server on 127.0.0.1 that answers from a handler. It takes at most
// MaximumRequests requests; later connections are closed unanswered. With
// hold set, requests wait until release().
class TestHttpServer : public QTcpServer
{
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location;
    };

    static constexpr int MaximumRequests = 20;

    TestHttpServer()
    {
        // Port 0 lets the system pick a free port, which url() reads back.
        listen(QHostAddress::LocalHost, 0);
    }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }

    // Answers every request held back so far.
    void release()
    {
        hold = false;
        // The list is emptied before any reply, so the loop walks a copy that a handler cannot
        // change.
        const auto held = std::exchange(m_held, {});
        for (const auto &[socket, path] : held) {
            // The QPointer is null when the client hung up and its socket was deleted meanwhile.
            if (socket) {
                respond(socket, path);
            }
        }
    }

    std::function<Response(const QString &path)> handler;
    QStringList requests;
    bool hold = false;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() {
            // A head may arrive split over several reads, so the unfinished rest stays here for
            // the next one.
            QByteArray &buffer = m_buffers[socket];
            buffer += socket->readAll();
            qsizetype end;
            while ((end = buffer.indexOf("\r\n\r\n")) >= 0) {
                // "GET /a HTTP/1.1" splits into three parts, of which the second, /a, is the path.
                const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
                buffer.remove(0, end + 4);
                // Checked before the path is added: the 20th request still finds 19 recorded, the
                // next one is closed.
                if (requests.size() >= MaximumRequests || requestLine.size() < 2) {
                    socket->disconnectFromHost();
                    return;
                }
                const QString path = QString::fromLatin1(requestLine.at(1));
                requests << path;
                if (hold) {
                    m_held.append({socket, path});
                } else {
                    respond(socket, path);
                }
            }
        });
    }

private:
    void respond(QTcpSocket *socket, const QString &path)
    {
        const Response response = handler ? handler(path) : Response{404, "missing", {}};
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + (response.status < 400 ? " OK" : " Error") + "\r\n";
        if (!response.location.isEmpty()) {
            reply += "Location: " + response.location + "\r\n";
        }
        reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n" + response.body;
        socket->write(reply);
        // The socket closes only after the pending reply has been written.
        socket->disconnectFromHost();
    }

    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<std::pair<QPointer<QTcpSocket>, QString>> m_held;
};

#endif
