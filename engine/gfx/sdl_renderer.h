#pragma once
// The SDL2 drawing backend: engine::Renderer on an SDL_Renderer.
//
// Nodes hand over triangles in world design points; the renderer maps them to frame pixels with
// its `Viewport` (the director's no-border mapping, set by the frame loop each frame) and submits
// them with SDL_RenderGeometry, which draws any affine quad, sheared ones included, with a colour
// per vertex (tint and cascaded opacity). Consecutive triangles from the same texture (or all
// flat-coloured) are collected and sent as one batch; a batch goes out when the texture changes,
// when the clip changes, and on `flush`, `readPixels` and `present`.
//
// Textured quads larger than 256 pixels on a side are drawn as a grid of smaller ones: SDL 2.26's
// software renderer overflows on large textured triangles (stats count the grid's triangles). The
// grid's corners lie on whole pixels, so its cells meet without a seam.
//
// Blending is normal alpha blending everywhere (no other blend modes are used by the game).
//
// Soft layers (fog, vignettes) are drawn at half the frame's width and height into one shared
// picture with premultiplied colour, started afresh when a run of consecutive soft layers
// begins; the run goes onto the frame once, scaled up with bilinear filtering, when the next
// ordinary drawing, clip, read-back or present comes. On the software renderer the picture is a
// SoftCanvas (soft_canvas.h) filled on the CPU, blended straight into an offscreen frame or
// uploaded for a window; accelerated renderers draw it into a render target and blend that with
// a premultiplied blend mode (a renderer without one draws soft layers directly). Soft layers
// under a clip are drawn directly.
//
// Baked subtrees are kept as frame-sized pictures, one per node, drawn again only when the
// subtree's recording differs from the one the picture was made from (a moved, recoloured or
// changed subtree); otherwise the picture is copied onto the frame in one piece, without
// blending when the subtree is opaque.
// Clip rectangles come in world space, axis-aligned; nested ones intersect, and a clip that leaves
// nothing suppresses drawing until it is popped.
//
// Headless runs (tests, benchmarks, CI) use `createOffscreen`: SDL's software renderer on an
// offscreen surface of its own, which needs no video driver. On a window, wrap the window's
// SDL_Renderer; it stays owned by the caller and must outlive this object. Leave SDL's own logical
// size and render scale unset: the viewport is the only design-to-pixel mapping.
//
// Per frame, the loop does: setViewport(Viewport::fromDirector()), clear(...),
// Director::runFrame(dt, &renderer) (which draws and runs the post-draw commands), present().
//
// `readPixels` reads back a rectangle of the frame in pixels (top-left origin), rows top-down, so
// the picture is upright; the screen capture uses it after the frame has been drawn.

#include <memory>
#include <cstdint>
#include <optional>
#include <vector>

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>

#include "engine/gfx/image.h"
#include "engine/gfx/soft_canvas.h"
#include "engine/gfx/tinted_texels.h"
#include "engine/gfx/viewport.h"
#include "engine/render/renderer.h"

struct SDL_Surface;

namespace engine {

class SdlRenderer : public Renderer {
public:
  // Draws with `renderer` (not owned). The viewport starts as the unscaled one for its output size.
  explicit SdlRenderer(SDL_Renderer* renderer);
  // A software renderer on its own offscreen surface; null if SDL cannot make it.
  static std::unique_ptr<SdlRenderer> createOffscreen(int widthPixels, int heightPixels);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void setViewport(const Viewport& viewport) { viewport_ = viewport; }
  const Viewport& getViewport() const { return viewport_; }
  Size getOutputSize() const;  // pixels
  SDL_Renderer* getSdlRenderer() const { return renderer_; }

  // Fills the whole frame (clip ignored) and resets the clip stack.
  void clear(Color4B color);
  void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void pushClip(const Rect& worldRect) override;
  void popClip() override;
  void beginSoftLayer() override;
  void endSoftLayer() override;
  void drawBaked(std::unique_ptr<BakedPicture>& picture, const DrawRecording& recording, bool opaque) override;
  // Submits the collected batch.
  void flush();
  // Submits the batch and shows the frame (for an offscreen surface only the submit matters).
  void present();

  // The frame's pixels inside `pixelRect` (clipped to the frame), rows top-down. Nothing when the
  // clipped rectangle is empty or SDL cannot read it.
  std::optional<Image> readPixels(SDL_Rect pixelRect);

  // Counts since the last reset: batches sent to SDL and triangles in them, and what the CPU
  // drew itself instead (sprites, fills and soft layers, each one draw).
  struct Stats {
    long batches = 0;
    long triangles = 0;
    long cpuDraws = 0;
  };
  const Stats& getStats() const { return stats_; }
  void resetStats() { stats_ = {}; }

private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownedSurface);
  // A textured quad (the indices 0 1 2 0 2 3) more than 256 pixels on a side goes out as a grid
  // of smaller quads with corners on whole pixels, which SDL's software renderer draws right and
  // without seams; false for anything else.
  bool drawLargeQuadInCells(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // A flat-coloured upright rectangle blended straight into an offscreen frame on the CPU (SDL's
  // software fill blends several times slower); false when the quad is anything else.
  bool fillUprightRect(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // An upright textured quad of one colour (a sprite, scaled or mirrored, not rotated) blended
  // straight into an offscreen frame on the CPU (cpu_blit.h), where SDL's generic blitter would
  // be several times slower; false when the quad is anything else, or an untinted sprite drawn
  // smaller than its texels (SDL's own filter then).
  bool blitUprightQuad(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // The offscreen frame of SDL's software renderer is the target, so the CPU may draw on it.
  bool drawsOnCpuFrame() const { return drawsOnCpu_ && ownedSurface_ && !redrawing_; }
  // A vertex in frame pixels, its position rounded to whole pixels if asked.
  SDL_Vertex toSdlVertex(const Vertex& vertex, bool onWholePixels) const;
  // Adds the triangles of the `vertexCount` vertices just put in the batch from `base` on
  // (indices null: every three vertices a triangle).
  void appendIndices(int base, int vertexCount, const int* indices, int indexCount);
  void applyClip();
  // A render target of the given size (null if SDL cannot make one), cleared to transparent.
  SDL_Texture* makeTarget(int width, int height);
  // Draws `recording` into `target` (a frame-sized target) instead of the frame.
  void redrawInto(SDL_Texture* target, const DrawRecording& recording);
  // Blends the pending run of soft layers onto the frame.
  void compositeSoftLayers();
  bool softTargetReady();
  bool softUploadReady();
  void drawOnCanvas(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  void forgetLayerTargets();

  friend class SdlBakedPicture;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* ownedSurface_ = nullptr;  // offscreen target; the renderer is then ours too
  Viewport viewport_;

  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;

  struct Clip {
    SDL_Rect rect;
    bool empty;
  };
  std::vector<Clip> clips_;
  Stats stats_;

  // Soft layers: the shared half-size target, its upload twin for the software path, and where
  // a run stands.
  enum class SoftMode { Direct, Canvas, Target };
  bool drawsOnCpu_ = false;  // SDL's software renderer
  SoftMode softMode_ = SoftMode::Direct;
  SoftCanvas softCanvas_;
  TintedTexels frameTexels_;  // for blitUprightQuad
  bool redrawing_ = false;    // a baked picture, not the frame, is the target
  std::vector<CanvasVertex> canvasVertices_;
  SDL_Texture* softTarget_ = nullptr;  // accelerated renderers
  SDL_Texture* softUpload_ = nullptr;  // the canvas for a software window
  std::vector<std::uint32_t> softPixels_;
  int softDepth_ = 0;  // nested begin calls
  bool softPending_ = false;
  Viewport frameViewport_;
  // Baked pictures alive on this renderer, so that they let go of their textures when it goes.
  std::vector<class SdlBakedPicture*> bakedPictures_;
};

}  // namespace engine
