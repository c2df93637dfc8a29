// Drawing cost of a crowd of sprites, headless.
//
// BM_DrawRotatedSprites/N: one frame's drawing of N sprites (32 x 32 points, each rotated and
// scaled differently, spread over the design area) through the node tree into SDL's software
// renderer on a 1024 x 768 offscreen surface: transforms, quad building, batching, rasterising,
// and the final flush. All sprites share one texture, so they go out as one batch.
// BM_DrawRotatedSpritesEightTextures/N: the same, with the sprites' textures alternating among 8,
// so every sprite starts a new batch (the worst case for batching).
// BM_BuildQuadsOnly/N: the same tree drawn into a renderer that discards everything, i.e. the
// engine's own share (tree walk, transforms, quads) without SDL's rasteriser.
// "items" are sprites; counters give the batches per frame.
//
//   cmake --build build --target gt_draw_bench && build/benchmarks/gt_draw_bench

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/sdl_renderer.h"
#include "engine/gfx/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace {

using namespace engine;

Texture* makeTexture(std::uint8_t tint) {
  Image image(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(x * 8), p[1] = static_cast<std::uint8_t>(y * 8), p[2] = tint;
      p[3] = (x + y) % 7 == 0 ? 128 : 255;
    }
  }
  return Texture::createWithImage(std::move(image));
}

// A root node holding `count` rotated sprites on `textures`.
RefPtr<Node> makeCrowd(int count, const std::vector<RefPtr<Texture>>& textures) {
  RefPtr<Node> root = Node::create();
  for (int i = 0; i < count; ++i) {
    Sprite* sprite = Sprite::createWithTexture(textures[i % textures.size()].get());
    sprite->setPosition(static_cast<float>((i * 37) % 1024), static_cast<float>((i * 53) % 768));
    sprite->setRotation(static_cast<float>((i * 29) % 360));
    sprite->setScale(0.75f + static_cast<float>(i % 5) * 0.25f, 1.0f);
    sprite->setOpacity(static_cast<std::uint8_t>(155 + i % 100));
    root->addChild(sprite);
  }
  AutoreleasePool::current().drain();
  return root;
}

void drawCrowd(benchmark::State& state, int textureCount) {
  const int count = static_cast<int>(state.range(0));
  std::vector<RefPtr<Texture>> textures;
  for (int t = 0; t < textureCount; ++t) textures.emplace_back(makeTexture(static_cast<std::uint8_t>(t * 30)));
  RefPtr<Node> root = makeCrowd(count, textures);
  auto renderer = SdlRenderer::createOffscreen(1024, 768);
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  for (auto _ : state) {
    renderer->clear(Color4B{0, 0, 0, 255});
    renderer->resetStats();
    root->visit(*renderer, DrawContext{});
    renderer->present();
    benchmark::ClobberMemory();
  }
  state.counters["batches"] = static_cast<double>(renderer->getStats().batches);
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_DrawRotatedSprites(benchmark::State& state) { drawCrowd(state, 1); }
void BM_DrawRotatedSpritesEightTextures(benchmark::State& state) { drawCrowd(state, 8); }

class DiscardingRenderer : public Renderer {
public:
  void drawTriangles(Texture*, const Vertex* vertices, int, const int*, int) override {
    benchmark::DoNotOptimize(vertices);
  }
  void pushClip(const Rect&) override {}
  void popClip() override {}
};

void BM_BuildQuadsOnly(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<RefPtr<Texture>> textures{makeTexture(0)};
  RefPtr<Node> root = makeCrowd(count, textures);
  DiscardingRenderer renderer;
  for (auto _ : state) root->visit(renderer, DrawContext{});
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_DrawRotatedSprites)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRotatedSpritesEightTextures)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildQuadsOnly)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
