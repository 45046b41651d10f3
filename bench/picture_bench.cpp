#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/file.h"
#include "platform/render/picture_claims.h"
#include "platform/render/texture.h"

namespace {

/// Every PNG and JPEG file among the shipped assets.
std::vector<Core::Bytes> ShippedPictures() {
    std::vector<Core::Bytes> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ASSET_FOLDER)) {
        const std::filesystem::path extension = entry.path().extension();
        if (extension == ".png" || extension == ".jpg") pictures.push_back(Core::File::ReadBytes(entry.path()));
    }
    return pictures;
}

/// Times decoding them all, with the check of their claims that it begins with.
void Decode(benchmark::State& state) {
    const std::vector<Core::Bytes> pictures = ShippedPictures();
    for (auto _ : state) {
        for (const Core::Bytes& file : pictures) benchmark::DoNotOptimize(Engine::Texture::Decode(file));
    }
}

/// Times only the check, which inflates each PNG once more.
void CheckClaims(benchmark::State& state) {
    const std::vector<Core::Bytes> pictures = ShippedPictures();
    for (auto _ : state) {
        for (const Core::Bytes& file : pictures) Engine::CheckPictureClaims(file);
    }
}

}  // namespace

BENCHMARK(Decode)->Name("Pictures/Decode")->Unit(benchmark::kMillisecond);
BENCHMARK(CheckClaims)->Name("Pictures/CheckClaims")->Unit(benchmark::kMillisecond);
