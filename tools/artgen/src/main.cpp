// artgen: draws all of Gravetally's sprite sheets and pictures from the manifest.
//
//   artgen --manifest DIR --out RESDIR --font-display FILE --font-plain FILE [--jobs N]
//       writes RESDIR/res/plist/<sheet>.plist + .png for every sheet, and every "file" row
//       as its own PNG under RESDIR.
//   artgen ... --contact DIR [--filter TEXT] [--cell PX]
//       writes one contact sheet per sheet (DIR/<sheet with / as _>.png) instead; --filter
//       keeps only frames whose name contains TEXT.
// Sheets are drawn in parallel, one thread per sheet; the output does not depend on the
// number of threads.
#include "draw/registry.h"
#include "manifest.h"
#include "sheet/contact_sheet.h"
#include "sheet/frame_image.h"
#include "sheet/sheet_writer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace artgen;

struct Options {
  std::string manifest, out, contact, filter, fontDisplay, fontPlain;
  // Zero or less means one thread per hardware thread.
  int jobs = 0;
  int cell = 128;
};

// Reads the arguments as key and value pairs and rejects an unknown key. A cell size that is small
// or not a number becomes 32.
bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--manifest") o.manifest = v;
    else if (k == "--out") o.out = v;
    else if (k == "--contact") o.contact = v;
    else if (k == "--filter") o.filter = v;
    else if (k == "--font-display") o.fontDisplay = v;
    else if (k == "--font-plain") o.fontPlain = v;
    else if (k == "--jobs") o.jobs = std::atoi(v.c_str());
    else if (k == "--cell") o.cell = std::max(32, std::atoi(v.c_str()));
    else return false;
  }
  // Either output mode is enough; if both are given, runJob lets the contact sheets win.
  return !o.manifest.empty() && (!o.out.empty() || !o.contact.empty());
}

// All the frames of one sheet, handled by a single worker. The pointers refer to main's frame
// vector, which must not grow or move while jobs exist.
struct Job {
  std::string sheet;
  std::vector<const FrameSpec*> frames;
  long pixels = 0;  // rough cost, for scheduling the big sheets first
};

// Draws, crops and writes one job; returns an error text or "".
std::string runJob(const Job& job, const Registry& registry, const Options& o, std::string& report) {
  // The sheet name "file" marks standalone pictures: each is written uncropped at its manifest
  // size, with the frame name as its path under the output directory. In contact mode they take
  // the ordinary route below.
  if (job.sheet == "file" && o.contact.empty()) {
    for (const FrameSpec* f : job.frames) {
      // The lookup can be dereferenced because main stops before any drawing if a routine is
      // unknown.
      Surface s = drawFrame(*f, *registry.find(f->routine));
      std::filesystem::path p = std::filesystem::path(o.out) / f->name;
      std::error_code ec;
      // The error code only keeps this from throwing; a directory that couldn't be made shows up
      // as a failed PNG write.
      std::filesystem::create_directories(p.parent_path(), ec);
      if (cairo_surface_write_to_png(s.get(), p.string().c_str()) != CAIRO_STATUS_SUCCESS) {
        return "cannot write " + p.string();
      }
      report += "  " + f->name + " " + std::to_string(f->width) + "x" + std::to_string(f->height) + "\n";
    }
    return "";
  }
  std::vector<FrameImage> images;
  images.reserve(job.frames.size());
  for (const FrameSpec* f : job.frames) {
    if (!o.filter.empty() && f->name.find(o.filter) == std::string::npos) continue;
    Surface s = drawFrame(*f, *registry.find(f->routine));
    images.push_back(cropFrame(f->name, s.get()));
  }
  if (!o.contact.empty()) {
    // A filter that matches nothing on this sheet is not an error; no picture is written.
    if (images.empty()) return "";
    std::string file = job.sheet;
    // Flattens the sheet name into one file name, so "a/b" becomes "a_b.png" and needs no
    // subdirectory.
    std::replace(file.begin(), file.end(), '/', '_');
    std::string path = (std::filesystem::path(o.contact) / (file + ".png")).string();
    if (!writeContactSheet(path, job.sheet, images, o.cell)) return "cannot write " + path;
    report += "  " + path + "\n";
    return "";
  }
  SheetStats stats;
  std::string error;
  if (!writeSheet(o.out, job.sheet, images, stats, error)) return error;
  // snprintf cuts an overlong line to fit the buffer.
  char line[160];
  std::snprintf(line, sizeof line, "  %-28s %4d frames  %4d x %4d\n", job.sheet.c_str(), stats.frames,
                stats.atlasW, stats.atlasH);
  report += line;
  return "";
}

}  // namespace

// Checks everything before drawing anything, then hands the sheets to the workers. Returns 2 for
// bad usage, 1 for a font, manifest or write error and 0 otherwise.
int main(int argc, char** argv) {
  Options o;
  if (!parseArgs(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: artgen --manifest DIR (--out RESDIR | --contact DIR [--filter TEXT] [--cell PX])\n"
                 "              --font-display FILE --font-plain FILE [--jobs N]\n");
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  if (!loadFonts(o.fontDisplay, o.fontPlain)) {
    std::fprintf(stderr, "artgen: cannot load the fonts '%s' and '%s'\n", o.fontDisplay.c_str(),
                 o.fontPlain.c_str());
    return 1;
  }

  // Problems are collected rather than stopping at the first, so one run lists them all.
  std::vector<std::string> errors;
  std::vector<FrameSpec> frames = readManifest(o.manifest, errors);
  Registry registry;
  std::map<std::string, Job> jobs;
  std::set<std::string> names;
  for (const FrameSpec& f : frames) {
    if (registry.find(f.routine) == nullptr) {
      errors.push_back(f.name + ": unknown routine '" + f.routine + "'");
      continue;
    }
    // The key includes the sheet, so the same frame name may appear on different sheets but not
    // twice on one.
    if (!names.insert(f.sheet + "|" + f.name).second) {
      errors.push_back(f.name + ": listed twice on " + f.sheet);
      continue;
    }
    Job& j = jobs[f.sheet];
    j.sheet = f.sheet;
    j.frames.push_back(&f);
    // Widened before multiplying, so the product is computed as long rather than int.
    j.pixels += static_cast<long>(f.width) * f.height;
  }
  if (!errors.empty()) {
    for (const auto& e : errors) std::fprintf(stderr, "artgen: %s\n", e.c_str());
    return 1;
  }

  std::vector<const Job*> order;
  // Pointers to map elements stay valid as long as the map isn't erased from, and it doesn't
  // change after this.
  for (const auto& [name, job] : jobs) order.push_back(&job);
  // Starting the largest first avoids one big sheet running alone at the end. Ties keep the map's
  // name order, so the report order is repeatable.
  std::stable_sort(order.begin(), order.end(), [](const Job* a, const Job* b) { return a->pixels > b->pixels; });

  // One slot per job, sized up front, so workers write to separate strings and need no lock.
  std::vector<std::string> reports(order.size()), failures(order.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // The atomic increment gives each index to exactly one worker; a worker ends when the index
    // passes the last job.
    for (std::size_t i = next++; i < order.size(); i = next++) {
      failures[i] = runJob(*order[i], registry, o, reports[i]);
    }
  };
  // hardware_concurrency may return 0 when unknown, hence the minimum of 1. Threads beyond the
  // number of jobs would sit idle: 8 cores and 3 sheets give 3.
  int threads = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::min<int>(threads, static_cast<int>(order.size()));
  std::vector<std::thread> pool;
  // Starts at 1 because the main thread runs the worker as well.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();

  int status = 0;
  // Printed after all threads have joined and in job order, so lines don't interleave. One failed
  // job doesn't stop the others, but it makes the exit status 1.
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::fputs(reports[i].c_str(), stdout);
    if (!failures[i].empty()) {
      std::fprintf(stderr, "artgen: %s\n", failures[i].c_str());
      status = 1;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: %zu frames, %zu sheets/files, %.2f s on %d threads\n", frames.size(), order.size(),
              seconds, threads);
  return status;
}
