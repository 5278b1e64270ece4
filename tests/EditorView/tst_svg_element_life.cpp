// The record of live elements the undo commands and the clipboard consult:
// serials by address, through many births and deaths in any order and on
// two threads at once.

#include "TestSupport.h"

#include "SVGBlockRoom.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGElementG.h"
#include "SVGElementPath.h"
#include "Undo/SVGElementLife.h"

#include <QThread>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <vector>

namespace {

CSVGElement* makeElement()
{
    return new CSVGElement(nullptr, L"g", SVGNode::G);
}

// Element i: of kind i % 3 (a plain element, a path, a group), its id
// made of i.
CSVGElement* makeNumbered(int i)
{
    CSVGElement* e = nullptr;
    switch (i % 3) {
    case 0: e = makeElement(); break;
    case 1: e = new CSVGElementPath(nullptr); break;
    default: e = new CSVGElementG(nullptr); break;
    }
    e->setAttribute(L"id", L"element-" + std::to_wstring(i), false);
    return e;
}

bool holdsNumber(CSVGElement* e, int i)
{
    const unsigned short kinds[] = {SVGNode::G, SVGNode::Path, SVGNode::G};
    return e->getNodeType() == kinds[i % 3] && (i % 3 == 0) == !e->IsShape()
           && e->getAttribute(L"id") == L"element-" + std::to_wstring(i);
}

// A design of `count` paths in groups of ten, their paint in style texts
// and attributes, as a load makes many elements, maps and segments of.
std::wstring groupedPaths(int count)
{
    std::wstring text = L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"500\" height=\"500\">";
    for (int i = 0; i < count; ++i) {
        const std::wstring n = std::to_wstring(i);
        if (i % 10 == 0)
            text += (i ? L"</g>" : L"") + (L"<g id=\"g" + n + L"\" transform=\"translate(1,2)\">");
        text += L"<path id=\"p" + n + L"\" fill=\"#102030\" style=\"stroke:#000;stroke-width:" + n + L"\" d=\"M" + n
                + L" 0 l10 0 l0 10 c-2 2 -8 2 -10 0 z\"/>";
    }
    return text + L"</g></svg>";
}

bool aligned(const void* p, size_t step)
{
    return reinterpret_cast<std::uintptr_t>(p) % step == 0;
}

}  // namespace

class TestSvgElementLife : public QObject {
    Q_OBJECT

private slots:
    // Thousands of listed elements make the list grow and, freed in a
    // shuffled order, move its entries around; every survivor keeps its
    // serial and no freed address is taken for alive. Elements never asked
    // for a serial are counted all the same.
    void serialsSurviveOtherDeaths()
    {
        const int before = svgElementLife::liveCount();
        std::vector<CSVGElement*> elements;
        std::vector<quint64> serials;
        for (int i = 0; i < 5000; ++i) {
            elements.push_back(makeElement());
            serials.push_back(svgElementLife::serial(elements.back()));
            QVERIFY(serials.back() != 0);
            if (serials.size() > 1)
                QVERIFY(serials.back() > serials[serials.size() - 2]);
        }
        std::unique_ptr<CSVGElement> unlisted(makeElement());
        QCOMPARE(svgElementLife::liveCount(), before + 5001);
        // Asking again answers the same serial.
        QCOMPARE(svgElementLife::serial(elements[17]), serials[17]);

        std::vector<size_t> order(elements.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::mt19937 shuffle(7);
        std::shuffle(order.begin(), order.end(), shuffle);
        std::vector<bool> dead(elements.size(), false);
        for (size_t k = 0; k < order.size() / 2; ++k) {
            delete elements[order[k]];
            dead[order[k]] = true;
        }
        unlisted.reset();
        QCOMPARE(svgElementLife::liveCount(), before + 2500);
        for (size_t i = 0; i < elements.size(); ++i) {
            QCOMPARE(svgElementLife::isAlive(elements[i], serials[i]), !dead[i]);
            if (!dead[i])
                QCOMPARE(svgElementLife::serial(elements[i]), serials[i]);
        }

        for (size_t i = 0; i < elements.size(); ++i) {
            if (!dead[i])
                delete elements[i];
        }
        QCOMPARE(svgElementLife::liveCount(), before);
        for (size_t i = 0; i < elements.size(); ++i)
            QVERIFY(!svgElementLife::isAlive(elements[i], serials[i]));
        QCOMPARE(svgElementLife::serial(nullptr), quint64(0));
        QVERIFY(!svgElementLife::isAlive(nullptr, serials[0]));
    }

    // An element made where a freed one lived is a new element: the old
    // serial is dead whether or not the new one was asked for its own.
    void reusedAddressIsANewElement()
    {
        alignas(CSVGElement) unsigned char room[sizeof(CSVGElement)];
        auto* first = new (room) CSVGElement(nullptr, L"g", SVGNode::G);
        const quint64 old = svgElementLife::serial(first);
        first->~CSVGElement();

        auto* second = new (room) CSVGElement(nullptr, L"path", SVGNode::Path);
        QCOMPARE(static_cast<void*>(second), static_cast<void*>(first));
        QVERIFY(!svgElementLife::isAlive(second, old));
        const quint64 renewed = svgElementLife::serial(second);
        QVERIFY(renewed > old);
        QVERIFY(svgElementLife::isAlive(second, renewed));
        QVERIFY(!svgElementLife::isAlive(second, old));
        second->~CSVGElement();
        QVERIFY(!svgElementLife::isAlive(second, renewed));
    }

    // Elements share blocks: made on two threads and freed on a third, in
    // any order, each keeps its own values at the alignment the allocator
    // gives, and no new element lands on one that lives.
    void elementsKeepTheirRoomAcrossThreads()
    {
        constexpr int kCount = 3000;  // many blocks' worth
        std::vector<CSVGElement*> elements(kCount, nullptr);
        std::unique_ptr<QThread> maker(QThread::create([&] {
            for (int i = 0; i < kCount; i += 2)
                elements[size_t(i)] = makeNumbered(i);
        }));
        maker->start();
        QVERIFY(maker->wait());
        for (int i = 1; i < kCount; i += 2)
            elements[size_t(i)] = makeNumbered(i);
        for (int i = 0; i < kCount; ++i) {
            QVERIFY2(holdsNumber(elements[size_t(i)], i), qPrintable(QString::number(i)));
            QVERIFY(aligned(elements[size_t(i)], alignof(std::max_align_t)));
        }

        std::unique_ptr<QThread> remover(QThread::create([&] {
            for (int i = 0; i < kCount; i += 3) {
                delete elements[size_t(i)];
                elements[size_t(i)] = nullptr;
            }
        }));
        remover->start();
        QVERIFY(remover->wait());
        std::vector<std::unique_ptr<CSVGElement>> more;
        for (int i = 0; i < kCount; ++i)
            more.emplace_back(makeNumbered(kCount + i));
        for (int i = 0; i < kCount; ++i) {
            if (elements[size_t(i)])
                QVERIFY2(holdsNumber(elements[size_t(i)], i), qPrintable(QString::number(i)));
            QVERIFY(holdsNumber(more[size_t(i)].get(), kCount + i));
        }
        for (CSVGElement* e : elements)
            delete e;
    }

    // The room of a block kind: objects of every size up to one larger
    // than a block lie at the step, apart from each other, each keeping
    // what was written into it while the others are taken and given back.
    void blockRoomKeepsObjectsApart()
    {
        const SVGBlockRoom::Shape shapes[] = {{256, 8}, {256, __STDCPP_DEFAULT_NEW_ALIGNMENT__}, {4096, 16}};
        for (const SVGBlockRoom::Shape& shape : shapes) {
            const QString name = QStringLiteral("%1/%2").arg(shape.blockSize).arg(shape.step);
            SVGBlockRoom::Filling filling;
            struct Taken {
                unsigned char* at;
                size_t size;
                unsigned char fill;
            };
            std::vector<Taken> taken;
            // Sizes from one byte to past a block, over and over.
            for (size_t i = 0; i < 600; ++i) {
                const size_t size = 1 + (i * 37) % (shape.blockSize + 64);
                auto* at = static_cast<unsigned char*>(SVGBlockRoom::take(filling, size, shape));
                QVERIFY2(aligned(at, shape.step), qPrintable(name));
                const auto fill = static_cast<unsigned char>(i);
                std::memset(at, fill, size);
                taken.push_back({at, size, fill});
                // Every fifth is given back at once: its room is not taken
                // again while the block is filled.
                if (i % 5 == 4) {
                    SVGBlockRoom::give(taken.back().at, taken.back().size, shape);
                    taken.pop_back();
                }
            }
            for (const Taken& t : taken)
                QVERIFY2(std::all_of(t.at, t.at + t.size, [&t](unsigned char c) { return c == t.fill; }),
                         qPrintable(name));
            std::unique_ptr<QThread> giver(QThread::create([&taken, &shape] {
                for (const Taken& t : taken)
                    SVGBlockRoom::give(t.at, t.size, shape);
            }));
            giver->start();
            QVERIFY(giver->wait());
            SVGBlockRoom::give(nullptr, 1, shape);
        }
    }

    // Freeing a loaded document gives back every block its load took: what
    // the room holds after is the blocks the threads are filling, the same
    // after a second load and free, with no object alive beyond those
    // before.
    void freeingADocumentGivesBackItsBlocks()
    {
        const std::wstring text = groupedPaths(600);
        const SVGBlockRoom::Held before = SVGBlockRoom::held();
        SVGBlockRoom::Held freed[2];
        for (SVGBlockRoom::Held& after : freed) {
            auto document = std::make_unique<CSVGDocument>();
            QVERIFY(document->LoadFromBuff(text, QString()));
            const SVGBlockRoom::Held loaded = SVGBlockRoom::held();
            QVERIFY(document->getElementById(L"p599"));
            // The load took many blocks (600 elements do not fit in the
            // filling ones).
            QVERIFY2(loaded.blocks > before.blocks + 10, qPrintable(QString::number(loaded.blocks)));
            QVERIFY(loaded.liveBytes > before.liveBytes);
            document.reset();
            QCoreApplication::processEvents();
            after = SVGBlockRoom::held();
            QCOMPARE(after.liveBytes, before.liveBytes);
        }
        // Segments, elements and map entries each fill one block per thread
        // that made them.
        QVERIFY2(freed[0].blocks <= before.blocks + 3 * size_t(QThread::idealThreadCount() + 1),
                 qPrintable(QString::number(freed[0].blocks)));
        QCOMPARE(freed[1].blocks, freed[0].blocks);
    }

    // Edits that make and drop copies of the same elements and write their
    // attributes over and over take room and give it back: after the first
    // rounds the blocks held stay as many, round after round.
    void repeatedEditsOfTheSameElementsHoldNoMoreBlocks()
    {
        CSVGDocument document;
        QVERIFY(document.LoadFromBuff(groupedPaths(300), QString()));
        std::vector<CSVGElement*> paths;
        for (int i = 0; i < 300; ++i)
            paths.push_back(document.getElementById(L"p" + std::to_wstring(i)));
        QVERIFY(std::all_of(paths.begin(), paths.end(), [](CSVGElement* e) { return e != nullptr; }));
        std::vector<size_t> blocks;
        for (int round = 0; round < 12; ++round) {
            std::vector<std::unique_ptr<CSVGElement>> copies;
            for (CSVGElement* path : paths)
                copies.emplace_back(path->cloneNode(true));
            const std::wstring n = std::to_wstring(round);
            const std::wstring names[] = {L"fill", L"stroke", L"opacity", L"stroke-dasharray", L"data-round" + n};
            for (CSVGElement* path : paths)
                for (const std::wstring& name : names)
                    path->setAttribute(name, L"#0" + n, false);
            for (auto& copy : copies)
                copy->setAttribute(L"transform", L"translate(" + n + L",0)", false);
            copies.clear();
            blocks.push_back(SVGBlockRoom::held().blocks);
        }
        // Each round adds one attribute of its own to every path: its map
        // grows a little, far less than a block a round.
        for (size_t round = 3; round < blocks.size(); ++round)
            QVERIFY2(blocks[round] <= blocks[2] + 4, qPrintable(QStringLiteral("round %1: %2 blocks, %3 after round 2")
                                                                    .arg(round)
                                                                    .arg(blocks[round])
                                                                    .arg(blocks[2])));
    }

    // A worker thread makes, lists and frees elements while this thread
    // does the same: no birth or death is lost and every serial is told
    // apart.
    void twoThreadsAtOnce()
    {
        const int before = svgElementLife::liveCount();
        const auto churn = [](std::vector<quint64>& taken) {
            std::vector<CSVGElement*> held;
            for (int i = 0; i < 20000; ++i) {
                held.push_back(makeElement());
                if (i % 3 == 0)
                    taken.push_back(svgElementLife::serial(held.back()));
                if (held.size() == 50) {
                    for (CSVGElement* e : held)
                        delete e;
                    held.clear();
                }
            }
            for (CSVGElement* e : held)
                delete e;
        };
        std::vector<quint64> workerSerials;
        std::vector<quint64> ownSerials;
        std::unique_ptr<QThread> worker(QThread::create([&] { churn(workerSerials); }));
        worker->start();
        churn(ownSerials);
        QVERIFY(worker->wait());

        QCOMPARE(svgElementLife::liveCount(), before);
        std::vector<quint64> all = workerSerials;
        all.insert(all.end(), ownSerials.begin(), ownSerials.end());
        std::sort(all.begin(), all.end());
        QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
        QVERIFY(std::find(all.begin(), all.end(), quint64(0)) == all.end());
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgElementLife)
#include "tst_svg_element_life.moc"
