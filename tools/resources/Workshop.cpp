/*
 * Gathers the source files of one kind: those that lie in an assets folder and those that its
 * Python scripts generate. Each script writes into a folder got from the cache under a key of its
 * name, its text and the text of all shared modules, so an edit to a shared module changes every
 * key.
 */
#include "tools/resources/Workshop.hpp"

#include <set>
#include <stdexcept>

#include "tools/resources/Jobs.hpp"

namespace resources {
namespace {

bool isSharedModule(const Path& script) { return script.filename().string().starts_with('_'); }

// Any script may import any of them.
std::string sharedModules(const Path& assets) {
  std::string all;
  for (const Path& script : filesBelow(assets, ".py")) {
    if (isSharedModule(script))
      all += script.lexically_relative(assets).string() + contentsOf(script);
  }
  return all;
}

}  // namespace

std::vector<Path> Workshop::sources(const Path& folder, std::string_view extension) {
  std::vector<Path> scripts = filesBelow(assets / folder, ".py");
  std::erase_if(scripts, isSharedModule);
  const std::string modules = sharedModules(assets);

  std::vector<Path> outputs(scripts.size());
  // Each job writes only its own element of outputs, which is sized beforehand, so the jobs need
  // no lock.
  inParallel(scripts.size(), [&](std::size_t i) {
    const std::string name = scripts[i].lexically_relative(assets);
    outputs[i] =
        cache.folderFor({"script", name, contentsOf(scripts[i]), modules}, [&](const Path& out) {
          run({"python3", "-B", scripts[i], out});
        });
  });

  std::vector<Path> files = filesBelow(assets / folder, extension);
  for (const Path& output : outputs) {
    for (const Path& file : filesBelow(output, extension)) files.push_back(file);
  }
  std::set<Path> names;
  for (const Path& file : files) {
    // Only the file name counts, not its folder: a/x.svg and b/x.svg clash.
    if (names.insert(file.filename()).second) continue;
    throw std::runtime_error("Two of the " + folder.string() + " are " + file.filename().string());
  }
  return files;
}

}  // namespace resources
