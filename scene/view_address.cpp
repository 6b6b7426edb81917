/*
 * Reads a view from an address fragment and writes one back. readFragment splits the fragment on
 * '&', percent-decodes each key and value, and refuses unknown or repeated keys. It then hands
 * each single value to a Reader method in a fixed order, so the target is set before the distance
 * is clamped against it. fragmentOf writes only the fields that differ from a default View, with
 * camera figures from shortestDecimal, so that reading the fragment back restores the same floats.
 */
#include "view_address.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "lattice.h"

namespace {

// An address's text as a message quotes it: cut short, so that a long one
// cannot fill the page, and with a control character, a NUL among them,
// written as the address writes it, %00 to %1F and %7F: the message is
// shown whole, and says where the byte is.
std::string quoted(const std::string& text) {
    constexpr std::size_t kLongest = 40;
    std::string quote;
    // Only the first kLongest bytes are copied: a text of 50 bytes gives 40 and an ellipsis, and
    // one of exactly 40 gives all of it with no ellipsis.
    for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[4];
            // A tab, 0x09, becomes %09; the buffer of 4 holds those three characters and the NUL.
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            quote += escaped;
        } else {
            quote += text[i];
        }
    }
    return text.size() <= kLongest ? quote : quote + "…";
}

// Turns each %XY of two hex digits, in either case, into the byte 16 * X + Y and copies every
// other character; a % not followed by two hex digits gives nothing, so the caller refuses the
// whole piece.
std::optional<std::string> percentDecoded(const std::string& text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const auto hex = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // Two characters must follow the '%': in "a%4", of size 3, i is 1, so i + 2 reaches the
        // size.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hex(text[i + 1]);
        const int low = hex(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // %2F gives 16 * 2 + 15 = 47; the loop's own increment then steps past the second digit.
        decoded += static_cast<char>(16 * high + low);
        i += 2;
    }
    return decoded;
}

// A number as an address may write it: an optional sign, digits with an
// optional fraction, an optional exponent. Nothing else, not even spaces.
enum class NumberKind { kNumber, kNotANumber, kNaN, kInfinite };

// Lower-cases ASCII letters first, so that "NaN", "INF" and "Infinity", each with an optional
// sign, are told apart from other non-numbers.
NumberKind kindOf(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string unsigned_ =
        !lower.empty() && (lower[0] == '-' || lower[0] == '+') ? lower.substr(1) : lower;
    if (unsigned_ == "nan") return NumberKind::kNaN;
    if (unsigned_ == "inf" || unsigned_ == "infinity") return NumberKind::kInfinite;
    std::size_t i = 0;
    // Counts and skips a run of decimal digits from i, moving the shared position on.
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < unsigned_.size() && unsigned_[i] >= '0' && unsigned_[i] <= '9') ++i;
        return i - start;
    };
    std::size_t mantissa = digits();
    if (i < unsigned_.size() && unsigned_[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // A digit on either side of the point is enough: "5." and ".5" pass, while "." and "" do not.
    if (mantissa == 0) return NumberKind::kNotANumber;
    if (i < unsigned_.size() && unsigned_[i] == 'e') {
        ++i;
        if (i < unsigned_.size() && (unsigned_[i] == '-' || unsigned_[i] == '+')) ++i;
        // An exponent needs a digit after its optional sign: "1e" and "1e+" fail, "1e+3" passes.
        if (digits() == 0) return NumberKind::kNotANumber;
    }
    // Anything left over makes it no number: "1.2.3" stops at the second point, "1 " at the space.
    return i == unsigned_.size() ? NumberKind::kNumber : NumberKind::kNotANumber;
}

// Why a field's value is no number, or nothing for a number.
std::optional<std::string> notANumber(NumberKind kind) {
    switch (kind) {
        case NumberKind::kNotANumber:
            return "is not a number";
        case NumberKind::kNaN:
            return "is NaN";
        case NumberKind::kInfinite:
            return "is infinite";
        case NumberKind::kNumber:
            break;
    }
    return std::nullopt;
}

// A finite float, or why the text is none.
struct FloatRead {
    float value = 0;
    std::optional<std::string> problem;
};

FloatRead readFloat(const std::string& text) {
    // kindOf is checked first, so strtof, which would also take leading spaces and hex, only sees
    // the forms kindOf allows.
    if (auto problem = notANumber(kindOf(text))) return {0, problem};
    const float value = std::strtof(text.c_str(), nullptr);
    // A well-formed number can still overflow: "1e39" reads as infinity for a float and is
    // refused.
    if (std::isinf(value)) return {0, "is too large for a float"};
    return {value, std::nullopt};
}

// Collects one view from the fields. Each public method either writes its part of result.view or
// appends a sentence to result.problems that names the value and what is used instead.
class Reader {
public:
    AddressedView result;

    void step(const std::string& value) {
        const std::string field = "step=" + quoted(value);
        if (auto problem = notANumber(kindOf(value))) {
            refuse(field + " " + *problem + ": step 0 is shown.");
            return;
        }
        // Read as a double once kindOf accepts it: "1e3" is step 1000 and "2.0" is step 2, while
        // "2.5" is refused below.
        const double step = std::strtod(value.c_str(), nullptr);
        if (step != std::floor(step)) {
            refuse(field + " is not a whole number: step 0 is shown.");
        } else if (step < 0) {
            refuse(field + " is below 0: step 0 is shown.");
        } else if (step > kFurthestAddressedStep) {
            refuse(field + " is past " + std::to_string(kFurthestAddressedStep) +
                   ", the furthest an address runs to: step 0 is shown.");
        } else {
            // Only whole steps from 0 to kFurthestAddressedStep reach this line, so the cast to
            // long is exact.
            result.view.step = static_cast<long>(step);
        }
    }

    void azimuth(const std::string& value) {
        const std::optional<float> azimuth = figure("azimuth", value, kInitialCamera.azimuth);
        if (!azimuth) return;
        // The wrapped value is kept even when it differs from the value given; the sentence only
        // reports the change.
        result.view.camera.azimuth = wrapAzimuth(*azimuth);
        if (result.view.camera.azimuth != *azimuth) {
            refuse("azimuth=" + quoted(value) + " is brought into 0 to 360 as a drag brings it: " +
                   shortestDecimal(result.view.camera.azimuth) + ", the same direction.");
        }
    }

    void elevation(const std::string& value) {
        const std::optional<float> elevation = figure("elevation", value, kInitialCamera.elevation);
        if (!elevation) return;
        result.view.camera.elevation =
            withinReach("elevation", value, *elevation, kMinElevation, kMaxElevation);
    }

    // After the target, on which the farthest useful distance depends.
    void distance(const std::string& value) {
        const std::optional<float> distance = figure("distance", value, kInitialCamera.distance);
        if (!distance) return;
        // The upper bound comes from result.view.camera, whose target is already set when this
        // runs, because readFragment calls target first.
        result.view.camera.distance = withinReach("distance", value, *distance, kMinDistance,
                                                  farthestUsefulDistance(result.view.camera));
    }

    void target(const std::string& value) {
        const std::string field = "target=" + quoted(value);
        // Split at the first comma only, so "1,2,3" reads y from "2,3", which is refused as not a
        // number.
        const std::size_t comma = value.find(',');
        if (comma == std::string::npos) {
            refuse(field + " is not two numbers, x,y: the target is 0,0.");
            return;
        }
        const FloatRead x = readFloat(value.substr(0, comma));
        const FloatRead y = readFloat(value.substr(comma + 1));
        // If either half fails, neither coordinate is written, and the target stays the first
        // camera's.
        if (x.problem || y.problem) {
            refuse(field + " is not two finite numbers, x,y: the target is 0,0.");
            return;
        }
        result.view.camera.targetX = x.value;
        result.view.camera.targetY = y.value;
    }

    void colour(const std::string& value) {
        const std::optional<Colouring> colouring = colouringNamed(value);
        if (!colouring) {
            // "a, b or c".
            std::string names;
            // The condition declares the colouring at i, so the loop stops at the first index
            // colouringAt turns away.
            for (int i = 0; const std::optional<Colouring> known = colouringAt(i); ++i) {
                names += (i ? ", " : "") + std::string(nameOf(*known));
            }
            // The last ", " becomes " or ", giving "brightness, magnitude, density or speed".
            names.replace(names.rfind(", "), 2, " or ");
            refuse("colour=" + quoted(value) + " is not " + names + ": " +
                   nameOf(PictureChoice().colouring) + " is used.");
            return;
        }
        result.view.choice.colouring = *colouring;
    }

    void plane(const std::string& value) {
        // "all" is already the default, kAllPlanes, so nothing is written.
        if (value == "all") return;
        // One or two digits, nothing else.
        const bool digits = !value.empty() && value.size() <= 2 &&
                            value.find_first_not_of("0123456789") == std::string::npos;
        // A value that is not one or two digits becomes -1, so the one range check below refuses
        // it: "007" and "+7" are refused, and "07" is plane 7.
        const long plane = digits ? std::strtol(value.c_str(), nullptr, 10) : -1;
        if (plane < 0 || plane >= kLatticeSize) {
            refuse("plane=" + quoted(value) + " is not all or a plane from 0 to " +
                   std::to_string(kLatticeSize - 1) + ": every plane is shown.");
            return;
        }
        result.view.choice.plane = static_cast<int>(plane);
    }

    // column,row,plane: three whole numbers, each of one or two digits.
    void site(const std::string& value) {
        SitePlace place;
        int* const figures[] = {&place.column, &place.row, &place.plane};
        std::size_t start = 0;
        bool read = true;
        for (int* figure : figures) {
            // start passes the size only when the previous figure ended the text, so "30,20" has
            // no third figure.
            if (start > value.size()) {
                read = false;
                break;
            }
            // Without a further comma the figure runs to the end, and start then moves to size +
            // 1.
            const std::size_t end = std::min(value.find(',', start), value.size());
            const std::string digits = value.substr(start, end - start);
            read = read && !digits.empty() && digits.size() <= 2 &&
                   digits.find_first_not_of("0123456789") == std::string::npos;
            if (read) *figure = std::atoi(digits.c_str());
            start = end + 1;
        }
        // start is size + 1 only when the third figure ended the text: "30,20,25" leaves 9 for a
        // size of 8, while "30,20,25,1" leaves a fourth figure and is refused.
        if (!read || start != value.size() + 1 || !inLattice(place)) {
            const std::string top = std::to_string(kLatticeSize - 1);
            refuse("site=" + quoted(value) + " is not three whole numbers from 0 to " + top +
                   ", column,row,plane: no site is picked.");
            return;
        }
        result.view.site = place;
    }

    void refuse(const std::string& sentence) { result.problems.push_back(sentence); }

private:
    // A camera figure, or nothing, said, where the value is none and the
    // first camera's figure stays.
    std::optional<float> figure(const std::string& name, const std::string& value, float first) {
        const FloatRead read = readFloat(value);
        if (!read.problem) return read.value;
        // Nothing is written on refusal, so the sentence names the first camera's figure, which
        // stays.
        refuse(name + "=" + quoted(value) + " " + *read.problem + ": the " + name + " is " +
               shortestDecimal(first) + ".");
        return std::nullopt;
    }

    // The figure brought within what a drag reaches, said if it was not.
    float withinReach(const std::string& name, const std::string& value, float figure, float low,
                      float high) {
        // The clamped value is used whether or not a sentence is added; readFloat has already
        // turned away NaN.
        const float reached = std::clamp(figure, low, high);
        if (reached != figure) {
            refuse(name + "=" + quoted(value) + " is beyond what a drag reaches, " +
                   shortestDecimal(low) + " to " + shortestDecimal(high) + ": " +
                   shortestDecimal(reached) + " is used.");
        }
        return reached;
    }
};

}  // namespace

AddressedView readFragment(const std::string& address) {
    Reader reader;
    // One leading '#' is dropped, so "#step=3" and "step=3" read alike.
    const std::string fragment =
        !address.empty() && address[0] == '#' ? address.substr(1) : address;
    // The length is measured after the '#' is dropped; a fragment that is too long gives the
    // default View and this one sentence.
    if (fragment.size() > kLongestFragment) {
        reader.refuse("The address's view is " + std::to_string(fragment.size()) +
                      " characters long, more than the " + std::to_string(kLongestFragment) +
                      " World reads: none of it is used.");
        return reader.result;
    }

    // Each field's values, decoded.
    std::map<std::string, std::vector<std::string>> given;
    std::size_t start = 0;
    // <= lets the loop visit the piece after the last '&', and an empty fragment; the empty pieces
    // from "&&" or a trailing '&' are skipped.
    while (start <= fragment.size()) {
        std::size_t end = fragment.find('&', start);
        if (end == std::string::npos) end = fragment.size();
        const std::string piece = fragment.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const std::size_t equals = piece.find('=');
        // With no '=', substr(0, npos) takes the whole piece as the key and the value is empty; a
        // broken escape in either part is reported ahead of a missing value.
        const std::optional<std::string> key = percentDecoded(piece.substr(0, equals));
        const std::optional<std::string> value =
            equals == std::string::npos ? "" : percentDecoded(piece.substr(equals + 1));
        if (!key || !value) {
            reader.refuse(quoted(piece) + " has a broken %-escape: it is left out.");
        } else if (equals == std::string::npos) {
            reader.refuse(quoted(*key) + " has no value: it is left out.");
        } else {
            // Values are gathered per decoded key, so "step=1&st%65p=2" gives step twice, and
            // neither value is used.
            given[*key].push_back(*value);
        }
    }

    using Field = void (Reader::*)(const std::string&);
    // In the order they are read: the target before the distance, whose
    // range depends on it.
    const std::pair<std::string, Field> fields[] = {
        {"step", &Reader::step},           {"azimuth", &Reader::azimuth},
        {"elevation", &Reader::elevation}, {"target", &Reader::target},
        {"distance", &Reader::distance},   {"colour", &Reader::colour},
        {"plane", &Reader::plane},         {"site", &Reader::site},
    };
    // The map visits keys in sorted order, so these sentences come in that order, ahead of every
    // sentence from the field methods.
    for (const auto& [key, values] : given) {
        const bool known =
            std::any_of(std::begin(fields), std::end(fields),
                        [&key = key](const auto& field) { return field.first == key; });
        if (!known) {
            reader.refuse("World has no field " + quoted(key) + ": it is left out.");
        } else if (values.size() > 1) {
            // Nothing says which was meant.
            reader.refuse(key + " is given " + std::to_string(values.size()) +
                          " times: none of them is used.");
        }
    }
    // Fields run in the array's order, not the map's, and only with exactly one value; a repeated
    // field keeps its default.
    for (const auto& [key, read] : fields) {
        const auto found = given.find(key);
        if (found != given.end() && found->second.size() == 1) {
            (reader.*read)(found->second.front());
        }
    }
    return reader.result;
}

std::string fragmentOf(const View& view) {
    // Each figure is compared with a default View's, so a field at its default is left out, and a
    // default View gives an empty fragment.
    const View first;
    std::string fragment;
    const auto add = [&fragment](const char* name, const std::string& value) {
        fragment += (fragment.empty() ? "" : "&") + std::string(name) + "=" + value;
    };
    const OrbitCamera& camera = view.camera;
    if (view.step != first.step) add("step", std::to_string(view.step));
    if (camera.azimuth != first.camera.azimuth) add("azimuth", shortestDecimal(camera.azimuth));
    if (camera.elevation != first.camera.elevation) {
        add("elevation", shortestDecimal(camera.elevation));
    }
    if (camera.distance != first.camera.distance) add("distance", shortestDecimal(camera.distance));
    // If either coordinate differs, both are written, since target is read back as one x,y field.
    if (camera.targetX != first.camera.targetX || camera.targetY != first.camera.targetY) {
        add("target", shortestDecimal(camera.targetX) + "," + shortestDecimal(camera.targetY));
    }
    if (!(view.choice.colouring == first.choice.colouring)) {
        add("colour", nameOf(view.choice.colouring));
    }
    if (view.choice.plane != first.choice.plane) add("plane", std::to_string(view.choice.plane));
    // A picked site is always written, because the default View has none.
    if (const auto& site = view.site) {
        add("site", std::to_string(site->column) + "," + std::to_string(site->row) + "," +
                        std::to_string(site->plane));
    }
    return fragment;
}

std::string shortestDecimal(float value) {
    // Zero is handled apart because it has no significant digit to keep; its sign is kept, so -0
    // reads back as -0.
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back to the same float; nine
    // always do.
    char text[32];
    // Tries 1 to 9 significant digits in %e form and stops at the first that strtof reads back to
    // the value: 0.1f stops at "1e-01", 123.5f at "1.235e+02".
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    // "-d.ddde+XX": the sign, the digits without their point, the exponent.
    const std::string scientific = text;
    const bool negative = scientific[0] == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.') digits += scientific[i];
    }
    // Drops trailing zeros but keeps at least one digit.
    digits.erase(std::max<std::size_t>(1, digits.find_last_not_of('0') + 1));
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    std::string written;
    // Exponents below -6 or above 20 stay scientific, as in 1.5e-7 and 1e30; all others are
    // written out in full.
    if (exponent < -6 || exponent > 20) {
        // As a reader writes it: 1e30, 1.5e-7.
        written = digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + "e" +
                  std::to_string(exponent);
    } else if (exponent < 0) {
        // Below 1: digits "15" with exponent -3 give "0." + "00" + "15" = "0.0015".
        written = "0." + std::string(-exponent - 1, '0') + digits;
    } else if (exponent + 1 >= count) {
        // Whole numbers: 30 has digits "3" and exponent 1, so one zero is appended.
        written = digits + std::string(exponent + 1 - count, '0');
    } else {
        // Otherwise the point falls after exponent + 1 digits: "1235" with exponent 2 gives
        // "123.5".
        written = digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    return (negative ? "-" : "") + written;
}
