#pragma once
// Octree colour quantiser of the retouch routines: reduces an 8-bit
// three-channel picture in place to at most a given number of colours.
// Unrelated to the picture vectoriser's own OCTTree in the global namespace.

#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

namespace RIVadirer {

// One octree node. The sums and the count are 64-bit so that any picture
// OpenCV can hold fits.
struct node {
    bool isLeaf = false;
    bool isReducible = true;
    std::uint64_t pixelCount = 0;
    std::uint32_t level = 0;
    std::uint64_t redSum = 0;
    std::uint64_t greenSum = 0;
    std::uint64_t blueSum = 0;
    std::int32_t nodeIndex = -1;
    std::uint32_t childCount = 0;
    node* children[8] = {};
};

class OCTTree {
public:
    ~OCTTree() {}

    // Every pixel becomes the mean colour of its leaf; at most maxColors
    // colours remain (maxColors below 1 counts as 1). A picture without
    // pixels is left alone; refuses a picture that is not 8-bit
    // three-channel.
    static void ColorQuantify(cv::Mat& image, int maxColors);
    // Files one colour into the tree, reducing it when a new full-colour
    // leaf opens while maxColors leaves exist.
    static void addColor(node*& root, int maxColors, unsigned red, unsigned green, unsigned blue, bool isNew,
                         std::vector<node*>& nodeList, std::vector<int>* levelNodes, int& leafCount);
    // Index of the leaf holding the colour; −1 for a colour the tree never
    // saw.
    static int QueryColor(node*& root, unsigned red, unsigned green, unsigned blue);
    static void deleteTree(node* root);
    // Collapses the deepest reducible node with the fewest (at least two)
    // children into a leaf.
    static void ReduceColor(const std::vector<node*>& nodeList, std::vector<int>* levelNodes, int& leafCount);
    static void RecursiveReduce(int index, const std::vector<node*>& nodeList);
};

}  // namespace RIVadirer
