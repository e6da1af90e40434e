#pragma once
// Small helpers of the shop's files: named parts of the drawing, labels that
// may be missing, the shop's two sounds. Internal to src/shop.
#include <string>

#include "data/DataGame.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/SoundGame.h"

namespace shop::parts {

inline std::string num(long long n) { return std::to_string(n); }

inline rt::DisplayObject* child(const rt::DisplayObject* in, const std::string& name) {
    auto* box = dynamic_cast<const rt::DisplayObjectContainer*>(in);
    return box ? box->getChildByName(name).get() : nullptr;
}
inline rt::MovieClip* clipIn(const rt::DisplayObject* in, const std::string& name) {
    return dynamic_cast<rt::MovieClip*>(child(in, name));
}
inline rt::TextField* textIn(const rt::DisplayObject* in, const std::string& name) {
    return dynamic_cast<rt::TextField*>(child(in, name));
}

inline bool hasLabel(const rt::MovieClip* c, const std::string& label) {
    return c && c->timeline().frameOfLabel(label) != 0;
}
// A drawing without the label or frame keeps its look (one debug line)
// rather than stopping the game.
inline void stopAt(rt::MovieClip* c, const std::string& label) {
    if (!c) return;
    if (hasLabel(c, label)) return c->gotoAndStop(label);
    std::fprintf(stderr, "shop: %s has no label \"%s\"\n", c->name.c_str(), label.c_str());
}
inline void playFrom(rt::MovieClip* c, const std::string& label) {
    if (!c) return;
    if (hasLabel(c, label)) return c->gotoAndPlay(label);
    std::fprintf(stderr, "shop: %s has no label \"%s\"\n", c->name.c_str(), label.c_str());
}
inline void stopAt(rt::MovieClip* c, int frame) {
    if (c && frame >= 1 && frame <= c->totalFrames()) c->gotoAndStop(frame);
}
inline void playFrom(rt::MovieClip* c, int frame) {
    if (c && frame >= 1 && frame <= c->totalFrames()) c->gotoAndPlay(frame);
}
inline void setText(rt::TextField* t, const std::string& text, const std::string& font = "fontCalibri") {
    if (!t) return;
    t->setFont(font);
    t->setText(text);
}

inline void clickSound() {
    ui::SoundGame::playSFX("SOUNDCLICK", data::DataGame::CLICKSOUND, data::DataGame::CLICKVOL);
}
inline void cashSound() { ui::SoundGame::playSFX("SOUNDCASH", data::DataGame::CASH, data::DataGame::CASHVOL); }

}  // namespace shop::parts
