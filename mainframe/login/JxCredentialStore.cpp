#include "JxCredentialStore.h"

#include "DorvikLog.h"

#include <qt5keychain/keychain.h>

#include <QLoggingCategory>
#include <QSemaphore>
#include <QThread>

#include <memory>

namespace {

JxCredentialStore*& current()
{
    static JxCredentialStore* store = nullptr;
    return store;
}

// What one keyring job left; shared, so a job that ends after its caller
// stopped waiting writes into state nobody reads any more.
struct Pending {
    QSemaphore done;
    bool ok = false;
    QByteArray data;
};

}  // namespace

JxCredentialStore* JxCredentialStore::instance()
{
    if (current())
        return current();
    static JxKeyringCredentialStore keyring;
    return &keyring;
}

void JxCredentialStore::setInstance(JxCredentialStore* store)
{
    current() = store;
}

JxKeyringCredentialStore::JxKeyringCredentialStore(const QString& service, int timeoutMs)
    : m_service(service), m_timeoutMs(timeoutMs)
{}

JxKeyringCredentialStore::~JxKeyringCredentialStore()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(
        m_context, [context = m_context] { delete context; }, Qt::QueuedConnection);
    m_thread->quit();
    // A keyring that hangs keeps its thread: it is left behind rather than
    // destroyed while running.
    if (m_thread->wait(m_timeoutMs))
        delete m_thread;
}

QPair<bool, QByteArray> JxKeyringCredentialStore::run(Kind kind, const QString& entry, const QByteArray& secret)
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("keyring"));
        m_context = new QObject;
        m_context->moveToThread(m_thread);
        m_thread->start();
    }
    auto pending = std::make_shared<Pending>();
    const QString service = m_service;
    QMetaObject::invokeMethod(
        m_context,
        [pending, kind, service, entry, secret] {
            QKeychain::Job* job = nullptr;
            switch (kind) {
            case Kind::Read: job = new QKeychain::ReadPasswordJob(service); break;
            case Kind::Write: {
                auto* write = new QKeychain::WritePasswordJob(service);
                write->setBinaryData(secret);
                job = write;
                break;
            }
            case Kind::Remove: job = new QKeychain::DeletePasswordJob(service); break;
            }
            // Never the plain-text settings file of the library.
            job->setInsecureFallback(false);
            job->setAutoDelete(true);
            job->setKey(entry);
            QObject::connect(job, &QKeychain::Job::finished, [pending, kind](QKeychain::Job* finished) {
                pending->ok = finished->error() == QKeychain::NoError;
                if (pending->ok && kind == Kind::Read)
                    pending->data = static_cast<QKeychain::ReadPasswordJob*>(finished)->binaryData();
                else if (!pending->ok && finished->error() != QKeychain::EntryNotFound)
                    qCInfo(lcDorvik) << "keyring:" << finished->errorString();
                pending->done.release();
            });
            job->start();
        },
        Qt::QueuedConnection);
    if (!pending->done.tryAcquire(1, m_timeoutMs)) {
        qCWarning(lcDorvik) << "keyring: no answer within" << m_timeoutMs << "ms";
        return {false, QByteArray()};
    }
    return {pending->ok, pending->data};
}

QByteArray JxKeyringCredentialStore::read(const QString& entry)
{
    return run(Kind::Read, entry, QByteArray()).second;
}

bool JxKeyringCredentialStore::write(const QString& entry, const QByteArray& secret)
{
    return run(Kind::Write, entry, secret).first;
}

void JxKeyringCredentialStore::remove(const QString& entry)
{
    run(Kind::Remove, entry, QByteArray());
}
