// A manual check of the window backend: a few shapes, a text and a button.
// Clicking the button turns the square's colour; keys and clicks are written
// to stdout. With --keep-back a listener cancels Back, so Back no longer ends
// the app. Not run by ctest.
#include <cstring>
#include <iostream>

#include "platform/backend/sdl/Window.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/render/TextLayout.h"

using namespace cb;

namespace {

// The circle is centred on the shape's own origin, so setX and setY place its centre and a
// rotation turns it on the spot.
Ref<Shape> disc(double r, uint32_t rgb) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(3, 0x000000);
    s->graphics().beginFill(rgb);
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    return s;
}

} // namespace

int main(int argc, char** argv) {
    // Only the first argument is looked at, and argc is tested first so that argv[1] is not
    // compared when it is absent.
    bool keepBack = argc > 1 && std::strcmp(argv[1], "--keep-back") == 0;
    Library::setAssetRoot(CB_ASSETS_DIR);
    // CB_ASSETS_DIR has to be a string literal, since the folder name is joined to it at compile
    // time.
    text::setFontFolder(CB_ASSETS_DIR "/fonts");
    auto& stage = player().stage();

    auto back = std::make_shared<Shape>();
    back->graphics().beginFill(0xFFF6E0);
    back->graphics().drawRect(0, 0, 800, 480);
    back->graphics().endFill();
    stage.addChild(back);

    auto square = std::make_shared<Shape>();
    square->graphics().lineStyle(3, 0x000000);
    square->graphics().beginFill(0xFFFFFF);
    square->graphics().drawRect(0, 0, 200, 200);
    square->graphics().endFill();
    square->setX(60);
    square->setY(140);
    stage.addChild(square);

    auto title = std::make_shared<TextField>();
    TextFormat f;
    f.size = 32;
    f.bold = true;
    f.color = 0x224488;
    f.align = TextFormat::Align::Center;
    title->setDefaultFormat(f);
    // The box is as wide as the 800 backdrop and x is left alone, so centred text sits in the
    // middle of the scene.
    title->setBox(800, 50);
    title->setY(20);
    title->setText("Crayon Box window check");
    stage.addChild(title);

    auto status = std::make_shared<TextField>();
    TextFormat sf;
    sf.size = 20;
    status->setDefaultFormat(sf);
    status->setBox(420, 120);
    status->setX(320);
    status->setY(300);
    status->setText("Tap the red button.");
    stage.addChild(status);

    auto button = std::make_shared<Button>();
    button->setState(Button::Up, disc(50, 0xEE3333));
    // Both discs share one centre, so pressing shrinks the button evenly from radius 50 to 46 as
    // it darkens.
    button->setState(Button::Down, disc(46, 0xAA1111));
    button->setX(450);
    button->setY(200);
    stage.addChild(button);

    auto spinner = disc(12, 0x33AA33);
    spinner->setX(700);
    spinner->setY(200);
    stage.addChild(spinner);
    stage.onAny(ev::EnterFrame, [&](Event&) { spinner->setRotation(spinner->rotation() + 10); });
    // A plain disc looks the same at every angle; this line from the centre to the rim at 12 makes
    // the turning visible.
    spinner->graphics().lineStyle(3, 0x000000);
    spinner->graphics().moveTo(0, 0);
    spinner->graphics().lineTo(12, 0);

    const uint32_t colours[] = {0xFFDD55, 0x88CCFF, 0xFF8888, 0x99DD77};
    int clicks = 0;
    // The listeners capture main's locals by reference, which holds because those locals outlive
    // the runWindow call below.
    button->onAny(ev::Click, [&](Event& e) {
        auto& pe = static_cast<PointerEvent&>(e);
        // The index uses the count before it is raised: click 1 takes colours[0], click 4 takes
        // colours[3] and click 5 starts again at colours[0]. The 4 must match the array's length.
        square->setColorTransform(ColorTransform::tint(colours[clicks % 4]));
        ++clicks;
        status->setText("Clicks: " + std::to_string(clicks));
        std::cout << "click " << pe.stageX << " " << pe.stageY << std::endl;
    });
    stage.onAny(ev::KeyDown, [&](Event& e) {
        auto& k = static_cast<KeyEvent&>(e);
        std::cout << "key " << k.keyCode << " " << k.keyName << std::endl;
        status->setText("Key: " + k.keyName);
        // Other keys are logged but never cancelled, even with the flag set.
        if (keepBack && k.keyCode == key::Back) e.preventDefault();
    });

    // Listeners are attached before this call, and the click total is read only once it has
    // returned. Its result becomes the exit status.
    int rc = runWindow();
    std::cout << "ended " << rc << " after " << clicks << " clicks" << std::endl;
    return rc;
}
