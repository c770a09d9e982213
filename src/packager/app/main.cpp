/*
 * Runs the one step named on the command line, and turns an exception into a message on stderr and
 * exit code 1.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "packager/app/Steps.h"

namespace {

int runStep(int argc, char** argv) {
    std::string step;
    std::string content;
    std::string root;
    std::string listFile;
    CLI::App app("Runs one step of turning content/ into package/ and server-data/.");
    // The accepted names are the keys of the map, so at() below finds the step.
    app.add_option("step", step, "What to make")->required()->check(CLI::IsMember(packager::steps()));
    app.add_option("--content", content, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--output", root, "The folder that holds package/ and server-data/")->required();
    app.add_option("--list", listFile, "Where the step keeps the list of its files")->required();
    CLI11_PARSE(app, argc, argv);

    packager::Output output(root, std::filesystem::absolute(listFile));
    packager::steps().at(step)(content, output);
    // Reached only when the step has not thrown: a failed step removes no old files and leaves the
    // previous list in place.
    output.finish();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return runStep(argc, argv);
    } catch (const std::exception& mistake) {
        fmt::print(stderr, "{}\n", mistake.what());
        return 1;
    }
}
