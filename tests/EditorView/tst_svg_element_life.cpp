// The record of live elements the undo commands and the clipboard consult:
// serials by address, through many births and deaths in any order and on
// two threads at once.

#include "TestSupport.h"

#include "SVGElement/SVGElement.h"
#include "Undo/SVGElementLife.h"

#include <QThread>

#include <algorithm>
#include <memory>
#include <new>
#include <random>
#include <vector>

namespace {

CSVGElement* makeElement()
{
    return new CSVGElement(nullptr, L"g", SVGNode::G);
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
