#include "ostrel/shell/StartupFailure.h"
#include "platform/runtime/Application.h"
#include "vostrane/shell/vostrane_mobile.h"

int main(int argc, char** argv) {
    return platform::runApplication("Vostrane", argc, argv, [] { platform::create<vostrane::vostrane_mobile>(); });
}
