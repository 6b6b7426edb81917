/*
 * Writes VTK XML by hand. imageDataFile names three Float32 point arrays with byte offsets into
 * one raw appended block, then writes that block in the same order. collectionFile lists the
 * steps' files through stepFileName, so its names match whatever files were written with it.
 */
#include "vtk_files.h"

#include <cstdint>
#include <cstring>

#include "lattice.h"

std::string stepFileName(long step) { return "world-step-" + std::to_string(step) + ".vti"; }

namespace {

// A value's bytes, least significant first, whatever the machine's order.
void appendLittleEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

void appendArray(std::string& out, const std::vector<float>& values) {
    // The 8-byte length matches the UInt64 header_type the file declares.
    appendLittleEndian(out, values.size() * sizeof(float), 8);
    for (float value : values) {
        std::uint32_t bits;
        // The raw bits go out as they are, so NaN payloads and -0 survive.
        std::memcpy(&bits, &value, sizeof bits);
        appendLittleEndian(out, bits, 4);
    }
}

}  // namespace

std::string imageDataFile(const std::vector<float>& tracer, const std::vector<float>& density,
                          const std::vector<float>& speed) {
    // For 50 points an axis, "0 49".
    const std::string extent = "0 " + std::to_string(kLatticeSize - 1);
    const std::string whole = extent + " " + extent + " " + extent;
    const struct {
        const char* name;
        const std::vector<float>& values;
    } arrays[] = {{"tracer", tracer}, {"density", density}, {"speed", speed}};
    std::string file =
        "<?xml version=\"1.0\"?>\n"
        "<VTKFile type=\"ImageData\" version=\"1.0\" byte_order=\"LittleEndian\" "
        "header_type=\"UInt64\">\n"
        "  <ImageData WholeExtent=\"" +
        whole +
        "\" Origin=\"0 0 0\" Spacing=\"1 1 1\">\n"
        "    <Piece Extent=\"" +
        whole +
        "\">\n"
        "      <PointData Scalars=\"tracer\">\n";
    // Offsets count from the byte after the "_": arrays of 10 floats would sit at 0, 48 and 96,
    // each taking 8 bytes of length and 4 bytes a value.
    std::size_t offset = 0;
    for (const auto& array : arrays) {
        file += "        <DataArray type=\"Float32\" Name=\"" + std::string(array.name) +
                "\" format=\"appended\" offset=\"" + std::to_string(offset) + "\"/>\n";
        offset += 8 + array.values.size() * sizeof(float);
    }
    file +=
        "      </PointData>\n"
        "    </Piece>\n"
        "  </ImageData>\n"
        "  <AppendedData encoding=\"raw\">\n"
        "   _";
    // Same array order as the offsets above, or a reader would take the wrong data.
    for (const auto& array : arrays) appendArray(file, array.values);
    file +=
        "\n"
        "  </AppendedData>\n"
        "</VTKFile>\n";
    return file;
}

std::string collectionFile(long first, long last) {
    std::string file =
        "<?xml version=\"1.0\"?>\n"
        "<VTKFile type=\"Collection\" version=\"0.1\">\n"
        "  <Collection>\n";
    // A first past last gives an empty collection.
    for (long step = first; step <= last; ++step) {
        file += "    <DataSet timestep=\"" + std::to_string(step) + "\" part=\"0\" file=\"" +
                stepFileName(step) + "\"/>\n";
    }
    file +=
        "  </Collection>\n"
        "</VTKFile>\n";
    return file;
}
