/*
 * Checks the VTK files written for a step and for a run. For a step, the XML header lists three
 * arrays at offsets into raw appended data. For a run, a collection names each step's file with
 * its time step.
 */
#include "vtk_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// One value per array for each site of the lattice, 50 along each side.
constexpr std::size_t kSites = 125000;

// The appended data holds each array after its length, in the order the
// header lists them at the offsets it gives, every value's bits as they
// were: a NaN's payload, -0 and the smallest subnormal too.
TEST(VtkFiles, AStepsArraysAreAppendedBitForBitWhereTheHeaderSays) {
    std::vector<float> fields[3];
    for (int f = 0; f < 3; ++f) {
        fields[f].resize(kSites);
        // Each array holds i times its own factor, so reading at the wrong array's offset would
        // not match.
        for (std::size_t i = 0; i < kSites; ++i) fields[f][i] = static_cast<float>(i * (f + 1));
    }
    std::uint32_t payload = 0x7FC01234;
    std::memcpy(&fields[0][7], &payload, sizeof payload);
    fields[1][8] = -0.0f;
    fields[2][9] = 1e-45f;
    // The last value is changed too, so a copy that stops short would be caught.
    fields[2][kSites - 1] = -std::numeric_limits<float>::infinity();
    const std::string file = imageDataFile(fields[0], fields[1], fields[2]);

    const char* names[] = {"tracer", "density", "speed"};
    // The marker up to and including the underscore is 34 characters long, so data is the first
    // byte after it. Offsets count from there.
    const std::size_t data = file.find("<AppendedData encoding=\"raw\">\n   _") + 34;
    for (int f = 0; f < 3; ++f) {
        const std::string array =
            "Name=\"" + std::string(names[f]) + "\" format=\"appended\" offset=\"";
        const std::size_t at = file.find(array);
        ASSERT_NE(at, std::string::npos) << names[f];
        // stoul reads the offset's digits and stops at the closing quote.
        const std::size_t offset = std::stoul(file.substr(at + array.size()));
        std::uint64_t length = 0;
        // Each array is preceded by its length in bytes as a 64-bit little-endian number: 125,000
        // floats make 500,000 bytes.
        for (int b = 0; b < 8; ++b) {
            length |= std::uint64_t{static_cast<unsigned char>(file[data + offset + b])} << (8 * b);
        }
        ASSERT_EQ(length, kSites * sizeof(float)) << names[f];
        EXPECT_EQ(std::memcmp(file.data() + data + offset + 8, fields[f].data(), length), 0)
            << names[f] << " (this machine is little-endian)";
    }
    EXPECT_NE(file.find("WholeExtent=\"0 49 0 49 0 49\" Origin=\"0 0 0\" Spacing=\"1 1 1\""),
              std::string::npos);
    // The file must end with exactly these closing tags, 30 characters with their newlines.
    EXPECT_EQ(file.substr(file.size() - 30), "\n  </AppendedData>\n</VTKFile>\n");
}

TEST(VtkFiles, TheCollectionListsEveryStepInTime) {
    // Steps 52 to 54 must each be listed, in order, since each search starts at the last match.
    // Step 55 must not appear.
    const std::string file = collectionFile(52, 54);
    std::size_t at = 0;
    for (long step = 52; step <= 54; ++step) {
        at = file.find("<DataSet timestep=\"" + std::to_string(step) +
                           "\" part=\"0\" file=\"world-step-" + std::to_string(step) + ".vti\"/>",
                       at);
        ASSERT_NE(at, std::string::npos) << step;
    }
    EXPECT_EQ(file.find("timestep=\"55\""), std::string::npos);
}

}  // namespace
