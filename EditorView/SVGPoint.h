#pragma once
// Integer point of the SVG model.

class CSVGPoint {
public:
    CSVGPoint() = default;
    CSVGPoint(int px, int py) : x(px), y(py) {}
    CSVGPoint(const CSVGPoint& other) = default;
    CSVGPoint& operator=(const CSVGPoint& other) = default;

    int x = 0;
    int y = 0;
};
