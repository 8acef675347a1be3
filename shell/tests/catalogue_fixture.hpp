/*
 * Helpers that turn paths and text into builder inputs, build an image from them, open that image
 * as a Catalogue and turn bytes back into text. A failed build records a test failure and yields
 * an empty buffer, which open_image then refuses by throwing, so the test stops there.
 */
#pragma once
// Small catalogues made in the test process with the same builder the build uses.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue_builder.hpp"

namespace tenvo::catalogue::testing {

inline InputFile text_file(std::string path, std::string_view text) {
    return {std::move(path), std::vector<std::uint8_t>(text.begin(), text.end())};
}

inline std::vector<std::byte> make_image(std::vector<InputFile> files) {
    BuildOptions options;
    options.quality_small = 5;
    options.quality_large = 1;
    auto image = build_image(std::move(files), options);
    EXPECT_TRUE(image.ok()) << (image.ok() ? "" : image.error().message());
    return image.ok() ? std::move(image.value()) : std::vector<std::byte>{};
}

inline Catalogue open_image(const std::vector<std::byte>& image) {
    auto catalogue = Catalogue::open(image);
    if (!catalogue.ok()) throw std::runtime_error(catalogue.error().message());
    return catalogue.value();
}

inline std::string as_text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace tenvo::catalogue::testing
