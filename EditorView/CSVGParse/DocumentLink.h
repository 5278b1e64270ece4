#pragma once
// The parse worker's only way to its document. The worker holds this link
// (shared with the document), never a pointer of its own: it reaches the
// document by taking a lease of the link, and the document cannot go while a
// lease is held. When the document goes it first stops the work (cancel),
// then cuts the link: the cut waits for the lease in hand, and every lease
// taken after it answers no document. So a worker that is still running when
// its document has gone finds nothing to reach.
//
// What a lease costs the GUI thread: nothing when the document is let go
// through cutOrNotify (the owner's way, CSVGDocument::letGo): the link is cut
// at once when no lease is in hand, else the work is cancelled and the owner
// is told when the lease in hand has gone, then cuts. cut() itself waits for
// the lease in hand (a document deleted directly, whose worker is idle or
// about to give up). The worker checks cancelled() between the elements it
// builds and lets the lease go around its long computations on values
// (Lease::without), so a step is one element or one outline, never a whole
// request.
//
// Leases nest on one thread (a builder called inside a request takes its own
// lease); a lease taken after cancel() answers no document.
//
// The document also checks, on every element it makes or names from another
// thread, that the calling thread holds a lease (checkWorkerAccess): a
// thread reaching the document without one is reported.

#include <QMutex>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class CSVGDocument;

class DocumentLink {
public:
    explicit DocumentLink(CSVGDocument* document) : m_document(document) {}
    DocumentLink(const DocumentLink&) = delete;
    DocumentLink& operator=(const DocumentLink&) = delete;

    class Lease {
    public:
        explicit Lease(DocumentLink* link);
        explicit Lease(const std::shared_ptr<DocumentLink>& link) : Lease(link.get()) {}
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        // The document, or null when the link was cut or the work cancelled
        // before the lease was taken.
        CSVGDocument* document() const { return m_document; }
        CSVGDocument* operator->() const { return m_document; }
        explicit operator bool() const { return m_document != nullptr; }

        // Runs `work` with the lease let go, so that the document may go
        // meanwhile: `work` must touch nothing of the document (no element,
        // no undo record), only values. True when the lease is held again and
        // the document is still there and not stopping; false otherwise, and
        // then the caller must not touch anything it got from the document.
        // A nested lease cannot be let go: `work` then runs holding it.
        template <typename Work>
        bool without(Work&& work)
        {
            if (!m_document)
                return false;
            const bool outermost = m_link->m_depth == 1;
            if (outermost)
                give();
            work();
            if (outermost)
                take();
            return m_document && !m_link->cancelled();
        }

    private:
        void take();
        void give();

        DocumentLink* m_link;
        CSVGDocument* m_document = nullptr;
    };

    // Any thread: the document asked the work to stop.
    bool cancelled() const { return m_cancelled.load(); }
    // Worker: its check between two steps; true when it is to stop. Runs the
    // check hook first when one is set (tests pause the worker there).
    bool stopRequested() const
    {
        if (m_checkHook)
            m_checkHook();
        return cancelled();
    }
    // Set before the worker runs (tests only); called on the worker thread.
    void setCheckHook(std::function<void()> hook) { m_checkHook = std::move(hook); }
    // Set before the worker runs (tests only); called on the thread that
    // cancels, right after the stop is asked for (tests wait for it there
    // instead of polling cancelled()).
    void setCancelHook(std::function<void()> hook) { m_cancelHook = std::move(hook); }
    // GUI thread: asks the worker to stop; it gives up at its next check.
    void cancel()
    {
        m_cancelled.store(true);
        if (m_cancelHook)
            m_cancelHook();
    }
    // GUI thread: cancels, waits for the lease in hand (one worker step) and
    // cuts the link; no lease reaches the document afterwards. `meanwhile`
    // runs between short waits (the document drops calls the worker queued
    // to it there, so a worker waiting on one goes on).
    template <typename Meanwhile>
    void cut(Meanwhile&& meanwhile)
    {
        cancel();
        while (!m_gate.tryLock(kCutSliceMs))
            meanwhile();
        m_document = nullptr;
        m_gate.unlock();
    }
    // GUI thread: cancels; cuts the link at once when no lease is in hand
    // (true). Otherwise (false) `whenFree` runs once, on the thread that
    // lets the lease in hand go, right after it has; the caller then tries
    // again (a lease taken meanwhile may hold the link once more).
    bool cutOrNotify(std::function<void()> whenFree);
    bool isCut() const;
    // True when the calling thread holds a lease.
    bool heldByCurrentThread() const { return m_holder.load() == QThread::currentThreadId(); }

private:
    static constexpr int kCutSliceMs = 10;

    mutable QMutex m_gate;
    CSVGDocument* m_document;
    std::atomic<bool> m_cancelled{false};
    std::atomic<Qt::HANDLE> m_holder{nullptr};
    int m_depth = 0;  // leases of the holding thread; only it touches this
    std::function<void()> m_checkHook;
    std::function<void()> m_cancelHook;
    QMutex m_notifyGuard;              // guards m_whenFree
    std::function<void()> m_whenFree;  // set by cutOrNotify, run by the next release
};
