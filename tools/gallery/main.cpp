// The entry of pelu-gallery: renders the game's pictures and figures into PNG contact sheets.
//   pelu-gallery [OUT_DIR] [--root DIR]
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/Runner.hpp"
#include "engine/platform/FileUtils.hpp"
#include "tools/gallery/Gallery.hpp"

// Turns the command line into an output folder and a game root, points the shared FileUtils at
// that root and its res/ folder, and hands over to the gallery. The file lookup has to be set up
// first, since the gallery finds its files through it. Help exits with 0, a bad command line with
// 2, otherwise the gallery's own code is returned.
int main(int argc, char** argv) {
    CLI::App cli{"Renders every picture, armature and patient costume of res/ into PNG contact sheets."};
    cli.name("pelu-gallery");
    std::string outDir = "build/gallery";
    std::string root;
    cli.add_option("OUT_DIR", outDir, "Folder for the sheets (default build/gallery)");
    cli.add_option("--root", root,
                   "Folder that holds res/ (default: $PELU_ROOT, or the nearest above the program)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "pelu-gallery: %s\nRun with --help for the options.\n", e.what());
        return 2;
    }
    auto& files = stage::FileUtils::instance();
    files.setRootFolder(root.empty() ? findGameRoot(argc > 0 ? argv[0] : nullptr) : root);
    files.addSearchPath("res/");
    return gallery::runGallery(outDir);
}
