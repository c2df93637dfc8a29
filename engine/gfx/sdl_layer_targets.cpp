// The SDL backend's offscreen targets: the shared soft-layer target and the baked pictures.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/gfx/texture.h"
#include "engine/render/draw_recording.h"

namespace engine {

// A frame-sized picture of a baked subtree and the recording it was drawn from.
class SdlBakedPicture : public BakedPicture {
public:
  // Takes over `texture` and joins the owner's list, through which the renderer can cut the
  // picture loose if it goes first.
  SdlBakedPicture(SdlRenderer* owner, SDL_Texture* texture, Size frame)
      : owner_(owner), texture_(texture), frame_(frame) {
    owner_->bakedPictures_.push_back(this);
  }
  ~SdlBakedPicture() override {
    if (!owner_) return;  // the renderer went first and took its textures with it
    std::erase(owner_->bakedPictures_, this);
    SDL_DestroyTexture(texture_);
  }
  SdlBakedPicture(const SdlBakedPicture&) = delete;
  SdlBakedPicture& operator=(const SdlBakedPicture&) = delete;

  // A texture belongs to the renderer that made it, and the picture is copied one to one, so both
  // must match. Once the owner is forgotten no renderer fits.
  bool fits(const SdlRenderer* renderer, Size frame) const { return owner_ == renderer && frame_ == frame; }
  void forgetOwner() {
    owner_ = nullptr;
    texture_ = nullptr;
  }
  SDL_Texture* texture() const { return texture_; }
  DrawRecording drawn;
  // Tells a fresh texture with undefined pixels from one drawn from an empty recording, which
  // comparing `drawn` alone might not.
  bool drawnOnce = false;

private:
  SdlRenderer* owner_;
  SDL_Texture* texture_;
  Size frame_;
};

// Callers hold the pictures and may keep them longer than the renderer. They are told first, so
// that their destructors touch neither the list nor a texture afterwards.
void SdlRenderer::forgetLayerTargets() {
  for (SdlBakedPicture* picture : bakedPictures_) picture->forgetOwner();
  bakedPictures_.clear();
  if (softTarget_) SDL_DestroyTexture(softTarget_);
  if (softUpload_) SDL_DestroyTexture(softUpload_);
  softTarget_ = softUpload_ = nullptr;
}

// The caller owns the result; null means it has to draw without a target.
SDL_Texture* SdlRenderer::makeTarget(int width, int height) {
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    logOnce("SdlRenderer targets", "SdlRenderer: no offscreen targets (%s); layers are drawn directly", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  return target;
}

// --- baked subtrees -------------------------------------------------------------------------------

void SdlRenderer::redrawInto(SDL_Texture* target, const DrawRecording& recording) {
  // Triangles still queued belong to the current target and must be drawn before it changes.
  flush();
  std::vector<Clip> outerClips;
  // The picture is drawn without the outer clips, so it stays complete and can be reused under
  // another clip. They return below and then limit the copy.
  outerClips.swap(clips_);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  // Transparent black lets the frame show through wherever the recording draws nothing.
  SDL_RenderClear(renderer_);
  applyClip();
  redrawing_ = true;
  recording.replay(*this);
  // Without this the last batch would land on the frame instead of the picture.
  flush();
  redrawing_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  clips_.swap(outerClips);
  applyClip();
}

// Keeps a picture of the recording in `picture` and normally only copies it. It is redrawn when
// the recording differs from the last one, and remade when the renderer or frame size changed.
// Where no picture can be used, the recording is replayed directly.
void SdlRenderer::drawBaked(std::unique_ptr<BakedPicture>& picture, const DrawRecording& recording, bool opaque) {
  if (softDepth_ > 0) {  // inside a soft layer the picture would have the wrong resolution
    recording.replay(*this);
    return;
  }
  // Finished soft layers and queued triangles came earlier, so they must be on the frame before
  // the picture covers them.
  compositeSoftLayers();
  flush();
  const Size frame = getOutputSize();
  auto* baked = dynamic_cast<SdlBakedPicture*>(picture.get());
  if (!baked || !baked->fits(this, frame)) {
    // Freeing the old picture first means two frame-sized textures need not exist at once.
    picture.reset();
    baked = nullptr;
    if (SDL_Texture* target = makeTarget(static_cast<int>(frame.width), static_cast<int>(frame.height))) {
      baked = new SdlBakedPicture(this, target, frame);
      picture.reset(baked);
    }
  }
  if (!baked) {
    recording.replay(*this);
    return;
  }
  if (!baked->drawnOnce || !(baked->drawn == recording)) {
    redrawInto(baked->texture(), recording);
    baked->drawn = recording;
    baked->drawnOnce = true;
  }
  // An opaque picture replaces the frame's pixels, so blending is switched off for the copy.
  SDL_SetTextureBlendMode(baked->texture(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, baked->texture(), nullptr, nullptr);
  ++stats_.batches;
}

// --- soft layers ----------------------------------------------------------------------------------

namespace {

// The blend of premultiplied colour: the target's colour is added, what lies under it is kept
// by the share its alpha leaves.
const SDL_BlendMode kPremultipliedBlend =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

// Rounds up so that an odd size is still covered: 1081 gives 541. The minimum of 1 keeps a
// zero-sized frame from asking for an empty texture.
int half(float pixels) { return std::max(1, static_cast<int>(std::ceil(pixels / 2))); }

}  // namespace

// Reuses the target while it is half the frame's size and remakes it after a resize. On false
// `softTarget_` is null, and the layer is drawn directly.
bool SdlRenderer::softTargetReady() {
  const Size frame = getOutputSize();
  int w = 0, h = 0;
  if (softTarget_) SDL_QueryTexture(softTarget_, nullptr, nullptr, &w, &h);
  if (softTarget_ && w == half(frame.width) && h == half(frame.height)) return true;
  if (softTarget_) SDL_DestroyTexture(softTarget_);
  softTarget_ = makeTarget(half(frame.width), half(frame.height));
  if (!softTarget_) return false;
  SDL_SetTextureScaleMode(softTarget_, SDL_ScaleModeLinear);
  // Blending onto transparent black leaves colour already multiplied by alpha: red 255 at half
  // alpha is stored as about 128. An ordinary blend would multiply again and give about 64, so a
  // renderer that refuses this mode cannot use the target.
  if (SDL_SetTextureBlendMode(softTarget_, kPremultipliedBlend) == 0) return true;
  logOnce("SdlRenderer premultiplied", "SdlRenderer: this renderer cannot blend premultiplied colour; soft layers are drawn directly");
  SDL_DestroyTexture(softTarget_);
  softTarget_ = nullptr;
  return false;
}

bool SdlRenderer::softUploadReady() {
  int w = 0, h = 0;
  if (softUpload_) SDL_QueryTexture(softUpload_, nullptr, nullptr, &w, &h);
  if (softUpload_ && w == softCanvas_.width() && h == softCanvas_.height()) return true;
  if (softUpload_) SDL_DestroyTexture(softUpload_);
  softUpload_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  softCanvas_.width(), softCanvas_.height());
  if (!softUpload_) return false;
  SDL_SetTextureBlendMode(softUpload_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(softUpload_, SDL_ScaleModeLinear);
  return true;
}

// Chooses where the layer goes and switches drawing to half resolution. Only the outermost call
// does this; nested layers draw into the same place, and each call needs its own endSoftLayer.
void SdlRenderer::beginSoftLayer() {
  if (softDepth_++ > 0) return;
  const Size frame = getOutputSize();
  // Clips are stored in frame pixels and would not fit the half-size target, so a layer begun
  // under a clip is drawn directly.
  if (!clips_.empty()) {
    softMode_ = SoftMode::Direct;
  } else if (drawsOnCpu_) {
    softMode_ = SoftMode::Canvas;
  } else {
    softMode_ = softTargetReady() ? SoftMode::Target : SoftMode::Direct;
  }
  if (softMode_ == SoftMode::Direct) {
    compositeSoftLayers();
    return;
  }
  flush();
  if (softMode_ == SoftMode::Canvas) {
    // A layer that is still pending keeps its pixels, so consecutive layers gather here and reach
    // the frame in one step.
    if (!softPending_) softCanvas_.reset(half(frame.width), half(frame.height));
  } else {
    SDL_SetRenderTarget(renderer_, softTarget_);
    if (!softPending_) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  frameViewport_ = viewport_;
  // For a 1080 pixel wide frame this is 540 / 1080 = 0.5: a scale of 2 becomes 1 and an origin at
  // 100 moves to 50, so the same points land on the smaller target.
  const float shrink = static_cast<float>(half(frame.width)) / frame.width;
  viewport_ = Viewport{viewport_.scale * shrink, viewport_.originPixels * shrink,
                       Size{static_cast<float>(half(frame.width)), static_cast<float>(half(frame.height))}};
}

void SdlRenderer::endSoftLayer() {
  // An end without a begin is ignored, and an inner end only lowers the depth.
  if (softDepth_ == 0 || --softDepth_ > 0 || softMode_ == SoftMode::Direct) return;
  flush();
  if (softMode_ == SoftMode::Target) SDL_SetRenderTarget(renderer_, nullptr);
  // The mode must change before applyClip, which would otherwise set the canvas's clip instead of
  // SDL's.
  softMode_ = SoftMode::Direct;
  viewport_ = frameViewport_;
  applyClip();
  // The copy waits until something else needs the frame, which lets a following layer join this
  // one.
  softPending_ = true;
}

// Converts points to canvas pixels and texture coordinates to texels: 0.25 on a 256 pixel wide
// texture becomes 64.
void SdlRenderer::drawOnCanvas(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
  canvasVertices_.resize(static_cast<std::size_t>(vertexCount));
  const float tw = texture ? static_cast<float>(texture->getPixelsWide()) : 0;
  const float th = texture ? static_cast<float>(texture->getPixelsHigh()) : 0;
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    canvasVertices_[static_cast<std::size_t>(i)] =
        CanvasVertex{viewport_.toPixels(v.position), Vec2{v.texCoord.x * tw, v.texCoord.y * th}, v.color};
  }
  softCanvas_.drawTriangles(texture, canvasVertices_.data(), vertexCount, indices, indexCount);
  ++stats_.cpuDraws;
}

void SdlRenderer::compositeSoftLayers() {
  // An open layer is not complete yet, so it is left alone.
  if (!softPending_ || softDepth_ > 0) return;
  softPending_ = false;
  flush();
  if (!drawsOnCpu_) {
    SDL_RenderCopy(renderer_, softTarget_, nullptr, nullptr);
    ++stats_.batches;
    return;
  }
  if (ownedSurface_) {
    // The offscreen frame is ours: everything queued so far goes onto it, then the canvas.
    SDL_RenderFlush(renderer_);
    SDL_LockSurface(ownedSurface_);
    softCanvas_.blendOnto(static_cast<std::uint8_t*>(ownedSurface_->pixels), ownedSurface_->pitch,
                          ownedSurface_->w, ownedSurface_->h);
    SDL_UnlockSurface(ownedSurface_);
    ++stats_.cpuDraws;
    return;
  }
  if (!softUploadReady()) {
    logOnce("SdlRenderer soft upload", "SdlRenderer: cannot upload the soft layers: %s", SDL_GetError());
    // The pending mark is already cleared, so these layers are dropped and not tried again by the
    // next call.
    return;
  }
  // The upload texture uses SDL's ordinary blend, which expects colour not yet multiplied by
  // alpha, unlike the target above.
  softCanvas_.straightArgb(softPixels_);
  SDL_UpdateTexture(softUpload_, nullptr, softPixels_.data(), softCanvas_.width() * 4);
  SDL_RenderCopy(renderer_, softUpload_, nullptr, nullptr);
  ++stats_.batches;
}

}  // namespace engine
