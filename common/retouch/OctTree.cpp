// Octree colour quantiser.
#include "RIVadirerOctTree.h"
#include "RetouchRefusal.h"

namespace RIVadirer {

namespace {

int slotOf(unsigned level, unsigned red, unsigned green, unsigned blue)
{
    const unsigned mask = 128u >> level;
    return ((red & mask) ? 4 : 0) + ((green & mask) ? 2 : 0) + ((blue & mask) ? 1 : 0);
}

}  // namespace

void OCTTree::ColorQuantify(cv::Mat& image, int maxColors)
{
    if (image.rows <= 0 || image.cols <= 0)
        return;
    if (image.type() != CV_8UC3)
        detail::refuse("OCTTree::ColorQuantify", "the picture is not 8-bit three-channel");

    std::vector<node*> nodeList;
    std::vector<int> levelNodes[8];
    int leafCount = 0;
    node* root = new node;
    root->nodeIndex = 0;
    nodeList.push_back(root);
    levelNodes[0].push_back(0);

    for (int y = 0; y < image.rows; ++y) {
        const uchar* row = image.ptr<uchar>(y);
        for (int x = 0; x < image.cols; ++x) {
            const uchar* p = row + 3 * x;
            addColor(root, maxColors, p[2], p[1], p[0], false, nodeList, levelNodes, leafCount);
        }
    }
    for (int y = 0; y < image.rows; ++y) {
        uchar* row = image.ptr<uchar>(y);
        for (int x = 0; x < image.cols; ++x) {
            uchar* p = row + 3 * x;
            const node* n = root;
            while (!n->isLeaf)
                n = n->children[slotOf(n->level, p[2], p[1], p[0])];
            const node* leaf = nodeList[size_t(n->nodeIndex)];
            p[2] = uchar(leaf->redSum / leaf->pixelCount);
            p[1] = uchar(leaf->greenSum / leaf->pixelCount);
            p[0] = uchar(leaf->blueSum / leaf->pixelCount);
        }
    }
    deleteTree(root);
}

void OCTTree::addColor(node*& root, int maxColors, unsigned red, unsigned green, unsigned blue, bool isNew,
                       std::vector<node*>& nodeList, std::vector<int>* levelNodes, int& leafCount)
{
    node* current = root;
    bool fresh = isNew;
    for (;;) {
        if (fresh && current->level <= 7)
            levelNodes[current->level].push_back(current->nodeIndex);
        current->redSum += red;
        current->greenSum += green;
        current->blueSum += blue;
        ++current->pixelCount;
        if (current->isLeaf)
            return;
        if (current->level == 8)
            break;
        const int slot = slotOf(current->level, red, green, blue);
        if (current->children[slot]) {
            current = current->children[slot];
            fresh = false;
            continue;
        }
        node* child = new node;
        child->level = current->level + 1;
        current->children[slot] = child;
        nodeList.push_back(child);
        child->nodeIndex = int(nodeList.size()) - 1;
        ++current->childCount;
        current = child;
        fresh = true;
    }
    current->isLeaf = true;
    current->isReducible = false;
    if (!fresh)
        return;
    if (leafCount++ < maxColors)
        return;
    ReduceColor(nodeList, levelNodes, leafCount);
}

int OCTTree::QueryColor(node*& root, unsigned red, unsigned green, unsigned blue)
{
    const node* n = root;
    while (n && !n->isLeaf)
        n = n->children[slotOf(n->level, red, green, blue)];
    return n ? n->nodeIndex : -1;
}

void OCTTree::deleteTree(node* root)
{
    if (!root)
        return;
    for (node* child : root->children)
        deleteTree(child);
    delete root;
}

void OCTTree::ReduceColor(const std::vector<node*>& nodeList, std::vector<int>* levelNodes, int& leafCount)
{
    int chosen = -1;
    for (int level = 7; level >= 0 && chosen == -1; --level) {
        unsigned best = 0x7F7F7F;
        for (const int index : levelNodes[level]) {
            const node* n = nodeList[size_t(index)];
            if (n->isReducible && n->childCount >= 2 && n->childCount < best) {
                best = n->childCount;
                chosen = index;
            }
        }
    }
    if (chosen == -1)
        return;
    RecursiveReduce(chosen, nodeList);
    node* n = nodeList[size_t(chosen)];
    n->isLeaf = true;
    leafCount = leafCount - int(n->childCount) + 1;
}

void OCTTree::RecursiveReduce(int index, const std::vector<node*>& nodeList)
{
    if (index == -1 || !nodeList[size_t(index)]->isReducible)
        return;
    node* n = nodeList[size_t(index)];
    n->isReducible = false;
    for (const node* child : n->children)
        if (child)
            RecursiveReduce(child->nodeIndex, nodeList);
}

}  // namespace RIVadirer
