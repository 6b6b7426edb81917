#pragma once

// What a step leaves at a site: the tracer it has gathered, and the density
// and speed its collision found from the populations at the step's start.
struct SiteValues {
    float tracer = 0;
    float density = 0;
    float speed = 0;
};
