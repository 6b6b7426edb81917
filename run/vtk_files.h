#pragma once

// A run's steps as files that ParaView, VisIt and PyVista open: a step as
// VTK XML image data, and a ParaView collection that lists steps in time.

#include <string>
#include <vector>

// "world-step-N.vti".
std::string stepFileName(long step);

// A step as VTK XML image data: 50 x 50 x 50 points one apart from the
// origin, i the column (fastest), j the row and k the plane, as the lines
// number them; the point arrays tracer, density and speed, each a site a
// value in that order, as Float32 bit for bit, infinities and NaNs as they
// are; appended raw, each array after its length in bytes as a
// little-endian UInt64.
std::string imageDataFile(const std::vector<float>& tracer, const std::vector<float>& density,
                          const std::vector<float>& speed);

// A ParaView collection of the steps from first to last: a DataSet each,
// its timestep the step's number, its file stepFileName(step).
std::string collectionFile(long first, long last);
