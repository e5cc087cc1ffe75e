/*
 * Tests the JPEG header reader and the PDF builder on tiny JPEGs put together byte by byte, so no
 * picture files are needed. Segment, Jfif, Frame, Adobe and Jpeg build the input; Read and Build
 * pass it to the code under test. The image data is not a decodable picture: the tests depend on
 * markers, lengths and header fields. The PDF is checked as text, by searching for the exact
 * spelling the builder writes, so a change of spacing or number format there needs a change here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "JpegHeader.h"
#include "PdfFromJpeg.h"

namespace {

std::string Segment(uint8_t marker, const std::string& body)
{
    // A JPEG segment's length counts its own two bytes but not the marker, high byte first: the 5
    // bytes of "quant" give 00 07. A body may hold at most 65533 bytes.
    const size_t length = body.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           body;
}

std::string Jfif(int units, int x, int y)
{
    // The explicit lengths keep the zero bytes, at which a plain literal would end. The body is 14
    // bytes and the whole segment 18, which the cut positions in the refusal test rely on.
    return Segment(0xE0, std::string("JFIF\0\x01\x02", 7) + static_cast<char>(units) + static_cast<char>(x >> 8) +
                             static_cast<char>(x & 0xFF) + static_cast<char>(y >> 8) + static_cast<char>(y & 0xFF) +
                             std::string("\0\0", 2));
}

std::string Frame(uint8_t marker, int width, int height, int components, int precision = 8)
{
    // JPEG puts the height before the width. Each component takes three bytes, so the length
    // agrees with the component count: three components give a body of 6 + 9 = 15 bytes.
    return Segment(marker, std::string{static_cast<char>(precision), static_cast<char>(height >> 8),
                                       static_cast<char>(height & 0xFF),
                                       static_cast<char>(width >> 8), static_cast<char>(width & 0xFF),
                                       static_cast<char>(components)} +
                               std::string(3u * components, '\x11'));
}

// The markers of a JPEG around a scan of a few bytes of image data.
std::string Jpeg(const std::string& beforeFrame, const std::string& frame, const std::string& data = "\x12\x34")
{
    // Start marker, segments, frame, scan header, image data, end marker. An empty frame gives a
    // scan with no frame before it.
    return "\xFF\xD8" + beforeFrame + frame + Segment(0xDA, std::string(8, '\0')) + data + "\xFF\xD9";
}

// The marker Adobe's programs write, and PIL and ImageMagick after them.
std::string Adobe()
{
    // The length of 12 is given because the body has zero bytes inside.
    return Segment(0xEE, std::string("Adobe\0\x64\0\0\0\0\x02", 12));
}

bool Read(const std::string& bytes, JpegHeader& header)
{
    return ReadJpegHeader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), header);
}

// Gives the PDF as a string, so find and substr work on it even with binary image data inside. A
// refusal becomes the empty string, which the tests check with empty().
std::string Build(const std::string& jpeg)
{
    std::vector<uint8_t> pdf;
    if (!BuildPdfFromJpeg(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size(), pdf))
        return {};
    return std::string(pdf.begin(), pdf.end());
}

} // namespace

// Density is expected in dots per inch whatever the unit: 100 dots per centimetre are 100 * 2.54 =
// 254. Without a usable density, be it a mere aspect ratio, a zero or no JFIF segment, it is 96.
TEST(JpegHeader, ReadsSizeComponentsAndDensity)
{
    struct Case {
        const char* name;
        std::string bytes;
        int width, height, components;
        double dpiX, dpiY;
    };
    const std::string comment = Segment(0xFE, "made by hand");
    const Case cases[] = {
        {"dots per inch", Jpeg(Jfif(1, 300, 150), Frame(0xC0, 640, 480, 3)), 640, 480, 3, 300, 150},
        {"dots per centimetre", Jpeg(Jfif(2, 100, 100), Frame(0xC0, 10, 20, 1)), 10, 20, 1, 254, 254},
        {"aspect ratio only", Jpeg(Jfif(0, 1, 1), Frame(0xC0, 7, 9, 3)), 7, 9, 3, 96, 96},
        {"zero density", Jpeg(Jfif(1, 0, 0), Frame(0xC0, 7, 9, 3)), 7, 9, 3, 96, 96},
        {"no JFIF, progressive", Jpeg(comment, Frame(0xC2, 1200, 1, 4)), 1200, 1, 4, 96, 96},
        {"fill bytes before a marker", Jpeg("\xFF" + Jfif(1, 72, 72), Frame(0xC1, 3, 4, 3)), 3, 4, 3, 72, 72},
        {"tables before the frame", Jpeg(Segment(0xC4, "huff") + Segment(0xDB, "quant"), Frame(0xC0, 5, 6, 3)), 5,
         6, 3, 96, 96},
    };
    for (const Case& c : cases) {
        JpegHeader header;
        ASSERT_TRUE(Read(c.bytes, header)) << c.name;
        EXPECT_EQ(c.width, header.width) << c.name;
        EXPECT_EQ(c.height, header.height) << c.name;
        EXPECT_EQ(c.components, header.components) << c.name;
        // Compared within a few rounding steps, since the conversion from centimetres need not be
        // exact in binary.
        EXPECT_DOUBLE_EQ(c.dpiX, header.dpiX) << c.name;
        EXPECT_DOUBLE_EQ(c.dpiY, header.dpiY) << c.name;
    }
}

TEST(JpegHeader, RefusesWhatIsNoPlaceableJpeg)
{
    // The start marker takes bytes 0 and 1, the JFIF segment 2 to 19, and the frame's body starts
    // at 24. Keeping 26 bytes therefore stops halfway through the height, and keeping 10 stops
    // after the four letters of JFIF.
    const std::string good = Jpeg(Jfif(1, 300, 300), Frame(0xC0, 640, 480, 3));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"a PNG", "\x89PNG\r\n\x1A\n0000"},
        {"cut inside the frame", good.substr(0, 26)},
        {"cut inside the density", good.substr(0, 10)},
        {"segment longer than the file", "\xFF\xD8\xFF\xE0\xFF\xFF" + std::string(10, 'x')},
        {"segment length below two", "\xFF\xD8\xFF\xE0\x00\x01" + good.substr(2)},
        {"scan before any frame", Jpeg(Jfif(1, 1, 1), "")},
        {"zero width", Jpeg("", Frame(0xC0, 0, 5, 3))},
        {"two components", Jpeg("", Frame(0xC0, 5, 5, 2))},
        {"garbage between segments", "\xFF\xD8" + Jfif(1, 1, 1) + "x" + Frame(0xC0, 1, 1, 3)},
    };
    for (const auto& c : cases) {
        JpegHeader header;
        EXPECT_FALSE(Read(c.bytes, header)) << c.name;
    }
    // The builder must refuse as well when a bare start marker brings no frame.
    std::vector<uint8_t> pdf;
    EXPECT_FALSE(BuildPdfFromJpeg(reinterpret_cast<const uint8_t*>("\xFF\xD8"), 2, pdf));
}

// A file that stops after its frame is still read, since size and precision are known by then;
// complete tells whether the end marker was reached.
TEST(JpegHeader, ReadsThePrecisionTheAdobeMarkerAndTheEnd)
{
    const std::string frame = Frame(0xC0, 8, 8, 3);
    // Ends in 12 34 FF D9: two bytes less removes the end marker, one byte less leaves a lone FF.
    const std::string whole = Jpeg("", frame);
    // Image data with a stuffed zero, a restart marker and fill bytes, then
    // a second scan as in a progressive picture.
    const std::string scans = "\x01\xFF\x00\x02\xFF\xD0\x03\xFF\xFF\xFF\xC4\x00\x03\x00" +
                              Segment(0xDA, std::string(8, '\0')) + "\x04";
    const struct {
        const char* name;
        std::string bytes;
        int precision;
        bool adobe;
        bool complete;
    } cases[] = {
        {"baseline", whole, 8, false, true},
        {"Adobe marker", Jpeg(Adobe(), Frame(0xC0, 8, 8, 4)), 8, true, true},
        {"twelve bits", Jpeg("", Frame(0xC1, 8, 8, 3, 12)), 12, false, true},
        {"scans with stuffing, restarts and fill bytes", Jpeg("", frame, scans), 8, false, true},
        {"cut in the image data", whole.substr(0, whole.size() - 2), 8, false, false},
        {"cut in the marker that ends it", whole.substr(0, whole.size() - 1), 8, false, false},
        {"cut before the scan", "\xFF\xD8" + frame, 8, false, false},
    };
    for (const auto& c : cases) {
        JpegHeader header;
        ASSERT_TRUE(Read(c.bytes, header)) << c.name;
        EXPECT_EQ(c.precision, header.precision) << c.name;
        EXPECT_EQ(c.adobe, header.adobe) << c.name;
        EXPECT_EQ(c.complete, header.complete) << c.name;
    }
}

TEST(PdfFromJpeg, HoldsTheJpegUnchangedAndAValidCrossReferenceTable)
{
    // The densities differ across and down, so mixing up the two axes would change the page size.
    const std::string jpeg = Jpeg(Jfif(1, 144, 72), Frame(0xC0, 288, 144, 3));
    const std::string pdf = Build(jpeg);
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(0u, pdf.find("%PDF-1.4\n"));

    // The image stream is the JPEG, byte for byte, with its length given.
    const size_t image = pdf.find("/Subtype /Image");
    ASSERT_NE(std::string::npos, image);
    // The space after the number is part of the search: this JPEG is 55 bytes long, and without it
    // a length of 555 would match too.
    EXPECT_NE(std::string::npos, pdf.find("/Filter /DCTDecode /Length " + std::to_string(jpeg.size()) + " ", image));
    EXPECT_NE(std::string::npos, pdf.find("/Width 288 /Height 144 /ColorSpace /DeviceRGB", image));
    // "stream\n" is 7 characters, so this is the first byte of the image data.
    const size_t stream = pdf.find("stream\n", image) + 7;
    EXPECT_EQ(jpeg, pdf.substr(stream, jpeg.size()));
    EXPECT_EQ("\nendstream", pdf.substr(stream + jpeg.size(), 10));

    // 288 px at 144 dpi is 2 in, 144 px at 72 dpi is 2 in: 144 x 144 points.
    EXPECT_NE(std::string::npos, pdf.find("/MediaBox [0 0 144.00 144.00]"));
    EXPECT_NE(std::string::npos, pdf.find("q 144.00 0 0 144.00 0 0 cm /Im0 Do Q"));

    // startxref names the table; every entry names the start of its object.
    const size_t startxref = pdf.rfind("startxref\n");
    ASSERT_NE(std::string::npos, startxref);
    // "startxref\n" is 10 characters; the decimal offset follows, and reading stops at the line's
    // end.
    const size_t table = std::strtoull(pdf.c_str() + startxref + 10, nullptr, 10);
    // The 29 bytes are "xref\n" (5), "0 6\n" (4) and the 20-byte entry of object 0, which heads
    // the free list. Size 6 is that entry plus five objects.
    ASSERT_EQ("xref\n0 6\n0000000000 65535 f \n", pdf.substr(table, 29));
    for (int number = 1; number <= 5; ++number) {
        // Entries have a fixed 20 bytes, so object 1's starts at table + 29 and object 5's at
        // table + 109. The first ten are the offset, the other ten the generation, the n of an
        // object in use and the line end.
        const std::string entry = pdf.substr(table + 29 + 20 * (number - 1), 20);
        ASSERT_EQ(" 00000 n \n", entry.substr(10)) << number;
        // Base 10 is named because the offset is padded with zeros, which automatic detection
        // would take for octal.
        const size_t offset = std::strtoull(entry.c_str(), nullptr, 10);
        // " 0 obj\n" is 7 characters after the number. Comparing the number too catches offsets
        // that point at another object.
        EXPECT_EQ(std::to_string(number) + " 0 obj\n", pdf.substr(offset, std::to_string(number).size() + 7))
            << number;
    }
    EXPECT_NE(std::string::npos, pdf.find("trailer\n<< /Size 6 /Root 1 0 R >>", table));
    EXPECT_EQ("%%EOF\n", pdf.substr(pdf.size() - 6));
}

// One, three and four components are the counts a PDF can be built from here; two are refused by
// the header test. The sides differ, 96 x 48, so a swapped width and height would show.
TEST(PdfFromJpeg, NamesTheColourSpaceOfTheComponents)
{
    const struct {
        int components;
        const char* space;
    } cases[] = {{1, "/DeviceGray"}, {3, "/DeviceRGB"}, {4, "/DeviceCMYK"}};
    for (const auto& c : cases) {
        const std::string pdf = Build(Jpeg("", Frame(0xC0, 96, 48, c.components)));
        EXPECT_NE(std::string::npos, pdf.find(std::string("/ColorSpace ") + c.space)) << c.components;
        // No density: 96 dpi, so 96 px are 72 points.
        EXPECT_NE(std::string::npos, pdf.find("/MediaBox [0 0 72.00 36.00]")) << c.components;
    }
}

TEST(PdfFromJpeg, InvertsTheSamplesOfAdobeCmykOnly)
{
    // One pair for each of the four inks; 1 0 instead of 0 1 turns a sample around, so full
    // becomes none. It takes both the Adobe marker and four components: the other two cases each
    // lack one of them.
    const std::string decode = "/Decode [1 0 1 0 1 0 1 0]";
    const struct {
        const char* name;
        std::string jpeg;
        bool inverted;
    } cases[] = {
        {"Adobe CMYK", Jpeg(Adobe(), Frame(0xC0, 8, 8, 4)), true},
        {"CMYK without the marker", Jpeg("", Frame(0xC0, 8, 8, 4)), false},
        {"Adobe RGB", Jpeg(Adobe(), Frame(0xC0, 8, 8, 3)), false},
    };
    for (const auto& c : cases) {
        const std::string pdf = Build(c.jpeg);
        ASSERT_FALSE(pdf.empty()) << c.name;
        EXPECT_EQ(c.inverted, pdf.find(decode) != std::string::npos) << c.name;
    }
}

// The picture's own density counts if both sides then lie within 3 to 14400 points, else 96 dpi,
// scaled to fit. 1000 x 1 at 1 dpi would be 72000 points wide; at 96 it is 750 x 0.75, and four
// times that is 3000 x 3. 30000 x 20000 at 96 dpi is 22500 x 15000, times 0.64 is 14400 x 9600.
// For 65535 x 1 no single factor works, so each side is held to its own limit.
TEST(PdfFromJpeg, KeepsEveryPageWithinThreeTo14400Points)
{
    const struct {
        int width;
        int height;
        int dpi;
        const char* mediaBox;
    } cases[] = {
        {300, 300, 300, "72.00 72.00"},        // its own density
        {2, 2, 1, "144.00 144.00"},            // a low density that still fits
        {1, 1, 65535, "3.00 3.00"},            // 96 dpi gives 0.75: scaled up
        {100, 2, 72, "150.00 3.00"},           // one side too small at its density
        {1000, 1, 1, "3000.00 3.00"},          // too large at its density, too thin at 96
        {30000, 20000, 1, "14400.00 9600.00"},  // too large even at 96 dpi: scaled down
        {65535, 1, 72, "14400.00 3.00"},       // no proportion fits both limits
    };
    for (const auto& c : cases) {
        // Names the case in any failure of this pass, as the assertions below do not.
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.dpi));
        const std::string pdf = Build(Jpeg(Jfif(1, c.dpi, c.dpi), Frame(0xC0, c.width, c.height, 3)));
        ASSERT_FALSE(pdf.empty());
        EXPECT_NE(std::string::npos, pdf.find("/MediaBox [0 0 " + std::string(c.mediaBox) + "]"));
        const std::string sides(c.mediaBox);
        // A PDF image is drawn in a unit square, so the matrix must scale it to the page's sides:
        // "150.00 3.00" becomes "150.00 0 0 3.00". Otherwise the page could have the right size
        // and the picture not fill it.
        const std::string matrix = sides.substr(0, sides.find(' ')) + " 0 0 " + sides.substr(sides.find(' ') + 1);
        EXPECT_NE(std::string::npos, pdf.find("q " + matrix + " 0 0 cm /Im0 Do Q"));
    }
}

// The header reader accepts such pictures and reports them through complete and precision; turning
// them down is the builder's part.
TEST(PdfFromJpeg, RefusesACutOrTwelveBitPicture)
{
    const std::string whole = Jpeg(Jfif(1, 72, 72), Frame(0xC0, 16, 16, 3));
    // The whole picture must build first, so that the refusal of the cut one can be put down to
    // the missing end marker.
    ASSERT_FALSE(Build(whole).empty());
    EXPECT_TRUE(Build(whole.substr(0, whole.size() - 2)).empty());
    EXPECT_TRUE(Build(Jpeg("", Frame(0xC1, 16, 16, 3, 12))).empty());
}
