// Content taken into the document in turns: a file read (the steps of
// LoadFromBuff) and a material the worker read (the steps of
// onMaterialResult), each step a piece of GUI-thread work in a turn of the
// event loop of its own (Jxen::TurnQueue), the import of the elements cut
// into pieces of a few milliseconds (SVGImportSteps). Between two pieces the
// loop delivers input and paints: the document is busy (edits are refused,
// undo waits), and what comes in lies outside the design until it is all
// in. The steps of a file's reading that work on its elements see them as
// the design's root, as LoadFromBuff's do, for as long as the piece runs.
// The pieces of work run one after the other, in the order they came.

#include "SVGDocument.h"
#include "SVGDocumentImportSteps.h"

#include "TurnQueue.h"
#include "imgloader.h"
#include "DorvikLog.h"

#include <QDeadlineTimer>
#include <QDebug>

#include <memory>
#include <vector>

namespace {

// How long one piece imports elements for (the other steps take about as
// long each on a file of 10,000 paths).
constexpr int kPieceMs = 12;

}  // namespace

class CSVGDocument::InTurns {
public:
    explicit InTurns(CSVGDocument* document) : m_document(document) {}
    virtual ~InTurns() = default;
    InTurns(const InTurns&) = delete;
    InTurns& operator=(const InTurns&) = delete;

    bool running() const { return m_running; }

    // Runs the next step; false once the last has run. The pictures the
    // loader refuses on the way are counted over all the steps.
    bool step()
    {
        m_running = true;
        const PictureRefusalTally refused;
        const bool more = runStep();
        m_refused += refused.count();
        m_running = false;
        return more;
    }

    // After the last step: pictures inside what came in that the loader
    // refused are told once.
    void tellRefusedPictures()
    {
        if (m_refused > 0)
            emit m_document->sig_showWarnContent(ImgLoader::refusedInFileText());
    }

    // After the last step, with the work out of the queue.
    virtual void finished() {}

protected:
    virtual bool runStep() = 0;

    // The import of `element` from where the last piece left it, for at
    // most a piece's time; true once it is imported.
    bool importPiece(std::unique_ptr<SVGImportSteps>& import, CSVGElement* element, const QString& name)
    {
        if (!import)
            import.reset(new SVGImportSteps(m_document, element, name));
        return import->proceed(QDeadlineTimer(kPieceMs, Qt::PreciseTimer));
    }

    CSVGDocument* m_document;

private:
    bool m_running = false;
    int m_refused = 0;
};

// ---- A file -------------------------------------------------------------------------------

class CSVGDocument::FileInTurns : public InTurns {
public:
    FileInTurns(CSVGDocument* document, std::wstring text, QString name, std::function<void(bool)> done)
        : InTurns(document), m_text(std::move(text)), m_name(std::move(name)), m_done(std::move(done))
    {}

    ~FileInTurns() override
    {
        // Given up before its elements joined the design: they go, their
        // ids first.
        if (m_holder)
            m_document->forgetIdsOf(m_holder.get());
    }

    void finished() override
    {
        if (m_done)
            m_done(true);
    }

private:
    // The file's root stands for the design's root while a step works on
    // it, and its shapes are filed and boxed once, at the end.
    class AsRoot {
    public:
        AsRoot(CSVGDocument* document, CSVGElement* root)
            : m_document(document),
              m_root(document->m_root),
              m_files(document->m_fileShapesLater),
              m_rects(document->m_rectAttributesLater)
        {
            if (root)
                document->m_root = root;
            document->m_fileShapesLater = true;
            document->m_rectAttributesLater = true;
        }
        ~AsRoot()
        {
            m_document->m_root = m_root;
            m_document->m_fileShapesLater = m_files;
            m_document->m_rectAttributesLater = m_rects;
        }
        AsRoot(const AsRoot&) = delete;
        AsRoot& operator=(const AsRoot&) = delete;

    private:
        CSVGDocument* m_document;
        CSVGElement* m_root;
        bool m_files;
        bool m_rects;
    };

    enum class Step { Clear, Read, Prepare, Import, Arrange, Attach, List };

    bool runStep() override
    {
        CSVGDocument* d = m_document;
        switch (m_step) {
        case Step::Clear: d->Clear(); break;
        case Step::Read:
            m_holder = d->readIntoHolder(m_text);
            m_svg = svgOfHolder(m_holder.get());
            break;
        case Step::Prepare: {
            const AsRoot as(d, m_svg);
            d->prepareRead(d->m_root, m_text);
            m_text = std::wstring();
            m_children = d->m_root->childList();
            break;
        }
        case Step::Import: {
            const AsRoot as(d, m_svg);
            // The root's children one after the other, as outputTagName
            // imports them.
            for (; m_next < m_children.size(); ++m_next) {
                if (m_children[m_next] && !importPiece(m_child, m_children[m_next], QString()))
                    return true;
                m_child.reset();
            }
            if (d->m_textNamesIds)
                d->followRenamedIds(d->m_root);
            break;
        }
        case Step::Arrange: {
            const AsRoot as(d, m_svg);
            d->arrangeRead(d->m_root, m_name);
            d->moveReadToOrigin(d->m_root);
            break;
        }
        case Step::Attach:
            // As in LoadFromBuff, the shapes joining the design are filed
            // and boxed once, by finishImport.
            d->m_fileShapesLater = true;
            d->m_rectAttributesLater = true;
            d->attachRead(m_holder.get());
            m_holder.reset();
            d->finishImport(d->m_root);
            break;
        case Step::List: d->listReadRows(); return false;
        }
        m_step = Step(int(m_step) + 1);
        return true;
    }

    std::wstring m_text;
    QString m_name;
    std::function<void(bool)> m_done;
    Step m_step = Step::Clear;
    std::unique_ptr<CSVGElement> m_holder;
    CSVGElement* m_svg = nullptr;
    std::vector<CSVGElement*> m_children;
    size_t m_next = 0;
    std::unique_ptr<SVGImportSteps> m_child;
};

bool CSVGDocument::LoadFromFileInTurns(const std::wstring& path, std::function<void(bool)> done)
{
    QString name;
    std::wstring text;
    if (!readFileText(path, name, text)) {
        if (done)
            done(false);
        return false;
    }
    // The file takes the place of whatever was coming in: that is given up
    // (its `done` never told), as a Clear would.
    giveUpInTurns();
    startInTurns(new FileInTurns(this, std::move(text), name, std::move(done)));
    return true;
}

// ---- A material -----------------------------------------------------------------------------

class CSVGDocument::MaterialInTurns : public InTurns {
public:
    MaterialInTurns(CSVGDocument* document, CSVGElement* parsed, MaterialStamps stamps)
        : InTurns(document), m_parsed(parsed), m_stamps(std::move(stamps))
    {
        if (m_parsed)
            m_svgs = m_parsed->childList();
    }

    ~MaterialInTurns() override
    {
        // Given up: what it holds goes (a drawing gathered into a group of
        // its own lies outside the tree it came in).
        if (m_drawing.element && m_drawing.wrapped && !m_drawing.element->getParentNode()) {
            m_document->forgetIdsOf(m_drawing.element);
            delete m_drawing.element;
        }
        m_document->freeParsedMaterial(m_parsed);
    }

private:
    bool runStep() override
    {
        CSVGDocument* d = m_document;
        // As updateSVG: the shapes are moved unrecorded.
        const bool record = d->m_recordTransform;
        d->m_recordTransform = false;
        const bool more = takeStep();
        d->m_recordTransform = record;
        return more;
    }

    bool takeStep()
    {
        CSVGDocument* d = m_document;
        if (m_drawing.element && !m_imported) {
            if (!importPiece(m_import, m_drawing.element, m_stamps.name))
                return true;
            if (!m_drawing.wrapped)
                m_drawing.element = m_import->result();
            m_import.reset();
            // A drawing the import dropped adds nothing.
            m_imported = m_drawing.element != nullptr;
            return true;
        }
        // The imported drawing joins the design, and in the same turn the
        // next svg child's drawing is found or, after the last, what was
        // added is told: the design never holds a drawing nobody was told
        // of while the document is idle.
        if (m_imported)
            m_records.append(d->addMaterialDrawing(m_drawing, m_stamps));
        m_imported = false;
        m_drawing = MaterialDrawing();
        while (m_next < m_svgs.size()) {
            m_drawing = d->materialDrawing(m_svgs[m_next++]);
            if (m_drawing.element)
                return true;
        }
        d->m_loading = false;
        CSVGElement* parsed = m_parsed;
        m_parsed = nullptr;
        d->materialAdded(parsed, m_records, CSVGDocument::materialComesSelected(m_stamps.type));
        return false;
    }

    CSVGElement* m_parsed;
    MaterialStamps m_stamps;
    std::vector<CSVGElement*> m_svgs;
    size_t m_next = 0;
    MaterialDrawing m_drawing;
    bool m_imported = false;
    std::unique_ptr<SVGImportSteps> m_import;
    QVector<ELEMENT_DATA> m_records;
};

void CSVGDocument::takeMaterialInTurns(CSVGElement* parsed, const MaterialStamps& stamps)
{
    materialArrived(parsed);
    startInTurns(new MaterialInTurns(this, parsed, stamps));
}

// ---- The queue ------------------------------------------------------------------------------

void CSVGDocument::startInTurns(InTurns* work)
{
    // Each piece of work keeps the document busy until it is done.
    m_inTurns.push_back(work);
    holdBusyForTurns();
    takeTurn();
}

void CSVGDocument::takeTurn()
{
    if (m_turnQueued || m_inTurns.empty())
        return;
    m_turnQueued = true;
    Jxen::TurnQueue::gui().queue(this, [this]() {
        m_turnQueued = false;
        if (m_inTurns.empty())
            return;
        InTurns* work = m_inTurns.front();
        if (work->step()) {
            takeTurn();
            return;
        }
        m_inTurns.pop_front();
        work->tellRefusedPictures();
        // Told before the document leaves its busy state; what it starts
        // queues behind the work still waiting.
        work->finished();
        delete work;
        takeTurn();
        releaseBusyForTurns();
    });
}

void CSVGDocument::giveUpInTurns(bool tell)
{
    if (m_inTurns.empty() || m_inTurns.front()->running())
        return;
    qCDebug(lcDorvik) << "content being taken in in turns is given up:" << m_inTurns.size();
    std::deque<InTurns*> given;
    given.swap(m_inTurns);
    for (InTurns* work : given) {
        delete work;
        if (tell)
            releaseBusyForTurns();
    }
    if (!tell)
        m_turnsHeld = 0;
}
