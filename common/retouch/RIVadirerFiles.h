#pragma once
// Picture files and their bytes to OpenCV matrices and back, read by the
// picture loader's rules (the format told by the content, the size within
// the cap before any reader runs) and written by Qt's image writers and the
// program's PNG writer. The matrices
// are laid out as OpenCV's own codecs lay them out: 8-bit (16-bit where the
// file has it) blue, green, red, with alpha as a fourth channel where the
// picture has one, grey pictures in one channel.

#include <opencv2/core.hpp>

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace RIVadirer {

class Files {
public:
    // What a picture is read as (the values of OpenCV's read flags).
    enum Read { Unchanged = -1, Grey = 0, Colour = 1 };

    // The picture of a file or of file bytes; empty when it cannot be read
    // or the loader refuses it (a drawing, past the size cap).
    // Unchanged keeps the picture's channels and depth; Grey gives one 8-bit
    // channel, Colour three, both turned as the picture's orientation tag
    // says.
    static cv::Mat read(const QString& path, int flags = Unchanged);
    static cv::Mat decode(const QByteArray& bytes, int flags = Unchanged);
    // The picture in the file format of the extension (".png", ".jpg",
    // ".bmp", ...); false, with nothing written, for a format or a matrix
    // kind that cannot be written.
    static bool encode(const std::string& extension, const cv::Mat& picture, std::vector<uchar>& bytes);
};

}  // namespace RIVadirer
