/*
 * Turns the layers, actions and labels of a timeline into per-frame tables, and answers label and
 * transform queries. index groups each layer's spans into tracks by id, then fills tables in which
 * frame f, counted from 1, sits at offset f - 1. The change table is built from the span table and
 * the animated flags, so those must be finished first. transformAt needs none of the tables and
 * works from a span's keys alone.
 */
#include "runtime/Timeline.h"

#include <algorithm>
#include <map>

namespace rt {

void Timeline::index() {
    indexed_ = true;
    if (totalFrames_ < 1) totalFrames_ = 1;
    const int n = totalFrames_;
    tracks_.clear();
    for (size_t l = 0; l < layers.size(); ++l) {
        std::map<std::string, size_t> byId;
        auto& spans = layers[l].spans;
        for (size_t s = 0; s < spans.size(); ++s) {
            // emplace leaves an existing entry alone, so a track keeps the place where its id
            // first appeared in the layer. The same id in another layer gets a track of its own.
            auto [it, added] = byId.emplace(spans[s].id, tracks_.size());
            if (added) tracks_.push_back({int(l), {}});
            tracks_[it->second].spans.push_back(int(s));
        }
    }
    spanAt_.assign(tracks_.size() * size_t(n), -1);
    changes_.assign(size_t(n), 0);
    actionAt_.assign(size_t(n), Action{});
    labelAt_.assign(size_t(n), -1);

    for (size_t t = 0; t < tracks_.size(); ++t) {
        Track& track = tracks_[t];
        auto& spans = layers[size_t(track.layer)].spans;
        std::stable_sort(track.spans.begin(), track.spans.end(),
                         [&](int a, int b) { return spans[size_t(a)].from < spans[size_t(b)].from; });
        int run = 0;
        for (size_t i = 0; i < track.spans.size(); ++i) {
            Span& sp = spans[size_t(track.spans[i])];
            // Consecutive spans of one id are one object.
            if (i > 0 && spans[size_t(track.spans[i - 1])].to + 1 != sp.from) ++run;
            sp.run = run;
            sp.animated = false;
            for (size_t k = 1; k < sp.keys.size(); ++k) {
                const Key& a = sp.keys[k - 1];
                const Key& b = sp.keys[k];
                if (a.x != b.x || a.y != b.y || a.scaleX != b.scaleX || a.scaleY != b.scaleY ||
                    a.rotation != b.rotation || a.alpha != b.alpha)
                    sp.animated = true;
            }
            // Clipped to the timeline, and where spans of a track overlap the one that starts
            // later wins.
            for (int f = std::max(1, sp.from); f <= std::min(n, sp.to); ++f)
                spanAt_[t * size_t(n) + f - 1] = track.spans[i];
        }
    }
    for (int f = 1; f <= n; ++f) {
        bool change = f == 1;
        for (size_t t = 0; t < tracks_.size() && !change; ++t) {
            int s = spanAt(int(t), f);
            if (f > 1 && s != spanAt(int(t), f - 1)) change = true;
            // An animated span marks each frame it covers, even those where its keys hold still.
            if (s >= 0 && span(int(t), s).animated) change = true;
        }
        changes_[size_t(f) - 1] = change;
    }
    // If a frame has several actions, the last one listed is kept.
    for (auto& [frame, action] : actions)
        if (frame >= 1 && frame <= n) actionAt_[size_t(frame) - 1] = action;

    std::stable_sort(labels.begin(), labels.end(), [](auto& a, auto& b) { return a.second < b.second; });
    for (size_t i = 0; i < labels.size(); ++i) {
        int f = labels[i].second;
        if (f >= 1 && f <= n) labelAt_[size_t(f) - 1] = int(i);
    }
    // Carries each label forward until the next one; frames before the first label keep -1, which
    // labelAt returns as null.
    for (int f = 2; f <= n; ++f)
        if (labelAt_[size_t(f) - 1] < 0) labelAt_[size_t(f) - 1] = labelAt_[size_t(f) - 2];
}

int Timeline::frameOfLabel(const std::string& name) const {
    for (auto& [label, frame] : labels)
        if (label == name) return frame;
    // Frames count from 1, so 0 can stand for an unknown label.
    return 0;
}

const std::string* Timeline::labelAt(int frame) const {
    ready();
    if (frame < 1 || frame > totalFrames_ || labelAt_.empty()) return nullptr;
    int i = labelAt_[size_t(frame) - 1];
    return i < 0 ? nullptr : &labels[size_t(i)].first;
}

Timeline::Key Timeline::transformAt(const Span& span, int frame) {
    const auto& keys = span.keys;
    if (keys.empty()) return Key{};
    // The last key at or before the frame; before the first key, the first.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame) ++i;
    const Key& a = keys[i];
    if (!a.tween || i + 1 >= keys.size() || frame <= a.frame) return a;
    const Key& b = keys[i + 1];
    // The search stopped because b lies after this frame, so the divisor is above zero. Between
    // keys at frames 1 and 11 with x 0 and 100, frame 6 gives t = 0.5 and x = 50.
    double t = double(frame - a.frame) / double(b.frame - a.frame);
    auto mix = [t](double p, double q) { return p + (q - p) * t; };
    // Fields that are not mixed below keep the earlier key's values.
    Key k = a;
    k.x = mix(a.x, b.x);
    k.y = mix(a.y, b.y);
    k.scaleX = mix(a.scaleX, b.scaleX);
    k.scaleY = mix(a.scaleY, b.scaleY);
    k.rotation = mix(a.rotation, b.rotation);
    k.alpha = mix(a.alpha, b.alpha);
    return k;
}

}  // namespace rt
