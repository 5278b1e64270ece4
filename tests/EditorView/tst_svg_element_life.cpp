// The record of live elements the undo commands and the clipboard consult:
// serials by address, through many births and deaths in any order.

#include "TestSupport.h"

#include "Undo/SVGElementLife.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

class TestSvgElementLife : public QObject {
    Q_OBJECT

private slots:
    // Addresses stand for elements here: the record never reads through
    // them. Thousands of them make the record grow and, freed in a shuffled
    // order, move entries around; every survivor keeps its serial and every
    // freed address answers no serial.
    void serialsSurviveOtherDeaths()
    {
        const int before = svgElementLife::liveCount();
        std::vector<char> block(5000 * 16);
        std::vector<const CSVGElement*> elements;
        for (size_t i = 0; i < 5000; ++i)
            elements.push_back(reinterpret_cast<const CSVGElement*>(block.data() + 16 * i));
        std::vector<quint64> serials;
        for (const CSVGElement* e : elements) {
            svgElementLife::born(e);
            serials.push_back(svgElementLife::serial(e));
            QVERIFY(serials.back() != 0);
            if (serials.size() > 1)
                QVERIFY(serials.back() > serials[serials.size() - 2]);
        }
        QCOMPARE(svgElementLife::liveCount(), before + 5000);

        std::vector<size_t> order(elements.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::mt19937 shuffle(7);
        std::shuffle(order.begin(), order.end(), shuffle);
        std::vector<bool> dead(elements.size(), false);
        for (size_t k = 0; k < order.size() / 2; ++k) {
            svgElementLife::died(elements[order[k]]);
            dead[order[k]] = true;
        }
        QCOMPARE(svgElementLife::liveCount(), before + 2500);
        for (size_t i = 0; i < elements.size(); ++i) {
            QCOMPARE(svgElementLife::serial(elements[i]), dead[i] ? quint64(0) : serials[i]);
            QCOMPARE(svgElementLife::isAlive(elements[i], serials[i]), !dead[i]);
        }

        // An address used again is a new element: the old serial is dead.
        const CSVGElement* reused = elements[order[0]];
        svgElementLife::born(reused);
        QVERIFY(svgElementLife::serial(reused) > serials.back());
        QVERIFY(!svgElementLife::isAlive(reused, serials[order[0]]));
        svgElementLife::died(reused);
        // Dying twice changes nothing.
        svgElementLife::died(reused);

        for (size_t i = 0; i < elements.size(); ++i) {
            if (!dead[i])
                svgElementLife::died(elements[i]);
        }
        QCOMPARE(svgElementLife::liveCount(), before);
        for (const CSVGElement* e : elements)
            QCOMPARE(svgElementLife::serial(e), quint64(0));
        QCOMPARE(svgElementLife::serial(nullptr), quint64(0));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgElementLife)
#include "tst_svg_element_life.moc"
