#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "lattice.h"
#include "site_values.h"
#include "tracer_counts.h"

// The values a step keeps of every site.
enum class SiteField { kTracer, kDensity, kSpeed };
constexpr int kSiteFields = 3;

// Every step of a run reached so far, kept so that any of them can be shown
// again exactly as it was drawn or asked about: every site's tracer, density
// and speed, with the step's counts. Most sites' values are 0 at any step,
// the source reaching only 49,290 of the 125,000: a step keeps which sites
// have a value other than +0 and those values only, field by field. A run's
// values stop changing once every site the source reached is NaN, about
// step 86: a field whose values are bit for bit the step before's shares
// that step's copy, and a long run costs little more than its first hundred
// steps.
class RunHistory {
public:
    // Starts with step 0, the lattice as it is now.
    explicit RunHistory(const Volume& volume);

    // Keeps the step the lattice has just taken, the one after furthest().
    void record(const Volume& volume);

    // The furthest step reached.
    long furthest() const { return static_cast<long>(steps.size()) - 1; }
    // For a step from 0 to furthest(): a field of every site, bit for bit,
    // plane by plane, row by row, column by column.
    std::vector<float> values(long step, SiteField field) const;
    // One site's values at a step; the site numbered in the order above.
    SiteValues valuesAt(long step, std::size_t site) const;
    const TracerCounts& counts(long step) const { return steps[step].counts; }

    // The memory it holds, in bytes.
    std::size_t bytes() const;

private:
    // A field of a step: a bit a site, set where the value's bits are not
    // all 0, and the values of those sites in order; and, for every block
    // of kept's words, how many values come before it, so that one site's
    // is found without counting from the start.
    struct Field {
        std::vector<std::uint32_t> kept;
        std::vector<float> values;
        std::vector<std::uint32_t> before;
        bool operator==(const Field& other) const;
        float at(std::size_t site) const;
    };
    struct Step {
        std::array<std::shared_ptr<const Field>, kSiteFields> fields;
        TracerCounts counts;
    };
    std::vector<Step> steps;
};
