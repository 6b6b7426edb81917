#include "webgl_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "point_colours.h"
#include "scene.h"
#include "view_matrix.h"

namespace {

// GLSL ES 1.00, which WebGL 1 and 2 both take. Every lit vertex is lit
// alike (see lightingFactor), so the fixed-function lighting is one factor,
// clamped per channel as GL clamps the lit colour; a vertex drawn in the
// colour it is given has the factor 1.
constexpr const char* kVertexShader = R"(
attribute vec3 position;
attribute vec3 colour;
attribute float size;
attribute float lighting;
uniform mat4 viewProjection;
uniform float pixelRatio;
uniform vec2 nudge;
varying vec3 litColour;
void main() {
    vec4 at = viewProjection * vec4(position, 1.0);
    vec2 moved = at.xy + nudge * at.w;
    // A point is drawn whole or not at all, by whether its centre lies in
    // the view; that is decided before the nudge, which must neither bring
    // in a point just outside an edge nor push out one just inside.
    if (size > 0.0) {
        if (all(lessThanEqual(abs(at.xyz), vec3(at.w)))) {
            moved = clamp(moved, -at.w, at.w);
        } else {
            at = vec4(0.0, 0.0, 2.0, 1.0);  // beyond the far plane
            moved = at.xy;
        }
    }
    gl_Position = vec4(moved, at.zw);
    gl_PointSize = size * pixelRatio;
    litColour = clamp(colour * lighting, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec3 litColour;
void main() {
    gl_FragColor = vec4(litColour, 1.0);
}
)";

// x, y, z, r, g, b, point size, lighting factor.
constexpr int kFloatsPerVertex = 8;

void addVertex(std::vector<float>& vertices, const float* xyz, const float* rgb, float size,
               float lighting) {
    vertices.insert(vertices.end(),
                    {xyz[0], xyz[1], xyz[2], rgb[0], rgb[1], rgb[2], size, lighting});
}

// The marker on a picked site: a cross of four arms around the point,
// which it leaves to be seen, in a colour that neither map nor the scene
// uses. In page pixels.
constexpr float kMarkerColour[] = {1.0f, 0.25f, 0.6f};
constexpr float kMarkerGap = 4;
constexpr float kMarkerReach = 11;
constexpr float kMarkerWidth = 2;

// A shader's or program's log, on standard error: the browser's console.
template <typename GetLength, typename GetLog>
void logFailure(const char* what, GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(std::max(length, 1));
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    std::fprintf(stderr, "world: the %s failed: %s\n", what, log.data());
}

GLuint compiled(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    logFailure(type == GL_VERTEX_SHADER ? "vertex shader" : "fragment shader", shader,
               glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    return 0;
}

GLuint linked(const char* vertexSource, const char* fragmentSource) {
    const GLuint vertexShader = compiled(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragmentShader = compiled(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertexShader || !fragmentShader) {
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    logFailure("shader program", program, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(program);
    return 0;
}

// Two counter-clockwise triangles a face, as GL splits a quad.
std::vector<float> cubeVertices() {
    std::vector<float> vertices;
    for (const CubeFace& face : kMarkerCube) {
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            addVertex(vertices, face.vertices[corner], face.colour, 0.0f, lightingFactor());
        }
    }
    return vertices;
}

}  // namespace

bool WebGlScene::create() {
    program = linked(kVertexShader, kFragmentShader);
    if (!program) return false;
    positionAttribute = glGetAttribLocation(program, "position");
    colourAttribute = glGetAttribLocation(program, "colour");
    sizeAttribute = glGetAttribLocation(program, "size");
    lightingAttribute = glGetAttribLocation(program, "lighting");
    viewProjectionUniform = glGetUniformLocation(program, "viewProjection");
    pixelRatioUniform = glGetUniformLocation(program, "pixelRatio");
    nudgeUniform = glGetUniformLocation(program, "nudge");

    const std::vector<float> cube = cubeVertices();
    cubeVertexCount = static_cast<GLsizei>(cube.size() / kFloatsPerVertex);
    glGenBuffers(1, &cubeBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, cubeBuffer);
    glBufferData(GL_ARRAY_BUFFER, cube.size() * sizeof(float), cube.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &pointBuffer);
    glGenBuffers(1, &markerBuffer);

    glUseProgram(program);
    nudge = measureNudge();

    glClearColor(kClearColour[0], kClearColour[1], kClearColour[2], kClearColour[3]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    return true;
}

void WebGlScene::loadPoints(const std::vector<float>& tracers, const std::vector<float>& densities,
                            const std::vector<float>& speeds, const std::vector<bool>& onShell,
                            const PictureChoice& choice) {
    vertices.clear();
    sizes.assign(tracers.size(), 0);
    const float lit = lightingFactor();
    for (int plane = 0; plane < kLatticeSize; ++plane) {
        if (!choice.shows(plane)) continue;
        std::size_t site = static_cast<std::size_t>(plane) * kSitesPerPlane;
        for (int row = 0; row < kLatticeSize; ++row) {
            for (int column = 0; column < kLatticeSize; ++column, ++site) {
                const WorldPoint at = sitePosition(column, row, plane);
                const float xyz[] = {at.x, at.y, at.z};
                const SiteValues values = {tracers[site], densities[site], speeds[site]};
                float size = 0;
                if (const auto colour = pointColour(choice.colouring, values)) {
                    size = kTracerPointSize;
                    addVertex(vertices, xyz, colour->rgb, size, colour->lit ? lit : 1.0f);
                } else if (onShell[site]) {
                    size = kShellPointSize;
                    addVertex(vertices, xyz, kShellColour, size, lit);
                }
                sizes[site] = static_cast<std::uint8_t>(size);
            }
        }
    }
    pointCount = static_cast<GLsizei>(vertices.size() / kFloatsPerVertex);
    glBindBuffer(GL_ARRAY_BUFFER, pointBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(float), vertices.data(),
                 GL_DYNAMIC_DRAW);
}

void WebGlScene::bindVertices(GLuint buffer) const {
    // Where each attribute lies in a vertex (see kFloatsPerVertex).
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    const struct {
        GLint attribute;
        GLint floats;
        std::size_t first;
    } fields[] = {{positionAttribute, 3, 0},
                  {colourAttribute, 3, 3},
                  {sizeAttribute, 1, 6},
                  {lightingAttribute, 1, 7}};
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const auto& field : fields) {
        glEnableVertexAttribArray(field.attribute);
        glVertexAttribPointer(field.attribute, field.floats, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(field.first * sizeof(float)));
    }
}

void WebGlScene::draw(const OrbitCamera& camera, int width, int height, float pixelRatio,
                      std::optional<SitePlace> picked) const {
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glUniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE,
                       viewProjection(camera, width, height).data());
    glUniform1f(pixelRatioUniform, pixelRatio);
    // Clip space spans the drawable twice over.
    glUniform2f(nudgeUniform, 2 * nudge.x / static_cast<float>(width),
                2 * nudge.y / static_cast<float>(height));
    // The cube first: the desktop program draws it before the points.
    bindVertices(cubeBuffer);
    glDrawArrays(GL_TRIANGLES, 0, cubeVertexCount);
    bindVertices(pointBuffer);
    glDrawArrays(GL_POINTS, 0, pointCount);
    if (picked) drawMarker(*picked, camera, width, height, pixelRatio);
}

bool WebGlScene::drawOffscreen(const OrbitCamera& camera, int width, int height, float pixelRatio,
                               std::optional<SitePlace> picked, std::vector<std::uint8_t>& rgba) {
    if (width != offscreenWidth || height != offscreenHeight) {
        glDeleteFramebuffers(1, &offscreenFramebuffer);
        glDeleteTextures(1, &offscreenColour);
        glDeleteRenderbuffers(1, &offscreenDepth);
        glGenTextures(1, &offscreenColour);
        glBindTexture(GL_TEXTURE_2D, offscreenColour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glGenRenderbuffers(1, &offscreenDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, offscreenDepth);
        // The canvas's depth has 24 bits: so does this one where the GL
        // offers it (WebGL 2), so that depth ties fall alike.
        constexpr GLenum kDepth24 = 0x81A6;
        glGetError();
        glRenderbufferStorage(GL_RENDERBUFFER, kDepth24, width, height);
        if (glGetError() != GL_NO_ERROR) {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
        }
        glGenFramebuffers(1, &offscreenFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, offscreenFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, offscreenColour,
                               0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  offscreenDepth);
        offscreenWidth = width;
        offscreenHeight = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, offscreenFramebuffer);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        draw(camera, width, height, pixelRatio, picked);
        const std::size_t row = 4 * static_cast<std::size_t>(width);
        rgba.resize(row * height);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // GL's rows run from the bottom.
        for (int y = 0; y < height / 2; ++y) {
            std::swap_ranges(rgba.begin() + y * row, rgba.begin() + (y + 1) * row,
                             rgba.end() - (y + 1) * row);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

// Drawn over everything, so that a site behind others is still found, and
// laid out in drawable pixels about the pixel the site's point is centred
// on: the projection gives clip space straight.
void WebGlScene::drawMarker(const SitePlace& site, const OrbitCamera& camera, int width, int height,
                            float pixelRatio) const {
    const ClipPoint clip = clipOf(viewProjection(camera, width, height),
                                  sitePosition(site.column, site.row, site.plane));
    // Behind the eye, or past the near or far plane.
    if (!(std::abs(clip.z) <= clip.w)) return;
    // Whole drawable pixels, so that the arms' edges fall between pixels.
    const auto pixel = [](double ndc, int size) { return std::floor((ndc + 1) / 2 * size); };
    const double x = pixel(clip.x / clip.w, width);
    const double y = pixel(clip.y / clip.w, height);
    const auto pixels = [&](float pagePixels) {
        return std::round(static_cast<double>(pagePixels) * pixelRatio);
    };
    const double gap = pixels(kMarkerGap);
    const double reach = pixels(kMarkerReach);
    const double thick = std::max(1.0, pixels(kMarkerWidth));
    // Across the point's centre pixel, (x, y) to (x + 1, y + 1).
    const double low = std::floor(0.5 - thick / 2);
    const double high = low + thick;
    std::vector<float> arms;
    // Each arm a quad from (x0, y0) to (x1, y1), counter-clockwise.
    const auto arm = [&](double x0, double y0, double x1, double y1) {
        const auto clipX = [&](double px) { return static_cast<float>(2 * px / width - 1); };
        const auto clipY = [&](double py) { return static_cast<float>(2 * py / height - 1); };
        const float corners[4][3] = {{clipX(x0), clipY(y0), 0},
                                     {clipX(x1), clipY(y0), 0},
                                     {clipX(x1), clipY(y1), 0},
                                     {clipX(x0), clipY(y1), 0}};
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            addVertex(arms, corners[corner], kMarkerColour, 0.0f, 1.0f);
        }
    };
    arm(x + 1 + gap, y + low, x + 1 + reach, y + high);
    arm(x - reach, y + low, x - gap, y + high);
    arm(x + low, y + 1 + gap, x + high, y + 1 + reach);
    arm(x + low, y - reach, x + high, y - gap);
    const Matrix4 identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glUniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE, identity.data());
    glUniform2f(nudgeUniform, 0, 0);
    glBindBuffer(GL_ARRAY_BUFFER, markerBuffer);
    glBufferData(GL_ARRAY_BUFFER, arms.size() * sizeof(float), arms.data(), GL_STREAM_DRAW);
    bindVertices(markerBuffer);
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(arms.size() / kFloatsPerVertex));
    glEnable(GL_DEPTH_TEST);
}

// A point is a square of pixels. Where an edge of the square runs exactly
// through pixel centres, whether those pixels are the point's is a tie that
// each rasterizer breaks its own way. The desktop's snaps positions to 1/256
// of a pixel and breaks the tie up and to the right: a point whose centre
// lies on a pixel boundary, or up to 1/512 of a pixel below it, covers the
// pixel above the boundary. To light the same pixels, the page moves every
// point by a nudge: the smallest offset above a boundary from which this
// rasterizer, too, gives a point the pixel above. The nudge is measured,
// not worked out from the precision the browser reports, which may not be
// the one it draws with. Points of size 1 are drawn into a texture of their
// own, one to a cell of kProbeCell x kProbeCell pixels, each at a boundary
// plus an offset from -kProbeReach to +kProbeReach in steps of
// 1 / kProbeSteps of a pixel; the pixels they lit are read back, and the
// nudge is the smallest offset from which on every point lit the pixel
// above. Found for size 1, it holds for every size: the rule concerns only
// the squares' edges.
PixelNudge WebGlScene::measureNudge() const {
    constexpr int kProbeSteps = 1024;
    constexpr int kProbeReach = kProbeSteps / 4;
    constexpr int kProbeCount = 2 * kProbeReach + 1;
    constexpr int kProbeCell = 4;
    // A power of two, so that pixel positions turn into clip space exactly.
    constexpr int kProbeSize = 128;
    constexpr int kCellsPerRow = kProbeSize / kProbeCell;
    static_assert(kCellsPerRow * kCellsPerRow >= kProbeCount, "every probe has a cell");
    const auto offset = [](int probe) {
        return static_cast<float>(probe - kProbeReach) / kProbeSteps;
    };

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kProbeSize, kProbeSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    PixelNudge nudge;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // Window position p lands at p / (size / 2) - 1 in clip space.
        const float scale = 2.0f / kProbeSize;
        const Matrix4 pixelsToClip = {scale, 0, 0, 0, 0, scale, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
        glViewport(0, 0, kProbeSize, kProbeSize);
        glUniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE, pixelsToClip.data());
        glUniform1f(pixelRatioUniform, 1);
        glUniform2f(nudgeUniform, 0, 0);
        std::vector<std::uint8_t> pixels(4 * kProbeSize * kProbeSize);
        const float white[] = {1, 1, 1};
        // Across, each point at the boundary left of its cell's pixel
        // (2, 2) and on that pixel's centre line; then up, alike.
        for (const bool across : {true, false}) {
            std::vector<float> probes;
            for (int probe = 0; probe < kProbeCount; ++probe) {
                const float left = static_cast<float>(kProbeCell * (probe % kCellsPerRow) + 2);
                const float bottom = static_cast<float>(kProbeCell * (probe / kCellsPerRow) + 2);
                const float xyz[] = {left + (across ? offset(probe) : 0.5f),
                                     bottom + (across ? 0.5f : offset(probe)), 0};
                addVertex(probes, xyz, white, 1, 1);
            }
            glBindBuffer(GL_ARRAY_BUFFER, pointBuffer);
            glBufferData(GL_ARRAY_BUFFER, probes.size() * sizeof(float), probes.data(),
                         GL_STREAM_DRAW);
            bindVertices(pointBuffer);
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            glDrawArrays(GL_POINTS, 0, kProbeCount);
            glReadPixels(0, 0, kProbeSize, kProbeSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            int first = kProbeCount;
            while (first > 0) {
                const int probe = first - 1;
                const int x = kProbeCell * (probe % kCellsPerRow) + 2;
                const int y = kProbeCell * (probe / kCellsPerRow) + 2;
                if (pixels[4 * (y * kProbeSize + x)] == 0) break;
                first = probe;
            }
            // A rasterizer that lit none is left as it is.
            const float found = first < kProbeCount ? offset(first) : 0;
            (across ? nudge.x : nudge.y) = found;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return nudge;
}
