#pragma once
// The timeline of a clip symbol as a value of its own: layers of spans,
// labels and built-in actions, with the indices a playing clip needs per
// frame. One Timeline is shared by every instance of its symbol; the
// instances keep only their playhead and their children.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct Symbol;

class Timeline {
public:
    // A keyframe of a span; every property is filled in (missing ones keep
    // the previous key's values when read).
    struct Key {
        int frame = 1;
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
        bool tween = false;
    };

    struct TextSpec {
        std::string font = "myFont";
        double size = 12;
        std::uint32_t color = 0;
        std::string align = "left";
        double width = 100, height = 20;
        std::string text;
        bool multiline = false;
        bool bold = false;
    };

    struct ShapeSpec {
        enum Kind { Rect, RoundRect, Circle } kind = Rect;
        double w = 0, h = 0, r = 0;
        std::uint32_t color = 0;
        double alpha = 1;
    };

    struct Span {
        enum Content { SymbolRef, Text, Shape };
        std::string id, name, symbolName;
        int from = 1, to = 1;
        // Spans of one layer that are the same object share a run number.
        int run = 0;
        Content content = SymbolRef;
        const Symbol* symbol = nullptr;  // resolved when the library is complete
        TextSpec text;
        ShapeSpec shape;
        std::vector<Key> keys;
        bool animated = false;  // its keys change the transform within the span
        bool visible = true;
        // false: the object takes no pointer hits (a drawing over others).
        bool mouseEnabled = true;
        int frame = 1;                 // start frame of a clip instance
        std::optional<bool> playing;   // default: plays when it has more than one frame
    };

    // A layer may show several instances at once, one per id; the spans of
    // one id are that id's track.
    struct Layer {
        std::string name;
        std::vector<Span> spans;
    };
    struct Track {
        int layer = 0;
        std::vector<int> spans;  // indices into the layer's spans, in frame order
    };

    struct Action {
        enum Kind { None, Stop, Play, GotoAndPlay, GotoAndStop } kind = None;
        int frame = 0;  // target of a goto
    };

    std::vector<Layer> layers;
    std::vector<std::pair<std::string, int>> labels;  // in frame order once indexed
    std::vector<std::pair<int, Action>> actions;      // frame, action (filled in by the reader)

    int totalFrames() const { return totalFrames_; }
    void setTotalFrames(int n) { totalFrames_ = n; }

    // Builds the per-frame indices; call after the spans, labels and actions
    // are final. Frames outside 1..totalFrames are ignored.
    void index();
    // The same, left to the first use of an index: a library holds many
    // timelines, and a run plays few of them.
    void indexWhenUsed() { indexed_ = false; }

    // Tracks in drawing order: by layer, then by the first span of each id.
    const std::vector<Track>& tracks() const {
        ready();
        return tracks_;
    }
    // Index (into its layer's spans) of a track's span on a frame, -1 when
    // the track shows nothing there.
    int spanAt(int track, int frame) const {
        ready();
        return spanAt_[size_t(track) * totalFrames_ + frame - 1];
    }
    const Span& span(int track, int index) const {
        ready();
        return layers[size_t(tracks_[size_t(track)].layer)].spans[size_t(index)];
    }
    // Whether anything must be written on entering frame from frame - 1.
    bool changesAt(int frame) const {
        ready();
        return changes_[frame - 1] != 0;
    }
    const Action& actionAt(int frame) const {
        ready();
        return actionAt_[frame - 1];
    }
    // The frame of a label, 0 when there is none.
    int frameOfLabel(const std::string& name) const;
    // The last label at or before the frame, nullptr when none.
    const std::string* labelAt(int frame) const;
    // The transform of a span on a frame (tweens interpolated).
    static Key transformAt(const Span& span, int frame);

private:
    // Timelines live in a library's symbols, never as const objects: the
    // indices are built in place on first use.
    void ready() const {
        if (!indexed_) const_cast<Timeline*>(this)->index();
    }
    bool indexed_ = true;
    int totalFrames_ = 1;
    std::vector<Track> tracks_;
    std::vector<int> spanAt_;
    std::vector<char> changes_;
    std::vector<Action> actionAt_;
    std::vector<int> labelAt_;  // index into labels, -1 none
};

}  // namespace rt
