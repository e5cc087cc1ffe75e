/*
 * Builds a one-page PDF in memory around the unchanged bytes of a JPEG. BuildPdfFromJpeg reads the
 * picture's header, turns its pixels and density into a page size in points, and then drives
 * PdfBuilder through five objects: catalog, page tree, page, image and page contents. The builder
 * appends to the caller's vector and notes where each object starts, so that Finish can write the
 * cross-reference table last. The object numbers are fixed, and the references inside the texts
 * rely on them.
 */
#include "PdfFromJpeg.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "JpegHeader.h"

namespace {

constexpr double PointsPerInch = 72.0;
// The page sides PDF readers accept.
constexpr double MinPagePoints = 3.0;
constexpr double MaxPagePoints = 14400.0;
// What the page's image stream holds: 8-bit samples, as DCTDecode gives them.
constexpr int32_t BitsPerComponent = 8;
constexpr int ObjectCount = 5;

class PdfBuilder
{
public:
    explicit PdfBuilder(std::vector<uint8_t>& out) : out_(out) { out_.clear(); }

    void Text(const std::string& text) { out_.insert(out_.end(), text.begin(), text.end()); }
    void Bytes(const uint8_t* data, size_t size) { out_.insert(out_.end(), data, data + size); }
    // Starts object number (1 based), noting where it begins for the table.
    void BeginObject(int number)
    {
        // The table holds byte positions from the start of the output, so the offset is taken
        // before the object's first character. Numbers run from 1 to ObjectCount; a larger one
        // would write past the array, and one left out would be listed at offset 0.
        offsets_[number - 1] = out_.size();
        Text(std::to_string(number) + " 0 obj\n");
    }
    void EndObject() { Text("endobj\n"); }
    void Finish()
    {
        // Taken before the table is written, because startxref must give the position of the word
        // xref itself.
        const uint64_t table = out_.size();
        char line[32];
        Text("xref\n0 " + std::to_string(ObjectCount + 1) + "\n0000000000 65535 f \n");
        for (const uint64_t offset : offsets_) {
            // A table entry must be exactly 20 bytes, since readers find one by multiplication: 10
            // digits, a space, 5 digits, a space, n, a space and the newline.
            std::snprintf(line, sizeof(line), "%010" PRIu64 " 00000 n \n", offset);
            Text(line);
        }
        Text("trailer\n<< /Size " + std::to_string(ObjectCount + 1) + " /Root 1 0 R >>\nstartxref\n" +
             std::to_string(table) + "\n%%EOF\n");
    }

private:
    std::vector<uint8_t>& out_;
    uint64_t offsets_[ObjectCount] = {};
};

struct PageSize
{
    double width;
    double height;

    bool Fits() const
    {
        return width >= MinPagePoints && width <= MaxPagePoints && height >= MinPagePoints &&
               height <= MaxPagePoints;
    }
};

PageSize AtDensity(const JpegHeader& header, double dpiX, double dpiY)
{
    // A picture 1920 pixels wide at 96 dpi gives 1920 * 72 / 96 = 1440 points.
    return PageSize{header.width * PointsPerInch / dpiX, header.height * PointsPerInch / dpiY};
}

// The picture's size at its density; at the default density when its own
// would leave the sides PDF readers take; scaled into them, keeping its
// proportions where it can, when even that leaves them.
PageSize PageSizeOf(const JpegHeader& header)
{
    PageSize page = AtDensity(header, header.dpiX, header.dpiY);
    if (page.Fits())
        return page;
    page = AtDensity(header, DefaultJpegDpi, DefaultJpegDpi);
    const double larger = std::max(page.width, page.height);
    const double smaller = std::min(page.width, page.height);
    // A picture of 30000 by 100 pixels is 22500 by 75 points at 96 dpi; the scale 0.64 makes it
    // 14400 by 48. One of 20000 by 2 pixels becomes 14400 by 1.44, and the clamp below then widens
    // the short side to 3, giving up the proportions.
    const double scale = larger > MaxPagePoints   ? MaxPagePoints / larger
                         : smaller < MinPagePoints ? std::min(MinPagePoints / smaller, MaxPagePoints / larger)
                                                   : 1.0;
    return PageSize{std::clamp(page.width * scale, MinPagePoints, MaxPagePoints),
                    std::clamp(page.height * scale, MinPagePoints, MaxPagePoints)};
}

std::string Points(double points)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f", points);
    return text;
}

const char* ColourSpace(int32_t components)
{
    return components == 1 ? "/DeviceGray" : components == 4 ? "/DeviceCMYK" : "/DeviceRGB";
}

} // namespace

bool BuildPdfFromJpeg(const uint8_t* jpeg, size_t size, std::vector<uint8_t>& pdf)
{
    JpegHeader header;
    // Refused before the builder exists, so pdf keeps its old contents when this returns false.
    if (!ReadJpegHeader(jpeg, size, header) || header.precision != BitsPerComponent || !header.complete)
        return false;
    const PageSize page = PageSizeOf(header);
    const std::string width = Points(page.width);
    const std::string height = Points(page.height);
    // An Adobe CMYK picture holds its samples inverted.
    const char* decode = header.components == 4 && header.adobe ? " /Decode [1 0 1 0 1 0 1 0]" : "";
    // An image is drawn into the unit square, so the matrix stretches that square to the page's
    // width and height.
    const std::string contents = "q " + width + " 0 0 " + height + " 0 0 cm /Im0 Do Q\n";

    // This empties pdf, so jpeg must not point into it.
    PdfBuilder pdfOut(pdf);
    // The second line's high bytes mark the file as binary for tools that guess.
    pdfOut.Text("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    pdfOut.BeginObject(1);
    pdfOut.Text("<< /Type /Catalog /Pages 2 0 R >>\n");
    pdfOut.EndObject();
    pdfOut.BeginObject(2);
    pdfOut.Text("<< /Type /Pages /Kids [3 0 R] /Count 1 >>\n");
    pdfOut.EndObject();
    pdfOut.BeginObject(3);
    pdfOut.Text("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + width + " " + height +
                "] /Resources << /XObject << /Im0 4 0 R >> /ProcSet [/PDF /ImageC /ImageB] >> /Contents 5 0 R >>\n");
    pdfOut.EndObject();
    pdfOut.BeginObject(4);
    pdfOut.Text("<< /Type /XObject /Subtype /Image /Width " + std::to_string(header.width) + " /Height " +
                std::to_string(header.height) + " /ColorSpace " + ColourSpace(header.components) + decode +
                " /BitsPerComponent " + std::to_string(BitsPerComponent) + " /Filter /DCTDecode /Length " +
                std::to_string(size) + " >>\nstream\n");
    // Length counts the JPEG bytes alone; the newline before endstream is not part of the stream.
    pdfOut.Bytes(jpeg, size);
    pdfOut.Text("\nendstream\n");
    pdfOut.EndObject();
    pdfOut.BeginObject(5);
    pdfOut.Text("<< /Length " + std::to_string(contents.size()) + " >>\nstream\n" + contents + "endstream\n");
    pdfOut.EndObject();
    pdfOut.Finish();
    return true;
}
