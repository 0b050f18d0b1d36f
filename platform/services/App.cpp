/*
 * Remembers that the app was told to end and passes that request on to the player.
 */
#include "platform/services/App.h"

#include "platform/player/Player.h"

namespace cb {
namespace {
bool& quitGiven() {
    static bool given = false;
    return given;
}
} // namespace

void App::quit() {
    quitGiven() = true;
    player().requestExit();
}

bool App::exited() {
    return quitGiven();
}

void App::reset() {
    quitGiven() = false;
}

} // namespace cb
