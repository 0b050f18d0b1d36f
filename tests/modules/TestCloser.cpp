// A module whose root raises "close" on itself when tapped. While on the
// stage it runs what an unload must end: a repeating timer, a key handler on
// the stage and a long sound, each of which leaves a trace line.
#include "platform/core/Trace.h"
#include "platform/player/Player.h"
#include "platform/player/Timer.h"
#include "platform/services/Sound.h"
#include "shared/ModuleContract.h"

namespace {

class TestCloserPart : public cb::Clip {
  public:
    TestCloserPart() {
        graphics().beginFill(0x3366CC);
        graphics().drawRect(0, 0, 20, 20);
        graphics().endFill();
    }
};

class TestCloser : public cb::Clip {
  public:
    TestCloser() {
        graphics().beginFill(0x88CC44);
        graphics().drawRect(0, 0, 100, 100);
        graphics().endFill();
        auto part = cb::ClassRegistry::make("TestCloserPart");
        part->setName("part");
        addChild(part);
        on(cb::ev::Click, this, &TestCloser::onClick);
        on(cb::ev::AddedToStage, this, &TestCloser::onAdded);
    }

  private:
    void onAdded(cb::Event&) {
        if (!ticker_) {
            ticker_ = std::make_shared<cb::Timer>(100);
            ticker_->on(cb::ev::Timer, this, &TestCloser::onTick);
            ticker_->start();
        }
        cb::player().stage().on(cb::ev::KeyDown, this, &TestCloser::onKey);
        cb::Sound::play("hum");
    }
    void onTick(cb::Event&) { cb::trace("TestCloser tick"); }
    void onKey(cb::KeyEvent&) { cb::trace("TestCloser key"); }
    void onClick(cb::PointerEvent&) {
        cb::Event e(cb::ev::Close);
        dispatch(e);
    }

    std::shared_ptr<cb::Timer> ticker_;
};

void init(cb::ModuleContext& ctx) {
    ctx.addSounds("testcloser");
    ctx.loadLibrary("testcloser/closer.json");
}

} // namespace

CB_MODULE_CLASS(TestCloser);
CB_MODULE_CLASS(TestCloserPart);
CB_MODULE_ENTRY("TestCloser", init)
