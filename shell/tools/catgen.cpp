// Build step: packs the client's build output and the static assets into the catalogue image
// that the shell links in.
//   catgen --out FILE [--quality-small N] [--quality-large N] FOLDER...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue_builder.hpp"

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::vector<std::filesystem::path> roots;
    tenvo::catalogue::BuildOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
        // At the last argument a flag has no value, so it falls through to the folder branch:
        // "catgen --out" alone makes "--out" a root, leaves out empty and prints the usage.
        const bool has_value = i + 1 < argc;
        if (arg == "--out" && has_value) {
            out = argv[++i];  // NOLINT
        } else if (arg == "--quality-small" && has_value) {
            // std::atoi yields 0 for text that is not a number, and no error is reported.
            options.quality_small = std::atoi(argv[++i]);  // NOLINT
        } else if (arg == "--quality-large" && has_value) {
            options.quality_large = std::atoi(argv[++i]);  // NOLINT
        } else {
            // Any other argument, including an unknown flag, is taken as a folder.
            roots.emplace_back(arg);
        }
    }
    // Exit code 2 marks a usage error and 1 marks a failed build.
    if (out.empty() || roots.empty()) {
        std::fputs("usage: catgen --out FILE [--quality-small N] [--quality-large N] FOLDER...\n", stderr);
        return 2;
    }
    auto files = tenvo::catalogue::collect_files(roots);
    if (!files) {
        std::fprintf(stderr, "catgen: %s\n", files.error().message().c_str());
        return 1;
    }
    const bool has_start_page =
        std::any_of(files->begin(), files->end(), [](const auto& f) { return f.path == "/index.html"; });
    if (!has_start_page) {
        std::fputs("catgen: the catalogue needs /index.html (build the client first)\n", stderr);
        return 1;
    }
    // The count is read here because the file list is moved into build_image on the next line.
    const auto count = files->size();
    auto image = tenvo::catalogue::build_image(std::move(files.value()), options);
    if (!image) {
        std::fprintf(stderr, "catgen: %s\n", image.error().message().c_str());
        return 1;
    }
    // The image goes to a sibling ".tmp" file and is renamed only after a complete write, so OUT
    // never holds a partial image.
    const auto temp = out.string() + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(image->data()),
                   static_cast<std::streamsize>(image->size()));  // NOLINT
        // This one check also catches a failed open, since a stream that failed to open writes
        // nothing and stays failed.
        if (!file) {
            std::fprintf(stderr, "catgen: cannot write %s\n", temp.c_str());
            return 1;
        }
    }
    std::filesystem::rename(temp, out);
    std::printf("catgen: %zu files, %zu bytes\n", count, image->size());
    return 0;
}
