#include "JxCredentialStore.h"

#include "WorkerThreadEnd.h"
#include "DorvikLog.h"

#include <qt5keychain/keychain.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

JxCredentialStore*& current()
{
    static JxCredentialStore* store = nullptr;
    return store;
}

}  // namespace

JxCredentialStore* JxCredentialStore::instance()
{
    if (current())
        return current();
    // Never destroyed: its thread ends with the program's end (see run()),
    // not in a static destructor after the application has gone.
    static JxKeyringCredentialStore* const keyring = new JxKeyringCredentialStore;
    return keyring;
}

void JxCredentialStore::setInstance(JxCredentialStore* store)
{
    current() = store;
}

// ---- the keyring

JxKeyringCredentialStore::JxKeyringCredentialStore(const QString& service, int timeoutMs)
    : m_service(service), m_timeoutMs(timeoutMs)
{}

JxKeyringCredentialStore::~JxKeyringCredentialStore()
{
    // Nothing waits for the keyring: its thread is let go and ends (and
    // deletes itself) once the job in hand has answered; a keyring that
    // hangs keeps it until the program's end.
    Jxen::releaseWorkerThread(m_thread, lcDorvik, "the keyring's thread");
}

void JxKeyringCredentialStore::run(Kind kind, const QString& entry, const QByteArray& secret, QObject* context,
                                   std::function<void(bool, const QByteArray&)> done)
{
    // Once the program's end has begun to let its workers go, no job starts
    // and no thread is made that nothing would end: the caller hears at
    // once (queued, as always) that nothing was read or kept.
    const auto refuse = [context, done] {
        if (context && done)
            QMetaObject::invokeMethod(
                context, [done] { done(false, QByteArray()); }, Qt::QueuedConnection);
    };
    if (Jxen::programEnded()) {
        refuse();
        return;
    }
    if (!m_thread) {
        auto* thread = new QThread;
        // The program's end asks the thread to stop and gives it the end's
        // one bound, with every other worker.
        if (!Jxen::endWithProgram(thread, lcDorvik, "the keyring's thread")) {
            delete thread;
            refuse();
            return;
        }
        m_thread = thread;
        m_thread->setObjectName(QStringLiteral("keyring"));
        m_context = new QObject;
        m_context->moveToThread(m_thread);
        // The context goes with its thread's end, on that thread.
        QObject::connect(m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread->start();
    }
    // The first of the answer and the time-out settles the call, on the
    // context's thread; nothing is called once the context has gone.
    auto settled = std::make_shared<std::atomic<bool>>(false);
    QPointer<QObject> target(context);
    auto settle = [settled, target, done](bool ok, const QByteArray& data) {
        if (settled->exchange(true) || !target || !done)
            return;
        done(ok, data);
    };
    if (context) {
        const int timeoutMs = m_timeoutMs;
        QTimer::singleShot(m_timeoutMs, context, [settled, settle, timeoutMs] {
            if (!settled->load())
                qCWarning(lcDorvik) << "keyring: no answer within" << timeoutMs << "ms";
            settle(false, QByteArray());
        });
    }
    // Answers come back through the application object (on the GUI thread),
    // where the context is looked at.
    QPointer<QCoreApplication> application = QCoreApplication::instance();
    const QString service = m_service;
    QMetaObject::invokeMethod(
        m_context,
        [kind, service, entry, secret, settle, application] {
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
            QObject::connect(job, &QKeychain::Job::finished, [kind, settle, application](QKeychain::Job* finished) {
                const bool ok =
                    finished->error() == QKeychain::NoError || finished->error() == QKeychain::EntryNotFound;
                QByteArray data;
                if (finished->error() == QKeychain::NoError && kind == Kind::Read)
                    data = static_cast<QKeychain::ReadPasswordJob*>(finished)->binaryData();
                else if (!ok)
                    qCInfo(lcDorvik) << "keyring:" << finished->errorString();
                if (kind == Kind::Write && !ok) {
                    // Nothing older stays behind a write that failed.
                    auto* drop = new QKeychain::DeletePasswordJob(finished->service());
                    drop->setInsecureFallback(false);
                    drop->setAutoDelete(true);
                    drop->setKey(finished->key());
                    drop->start();
                }
                if (application)
                    QMetaObject::invokeMethod(
                        application.data(), [settle, ok, data] { settle(ok, data); }, Qt::QueuedConnection);
            });
            job->start();
        },
        Qt::QueuedConnection);
}

void JxKeyringCredentialStore::read(const QString& entry, QObject* context, ReadDone done)
{
    run(Kind::Read, entry, QByteArray(), context, std::move(done));
}

void JxKeyringCredentialStore::write(const QString& entry, const QByteArray& secret, QObject* context, WriteDone done)
{
    run(Kind::Write, entry, secret, context, [done](bool ok, const QByteArray&) {
        if (done)
            done(ok);
    });
}

void JxKeyringCredentialStore::remove(const QString& entry)
{
    run(Kind::Remove, entry, QByteArray(), nullptr, {});
}
