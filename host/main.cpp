#include "platform/backend/AppMain.h"

int main(int argc, char** argv) {
    cb::AppParts parts;
    return cb::runApp(cb::parseAppOptions(argc, argv), parts);
}
