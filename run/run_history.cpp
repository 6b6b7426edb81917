/*
 * Keeps every recorded step compactly. Each field holds a bit for each site whose value is not +0,
 * the values of those sites in order, and a running count per block of words. record takes the
 * three fields and the tracer counts in one walk of the volume, then shares the step before's
 * Field wherever the new one is bit for bit equal. values expands a field back to a float a site;
 * valuesAt finds one site through Field::at.
 */
#include "run_history.h"

#include <bitset>
#include <cstring>

namespace {

constexpr std::size_t kSites = static_cast<std::size_t>(kLatticeSize) * kSitesPerPlane;
constexpr std::size_t kBitsPerWord = 32;
// Rounded up: 33 sites would take 2 words.
constexpr std::size_t kWords = (kSites + kBitsPerWord - 1) / kBitsPerWord;
// A block is 1024 sites, the span that before holds one count for.
constexpr std::size_t kWordsPerBlock = 32;

std::size_t keptIn(std::uint32_t word) { return std::bitset<kBitsPerWord>(word).count(); }

// +0 is left out; -0, like every other value, is kept as it is.
bool allZeroBits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits == 0;
}

// The index follows SiteField's order; anything outside it reads as 0.
float fieldOf(const Site& site, int field) {
    switch (static_cast<SiteField>(field)) {
        case SiteField::kTracer:
            return site.getTracer();
        case SiteField::kDensity:
            return site.density;
        case SiteField::kSpeed:
            return site.speed;
    }
    return 0;
}

}  // namespace

// Bit for bit: a NaN is equal to a NaN of the same bits, and 0 is not -0.
bool RunHistory::Field::operator==(const Field& other) const {
    return kept == other.kept && values.size() == other.values.size() &&
           std::memcmp(values.data(), other.values.data(), values.size() * sizeof(float)) == 0;
}

// A kept site's value is the one after as many values as there are kept
// sites before it.
float RunHistory::Field::at(std::size_t site) const {
    const std::size_t word = site / kBitsPerWord;
    const std::uint32_t bit = std::uint32_t{1} << (site % kBitsPerWord);
    // An unset bit is a +0 that was left out.
    if (!(kept[word] & bit)) return 0.0f;
    const std::size_t block = word / kWordsPerBlock;
    // For site 70: word 2, bit 6; earlier is before[0], plus the kept bits below bit 6 in word 2,
    // plus those of words 0 and 1 from the loop.
    std::size_t earlier = before[block] + keptIn(kept[word] & (bit - 1));
    for (std::size_t w = block * kWordsPerBlock; w < word; ++w) earlier += keptIn(kept[w]);
    return values[earlier];
}

RunHistory::RunHistory(const Volume& volume) { record(volume); }

// One pass over the sites takes every field and the counts.
void RunHistory::record(const Volume& volume) {
    // Fresh Fields each step; a step's Field is never changed once stored, so sharing is only ever
    // between equal ones.
    std::array<std::shared_ptr<Field>, kSiteFields> fields;
    for (auto& field : fields) {
        field = std::make_shared<Field>();
        field->kept.assign(kWords, 0);
    }
    TracerCounts counts;
    std::size_t site = 0;
    for (const auto& plane : volume.planes) {
        for (const auto& each : plane->sites) {
            // Counts take every site's tracer, 0 included.
            counts.add(each->getTracer());
            for (int f = 0; f < kSiteFields; ++f) {
                const float value = fieldOf(*each, f);
                if (allZeroBits(value)) continue;
                // Sites are numbered across planes in the order walked, which values and valuesAt
                // follow.
                fields[f]->kept[site / kBitsPerWord] |= std::uint32_t{1} << (site % kBitsPerWord);
                fields[f]->values.push_back(value);
            }
            ++site;
        }
    }
    Step step{{}, counts};
    for (int f = 0; f < kSiteFields; ++f) {
        // The new field's before is still empty, but equality looks only at kept and values, so
        // the comparison holds.
        if (!steps.empty() && *fields[f] == *steps.back().fields[f]) {
            step.fields[f] = steps.back().fields[f];
        } else {
            Field& field = *fields[f];
            // Trims the spare room push_back left, which bytes would otherwise count.
            field.values.shrink_to_fit();
            std::uint32_t count = 0;
            for (std::size_t w = 0; w < kWords; ++w) {
                // before[b] is how many values lie in the words ahead of block b, pushed at words
                // 0, 32, 64 and on.
                if (w % kWordsPerBlock == 0) field.before.push_back(count);
                count += static_cast<std::uint32_t>(keptIn(field.kept[w]));
            }
            step.fields[f] = std::move(fields[f]);
        }
    }
    steps.push_back(std::move(step));
}

std::vector<float> RunHistory::values(long step, SiteField field) const {
    // Precondition: step within 0..furthest().
    const Field& kept = *steps[step].fields[static_cast<int>(field)];
    std::vector<float> all(kSites, 0.0f);
    std::size_t next = 0;
    // Values are consumed in site order, so no block counts are needed here.
    for (std::size_t site = 0; site < kSites; ++site) {
        if (kept.kept[site / kBitsPerWord] >> (site % kBitsPerWord) & 1) {
            all[site] = kept.values[next++];
        }
    }
    return all;
}

SiteValues RunHistory::valuesAt(long step, std::size_t site) const {
    const auto& fields = steps[step].fields;
    return {fields[0]->at(site), fields[1]->at(site), fields[2]->at(site)};
}

std::size_t RunHistory::bytes() const {
    std::size_t held = steps.capacity() * sizeof(Step);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (int f = 0; f < kSiteFields; ++f) {
            // A Field is only ever shared with the step before, so this counts each one once.
            if (i > 0 && steps[i].fields[f] == steps[i - 1].fields[f]) continue;
            const Field& field = *steps[i].fields[f];
            held += sizeof(Field) + field.kept.capacity() * sizeof(std::uint32_t) +
                    field.values.capacity() * sizeof(float) +
                    field.before.capacity() * sizeof(std::uint32_t);
        }
    }
    return held;
}
