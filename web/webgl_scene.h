#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "orbit_camera.h"
#include "picture_choice.h"
#include "site_place.h"

// How far a rasterizer must move a point, right and up in drawable pixels,
// to cover the pixels the desktop's covers.
struct PixelNudge {
    float x = 0;
    float y = 0;
};

// The scene drawn with WebGL in two draws: the marker cube, then every point
// of the lattice from one vertex buffer. Everything lives in the GL context
// that is current when it is made; a lost context needs a new scene.
class WebGlScene {
public:
    // Compiles the shaders and makes the buffers; false if the GL refused.
    bool create();
    // Takes a step's points into the vertex buffer from every site's tracer,
    // density and speed and whether it lies on the shell, all in the desktop
    // program's drawing order, so that depth ties are won alike: those of
    // the planes chosen, in the colouring chosen.
    void loadPoints(const std::vector<float>& tracers, const std::vector<float>& densities,
                    const std::vector<float>& speeds, const std::vector<bool>& onShell,
                    const PictureChoice& choice);
    // Each site's point size in page pixels, 0 for none, in that order, as
    // last loaded.
    const std::vector<std::uint8_t>& pointSizes() const { return sizes; }
    // One frame in a drawable of width x height pixels, with
    // pixelRatio drawable pixels to a page pixel, and the marker on the
    // site picked, if one is.
    void draw(const OrbitCamera& camera, int width, int height, float pixelRatio,
              std::optional<SitePlace> picked) const;

    // The same frame drawn off the screen, into a drawable of its own of
    // width x height pixels, read back as RGBA rows from the top: the
    // canvas is left as it is.
    bool drawOffscreen(const OrbitCamera& camera, int width, int height, float pixelRatio,
                       std::optional<SitePlace> picked, std::vector<std::uint8_t>& rgba);

private:
    void bindVertices(GLuint buffer) const;
    void drawMarker(const SitePlace& site, const OrbitCamera& camera, int width, int height,
                    float pixelRatio) const;
    PixelNudge measureNudge() const;

    GLuint program = 0;
    GLuint cubeBuffer = 0;
    GLuint pointBuffer = 0;
    GLuint markerBuffer = 0;
    GLsizei cubeVertexCount = 0;
    GLsizei pointCount = 0;
    GLint positionAttribute = -1;
    GLint colourAttribute = -1;
    GLint sizeAttribute = -1;
    GLint lightingAttribute = -1;
    GLint viewProjectionUniform = -1;
    GLint pixelRatioUniform = -1;
    GLint nudgeUniform = -1;
    PixelNudge nudge;             // see measureNudge
    std::vector<float> vertices;  // kept, so that a step allocates nothing
    std::vector<std::uint8_t> sizes;
    // The drawable of drawOffscreen, made at its first size and kept.
    GLuint offscreenFramebuffer = 0;
    GLuint offscreenColour = 0;
    GLuint offscreenDepth = 0;
    int offscreenWidth = 0;
    int offscreenHeight = 0;
};
