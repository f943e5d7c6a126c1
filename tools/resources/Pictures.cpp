/*
 * Turns SVG pictures into packed sheets, stencils and JPEG backgrounds. Each kind goes through the
 * cache, where an outside program renders the picture and the result is packed, traced or encoded,
 * and is then put into the output tree. Work on separate pictures, sheets and stencils runs in
 * parallel, with results kept by index so that their order does not depend on the threads.
 */
#include "tools/resources/Pictures.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "tools/resources/Jobs.hpp"
#include "tools/resources/Lettering.hpp"
#include "tools/resources/Sheets.hpp"
#include "tools/resources/StencilTracer.hpp"

namespace resources {
namespace {

stage::Image load(const Path& png) {
  auto image = stage::Image::decode(contentsOf(png));
  if (!image) throw std::runtime_error(png.filename().string() + " is too large");
  return std::move(*image);
}

// The PNG file of a picture at the content scale. Names are unique within a `kind`.
Path render(Cache& cache, std::string_view kind, const Path& svg) {
  const std::string name = svg.stem().string() + ".png";
  const auto make = [&](const Path& out) {
    run({"rsvg-convert", "--zoom", std::to_string(ContentScale), "--output", out / name, svg});
  };
  // `kind` is part of the key, so a background and a sheet picture with the same name and contents
  // get separate entries, as threads must not ask for the same one at once.
  return cache.folderFor({"render", kind, name, contentsOf(svg)}, make) / name;
}

// The picture stretched to a stencil's square; only its lettering, if it marks any.
stage::Image renderLettering(const Path& svg, const Path& scratch) {
  const std::string source = contentsOf(svg);
  // The mark is sought as plain text, in either kind of quotes.
  const bool marked = source.find("id=\"lettering\"") != source.npos ||
                      source.find("id='lettering'") != source.npos;
  // Visibility is inherited but can be set again further down, so the lettering shows inside a
  // hidden picture. Clip paths and masks must stay visible, or they would cut away what they apply
  // to.
  store(scratch / "only.css",
        marked ? "svg { visibility: hidden } #lettering, clipPath, mask { visibility: visible }"
               : "");
  const std::string side = std::to_string(StencilSide);
  run({"rsvg-convert", "--width", side, "--height", side, "--stylesheet", scratch / "only.css",
       "--output", scratch / "shape.png", svg});
  return load(scratch / "shape.png");
}

void buildStencil(Workshop& workshop, const std::vector<Path>& pictures, const std::string& line) {
  std::string name, picture;
  int count = 0;
  // A missing field, or a count that is not a positive number, is refused here. A picture is named
  // by its file name alone, without folders.
  if (!(std::istringstream(line) >> name >> picture >> count) || count <= 0) {
    throw std::runtime_error("Expected a name, a picture and a number of runs");
  }
  const auto svg = std::ranges::find(pictures, Path(picture), &Path::filename);
  if (svg == pictures.end()) throw std::runtime_error("There is no such picture");

  const auto make = [&](const Path& out) {
    // The stylesheet and the rendered shape go into the same cache folder as the runs, so stencils
    // made at once do not share scratch files.
    store(out / "runs", describe(trace(renderLettering(*svg, out), count)));
  };
  // The whole line is part of the key, so changing the count traces the picture again.
  const Path traced = workshop.cache.folderFor({"stencil", line, contentsOf(*svg)}, make);
  workshop.tree.put(GeneralFolder / "stencils" / (name + ".txt"), contentsOf(traced / "runs"));
}

}  // namespace

void buildSheets(Workshop& workshop, const std::vector<Path>& pictures) {
  std::vector<Path> rendered(pictures.size());
  inParallel(pictures.size(),
             [&](auto i) { rendered[i] = render(workshop.cache, "frame", pictures[i]); });

  // A path in the cache stands for its contents.
  std::string all;
  // The path contains the fingerprint of the picture, so one changed picture changes this text and
  // all sheets are packed again.
  for (const Path& png : rendered) all += png;
  const Path packed = workshop.cache.folderFor({"sheets", all}, [&](const Path& out) {
    std::vector<Frame> frames(rendered.size());
    inParallel(frames.size(), [&](auto i) {
      frames[i] = {rendered[i].filename(), load(rendered[i])};
      // This needs the SVG, as the rendered image no longer knows its text. Both lists share their
      // indexes.
      frames[i].lettering = smallestLettering(contentsOf(pictures[i]));
    });
    const std::vector<Sheet> sheets = pack(std::move(frames));
    inParallel(sheets.size(), [&](auto i) {
      const std::string stem = "pack-" + std::to_string(i);
      store(out / (stem + ".png"), draw(sheets[i]).encodePng());
      store(out / (stem + ".plist"), describe(sheets[i], i, sheets.size()));
    });
  });
  // This stands outside the cached step because the sheets must be put into the tree on every
  // build, or they would be removed as stale.
  for (const Path& file : filesBelow(packed)) {
    workshop.tree.put(PackageFolder / file.filename(), contentsOf(file));
  }
}

void buildStencils(Workshop& workshop, const std::vector<Path>& pictures) {
  std::vector<std::string> lines;
  // Without this file there are simply no stencils.
  std::istringstream list(stage::readFile(workshop.assets / "stencils.txt").value_or(""));
  // Skipping white space before each line passes over blank lines and indentation.
  for (std::string line; std::getline(list >> std::ws, line);) {
    if (!line.starts_with('#')) lines.push_back(line);
  }
  inParallel(lines.size(), [&](auto i) {
    try {
      buildStencil(workshop, pictures, lines[i]);
    } catch (const std::exception& error) {
      // The error is thrown anew with the line in it, since a message such as "There is no such
      // picture" would not tell which entry is meant.
      throw std::runtime_error("stencils.txt, \"" + lines[i] + "\": " + error.what());
    }
  });
}

void buildBackgrounds(Workshop& workshop) {
  const std::vector<Path> backgrounds = workshop.sources("backgrounds", ".svg");
  inParallel(backgrounds.size(), [&](auto i) {
    const Path png = render(workshop.cache, "background", backgrounds[i]);
    const std::string name = png.stem().string() + ".jpg";
    const auto make = [&](const Path& out) { store(out / name, load(png).encodeJpeg()); };
    // The PNG's path changes with its contents, so it can serve as the key without reading the
    // file.
    const Path folder = workshop.cache.folderFor({"jpeg", png.native()}, make);
    workshop.tree.put(PackageFolder / name, contentsOf(folder / name));
  });
}

}  // namespace resources
