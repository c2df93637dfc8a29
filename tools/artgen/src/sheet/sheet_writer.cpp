/*
 * Packs a sheet's cropped frames into one atlas, draws them with cairo, and writes the atlas as a
 * PNG plus a property list. writeSheet takes one position per frame from packShelves and uses it
 * both for drawing and for the PlacedFrame record, so picture and list agree. plistText builds its
 * text from those records alone and touches no file. The records point into the caller's frames
 * vector, which must not be resized until the text is built.
 */
#include "sheet/sheet_writer.h"

#include "sheet/packer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace artgen {

namespace {

constexpr int kPadding = 2;
constexpr int kMaxAtlasSide = 4096;

// Formats a coordinate: integers plainly, halves (from odd crop sizes) as "x.5".
std::string num(double v) {
  char buf[32];
  // %g keeps six significant digits and drops trailing zeros, so 12.0 gives "12" and 4095.5 stays
  // exact.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string pointText(double x, double y) {
  std::string text(1, '{');
  text.append(num(x)).append(1, ',').append(num(y)).append(1, '}');
  return text;
}

std::string rectText(double x, double y, double w, double h) {
  std::string text(1, '{');
  text.append(pointText(x, y)).append(1, ',').append(pointText(w, h)).append(1, '}');
  return text;
}

}  // namespace

std::string plistText(const std::vector<PlacedFrame>& frames, const std::string& textureName,
                      int atlasW, int atlasH) {
  // Sorting a copy leaves the caller's order alone; only pointers and coordinates are copied, not
  // pixels.
  std::vector<PlacedFrame> sorted = frames;
  std::sort(sorted.begin(), sorted.end(),
            [](const PlacedFrame& a, const PlacedFrame& b) { return a.image->name < b.image->name; });
  std::string out;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
  out += "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
  for (const PlacedFrame& f : sorted) {
    const FrameImage& im = *f.image;
    // A crop at x 10, 41 wide, on a canvas 100 wide gives 10 + 20.5 - 50 = -19.5, left of centre.
    // Dividing by 2.0 keeps the half.
    double offX = im.cropX + im.cropW / 2.0 - im.sourceW / 2.0;
    // The subtraction is reversed to turn y upwards: a crop at y 10, 20 high, on a canvas 80 high
    // gives 40 - 20 = 20, above centre.
    double offY = im.sourceH / 2.0 - (im.cropY + im.cropH / 2.0);
    out += "    <key>" + im.name + "</key>\n    <dict>\n";
    out += "      <key>frame</key>\n      <string>" + rectText(f.x, f.y, im.cropW, im.cropH) + "</string>\n";
    out += "      <key>offset</key>\n      <string>" + pointText(offX, offY) + "</string>\n";
    out += "      <key>rotated</key>\n      <false/>\n";
    out += "      <key>sourceColorRect</key>\n      <string>" +
           rectText(im.cropX, im.cropY, im.cropW, im.cropH) + "</string>\n";
    out += "      <key>sourceSize</key>\n      <string>" + pointText(im.sourceW, im.sourceH) +
           "</string>\n    </dict>\n";
  }
  out += "  </dict>\n  <key>metadata</key>\n  <dict>\n";
  out += "    <key>format</key>\n    <integer>2</integer>\n";
  out += "    <key>realTextureFileName</key>\n    <string>" + textureName + "</string>\n";
  out += "    <key>size</key>\n    <string>" + pointText(atlasW, atlasH) + "</string>\n";
  out += "    <key>textureFileName</key>\n    <string>" + textureName + "</string>\n";
  out += "  </dict>\n</dict>\n</plist>\n";
  return out;
}

bool writeSheet(const std::string& resRoot, const std::string& sheet, std::vector<FrameImage>& frames,
                SheetStats& stats, std::string& error) {
  std::vector<PackSize> sizes;
  sizes.reserve(frames.size());
  for (const FrameImage& f : frames) sizes.push_back({f.cropW, f.cropH});
  auto packed = packShelves(sizes, kPadding, kMaxAtlasSide);
  if (!packed) {
    error = sheet + ": frames do not fit a " + std::to_string(kMaxAtlasSide) + " px atlas";
    return false;
  }

  Surface atlas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packed->atlasW, packed->atlasH));
  cairo_t* cr = cairo_create(atlas.get());
  // SOURCE copies colour and alpha as they are instead of blending with the atlas.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  std::vector<PlacedFrame> placed;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    int x = packed->positions[i].w, y = packed->positions[i].h;
    // The offset puts the frame's pixel (0,0) at the packed corner; the rectangle then limits the
    // copy to the crop's size, leaving neighbours and padding untouched.
    cairo_set_source_surface(cr, frames[i].pixels.get(), x, y);
    cairo_rectangle(cr, x, y, frames[i].cropW, frames[i].cropH);
    cairo_fill(cr);
    placed.push_back({&frames[i], x, y});
  }
  cairo_destroy(cr);

  std::filesystem::path base = std::filesystem::path(resRoot) / "res" / "plist" / sheet;
  std::error_code ec;
  // With an error code this overload reports failure without throwing; a folder that could not be
  // made shows up as the failed PNG write below.
  std::filesystem::create_directories(base.parent_path(), ec);
  std::string textureName = base.filename().string() + ".png";
  std::string pngPath = base.string() + ".png";
  if (cairo_surface_write_to_png(atlas.get(), pngPath.c_str()) != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + pngPath;
    return false;
  }
  std::ofstream plist(base.string() + ".plist", std::ios::binary | std::ios::trunc);
  plist << plistText(placed, textureName, packed->atlasW, packed->atlasH);
  if (!plist) {
    error = "cannot write " + base.string() + ".plist";
    return false;
  }
  // Set only once both files are written, so a false return leaves the caller's stats unchanged.
  stats = {packed->atlasW, packed->atlasH, static_cast<int>(frames.size())};
  return true;
}

}  // namespace artgen
