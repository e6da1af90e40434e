/*
 * Builds the symbols of a library from parsed JSON and then checks them as a whole. Every document
 * is added first, and finish comes once after the last, because spans refer to symbols by name and
 * those may come from another document. While reading, a wrong field throws BadField, which
 * abandons that one symbol and becomes a problem with its name. The later checks throw nothing of
 * their own: they note each problem and go on, so one run reports as much as possible. The caller
 * has to look at the problem list to know whether the library can be used.
 */
#include "runtime/LayoutReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/Library.h"

namespace rt {

namespace {

using nlohmann::json;

// Far beyond any real timeline; a typo there would allocate per-frame
// indices without end.
constexpr int kMaxFrames = 100000;

// A field of the wrong kind; caught per symbol and reported with its name.
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives null only for a missing key. A key whose value is JSON null counts as present, so the
// typed readers below refuse it instead of using their fallback. The pointer leads into obj and
// lives no longer than it.
const json* field(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// The fallback stands for a missing key only; a value of another type throws. The readers below
// work the same way.
double number(const json& obj, const char* key, double fallback) {
    const json* v = field(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) throw BadField(std::string("\"") + key + "\" must be a number");
    return v->get<double>();
}

int whole(const json& obj, const char* key, int fallback) {
    // Something that is not a number is given the value 0.5 below, so it fails the same test as a
    // fraction and gets the same message. 3.0 is accepted as 3, while 2.5 throws.
    const json* v = field(obj, key);
    if (!v) return fallback;
    // Judged as a double: a number beyond long long has no whole value to
    // convert to (the conversion itself would be undefined).
    const double d = v->is_number() ? v->get<double>() : 0.5;
    if (d != std::floor(d)) throw BadField(std::string("\"") + key + "\" must be a whole number");
    // This limit also makes the conversion to int well defined. Negative numbers down to the same
    // size pass, so callers test the lower end themselves.
    if (std::fabs(d) > kMaxFrames)
        throw BadField(std::string("\"") + key + "\" is beyond " + std::to_string(kMaxFrames));
    return int(d);
}

bool flag(const json& obj, const char* key, bool fallback) {
    const json* v = field(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw BadField(std::string("\"") + key + "\" must be true or false");
    return v->get<bool>();
}

std::string text(const json& obj, const char* key, const std::string& fallback) {
    const json* v = field(obj, key);
    if (!v) return fallback;
    if (!v->is_string()) throw BadField(std::string("\"") + key + "\" must be a string");
    return v->get<std::string>();
}

// A missing colour is black. "#FF8000" gives 0xFF8000, the same layout of red, green and blue that
// Graphics takes.
std::uint32_t colour(const json& obj, const char* key) {
    std::string c = text(obj, key, "#000000");
    bool ok = c.size() == 7 && c[0] == '#' &&
              std::all_of(c.begin() + 1, c.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
    if (!ok) throw BadField(std::string("\"") + key + "\" must be a colour #RRGGBB, not \"" + c + "\"");
    // Six hex digits are certain at this point, so stoul cannot throw and the value is at most
    // 0xFFFFFF.
    return std::uint32_t(std::stoul(c.substr(1), nullptr, 16));
}

// At most five digits, so 99999 is the highest and std::stoi on an accepted text cannot overflow.
// A sign, a space or an empty text is refused; 0 is accepted, and callers exclude it where it
// matters.
bool isFrameNumber(const std::string& s) {
    return !s.empty() && s.size() < 6 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string spanName(const Timeline::Layer& layer, const Timeline::Span& span) {
    return "layer " + layer.name + " span " + span.id;
}

}  // namespace

LayoutReader::LayoutReader(Library& library, std::vector<std::string>& problems)
    : library_(library), problems_(problems) {}

// Returns nothing after adding exactly one problem, either for a file that does not open or for
// text that does not parse. What the JSON contains is left to add.
std::optional<json> LayoutReader::parseFile(const std::string& path, const std::string& name,
                                            std::vector<std::string>& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(name + ": cannot be opened");
        return std::nullopt;
    }
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        problems.push_back(name + ": not valid JSON: " + e.what());
        return std::nullopt;
    }
}

void LayoutReader::problem(const Symbol& s, const std::string& what) { problems_.push_back(s.where() + ": " + what); }

// May be called for several documents in turn. Names are shared by all of them, and the first
// definition of a name stays.
void LayoutReader::add(const std::string& file, const json& doc) {
    const json* symbols = doc.is_object() ? field(doc, "symbols") : nullptr;
    if (!symbols || !symbols->is_object()) {
        problems_.push_back(file + ": has no \"symbols\" object");
        return;
    }
    for (auto& [name, def] : symbols->items()) {
        if (const Symbol* other = library_.find(name)) {
            problems_.push_back(file + ": " + name + ": also defined in " + other->file);
            continue;
        }
        // byName_ and later span.symbol keep addresses of symbols, so symbols_ must be a container
        // that leaves its elements in place when it grows.
        Symbol& s = library_.symbols_.emplace_back();
        s.name = name;
        s.file = file;
        // Registered before its definition is read, so a symbol that turns out broken is still
        // found by name, and the spans using it are not reported as well for an unknown symbol.
        library_.byName_[name] = &s;
        // Caught for each symbol, so the rest of the document is still read. The broken symbol
        // stays in the library with the fields read so far.
        try {
            readSymbol(s, def);
        } catch (const BadField& e) {
            problem(s, e.what());
        }
    }
}

void LayoutReader::readSymbol(Symbol& s, const json& def) {
    if (!def.is_object()) throw BadField("must be an object");
    s.className = text(def, "class", "");
    // The presence of "image" decides the kind; a definition that has "layers" too is read as an
    // image.
    if (field(def, "image")) {
        s.kind = Symbol::Image;
        s.image = text(def, "image", "");
        s.density = number(def, "density", 2);
        s.x = number(def, "x", 0);
        s.y = number(def, "y", 0);
        // Written as a negation so that a value that does not compare, such as NaN, is refused
        // too.
        if (!(s.density > 0)) throw BadField("\"density\" must be above 0");
        try {
            // No pixel size is passed here, unlike in the pack's reader, which has stored it.
            s.bitmap = BitmapData::fromFile(library_.assetDir() + "/" + s.image, s.density);
        } catch (const std::runtime_error&) {
            problem(s, "image " + s.image + " is missing or not a PNG");
            s.bitmap = std::make_shared<BitmapData>(1, 1);  // stands in, so instances still work
        }
        return;
    }
    if (!field(def, "layers")) throw BadField("has neither \"image\" nor \"layers\"");
    s.kind = Symbol::Clip;
    readClip(s, def);
}

// Labels are read before the actions because readAction looks up its target among them. readSymbol
// has already made sure that "layers" is present.
void LayoutReader::readClip(Symbol& s, const json& def) {
    Timeline& tl = s.timeline;
    // Collects the highest frame named by a label, a span's end or an action, as the length when
    // "totalFrames" is missing: a label on 5, a span to 20 and an action on 12 give 20.
    int last = 1;
    if (const json* labels = field(def, "labels")) {
        if (!labels->is_object()) throw BadField("\"labels\" must be an object");
        // The JSON object walks its keys in sorted order, so the labels arrive sorted by name.
        for (auto& [name, frame] : labels->items()) {
            // Zero and negative frames within the limit pass here and are reported by checkClip.
            if (!frame.is_number_integer() || std::abs(frame.get<long long>()) > kMaxFrames)
                throw BadField("label \"" + name + "\" must have a whole frame number");
            tl.labels.emplace_back(name, frame.get<int>());
            last = std::max(last, frame.get<int>());
        }
    }
    const json* layers = field(def, "layers");
    if (!layers->is_array()) throw BadField("\"layers\" must be an array");
    for (auto& ldef : *layers) {
        Timeline::Layer& layer = tl.layers.emplace_back();
        // The layer is already in the list, so an unnamed first layer is called "1".
        layer.name = ldef.is_object() ? text(ldef, "name", std::to_string(tl.layers.size())) : "";
        const json* spans = ldef.is_object() ? field(ldef, "spans") : nullptr;
        if (!spans || !spans->is_array()) throw BadField("layer " + layer.name + " has no \"spans\" array");
        for (auto& sdef : *spans) {
            try {
                layer.spans.push_back(readSpan(sdef));
            } catch (const BadField& e) {
                // The span under construction is lost with the exception, so its id is taken from
                // the JSON again. An id of the wrong type is shown as its JSON text, and a missing
                // one as "?".
                std::string id = "?";
                if (sdef.is_object() && sdef.contains("id"))
                    id = sdef["id"].is_string() ? sdef["id"].get<std::string>() : sdef["id"].dump();
                throw BadField("layer " + layer.name + " span " + id + ": " + e.what());
            }
            last = std::max(last, layer.spans.back().to);
        }
    }
    if (const json* actions = field(def, "actions")) {
        if (!actions->is_object()) throw BadField("\"actions\" must be an object");
        // The keys are text and come in text order, so "10" comes before "2" and tl.actions is not
        // in frame order here.
        for (auto& [frame, action] : actions->items()) {
            // isFrameNumber has to come first: it keeps std::stoi from throwing on other text.
            // Only 0 is left for the second test to refuse.
            if (!isFrameNumber(frame) || std::stoi(frame) < 1)
                throw BadField("action key \"" + frame + "\" is not a frame number");
            if (!action.is_string()) throw BadField("action on frame " + frame + " must be a string");
            tl.actions.emplace_back(std::stoi(frame), readAction(s, action.get<std::string>()));
            last = std::max(last, std::stoi(frame));
        }
    }
    // A given total below last is accepted here; checkClip then names each label, action and span
    // that lies past it.
    int total = whole(def, "totalFrames", last);
    if (total < 1) throw BadField("\"totalFrames\" must be at least 1");
    tl.setTotalFrames(total);
}

// Reads one span without looking at other symbols: symbolName stays a plain name until checkClip
// links it.
Timeline::Span LayoutReader::readSpan(const json& def) {
    if (!def.is_object()) throw BadField("must be an object");
    Timeline::Span span;
    span.id = text(def, "id", "");
    if (span.id.empty()) throw BadField("has no \"id\"");
    // Both are required, so the fallback of 1 in the next two calls is not used.
    if (!field(def, "from") || !field(def, "to")) throw BadField("needs \"from\" and \"to\"");
    span.from = whole(def, "from", 1);
    span.to = whole(def, "to", 1);
    if (span.from < 1 || span.to < span.from)
        throw BadField("frames " + std::to_string(span.from) + "-" + std::to_string(span.to) + " are not a range");
    span.name = text(def, "name", "");
    span.visible = flag(def, "visible", true);
    span.mouseEnabled = flag(def, "mouseEnabled", true);
    span.frame = whole(def, "frame", 1);
    if (span.frame < 1) throw BadField("\"frame\" must be at least 1");
    // Set only when given, so that an absent "playing" stays different from both true and false.
    if (field(def, "playing")) span.playing = flag(def, "playing", true);
    // Counted over three separate tests, not an else chain, so that a span with two kinds of
    // content is noticed as well as one with none.
    int kinds = 0;
    if (field(def, "symbol")) {
        ++kinds;
        span.content = Timeline::Span::SymbolRef;
        span.symbolName = text(def, "symbol", "");
    }
    if (const json* t = field(def, "text")) {
        ++kinds;
        if (!t->is_object()) throw BadField("\"text\" must be an object");
        span.content = Timeline::Span::Text;
        Timeline::TextSpec& ts = span.text;
        // The defaults are those of TextSpec itself, passed in as the fallback.
        ts.font = text(*t, "font", ts.font);
        ts.size = number(*t, "size", ts.size);
        ts.color = colour(*t, "color");
        ts.align = text(*t, "align", ts.align);
        if (ts.align != "left" && ts.align != "center" && ts.align != "right")
            throw BadField("\"align\" must be left, center or right");
        ts.width = number(*t, "width", ts.width);
        ts.height = number(*t, "height", ts.height);
        ts.text = text(*t, "text", "");
        ts.multiline = flag(*t, "multiline", false);
        ts.bold = flag(*t, "bold", false);
    }
    if (const json* sh = field(def, "shape")) {
        ++kinds;
        if (!sh->is_object()) throw BadField("\"shape\" must be an object");
        span.content = Timeline::Span::Shape;
        Timeline::ShapeSpec& ss = span.shape;
        std::string kind = text(*sh, "kind", "rect");
        if (kind == "rect") ss.kind = Timeline::ShapeSpec::Rect;
        else if (kind == "roundRect") ss.kind = Timeline::ShapeSpec::RoundRect;
        else if (kind == "circle") ss.kind = Timeline::ShapeSpec::Circle;
        else throw BadField("shape kind \"" + kind + "\" is not rect, roundRect or circle");
        ss.w = number(*sh, "w", 0);
        ss.h = number(*sh, "h", 0);
        ss.r = number(*sh, "r", 0);
        ss.color = colour(*sh, "color");
        ss.alpha = number(*sh, "alpha", 1);
    }
    if (kinds != 1) throw BadField("needs exactly one of \"symbol\", \"text\" and \"shape\"");
    if (const json* keys = field(def, "keys")) {
        if (!keys->is_array()) throw BadField("\"keys\" must be an array");
        Timeline::Key previous;
        for (auto& kdef : *keys) {
            if (!kdef.is_object() || !field(kdef, "frame")) throw BadField("a key needs a \"frame\"");
            // A key starts as a copy of the one before, so it names only what changes: after frame
            // 1 with x 10, a key on frame 5 with only y 20 still has x 10. tween is the exception
            // and falls back to false on each key.
            Timeline::Key k = previous;
            k.frame = whole(kdef, "frame", 1);
            k.x = number(kdef, "x", k.x);
            k.y = number(kdef, "y", k.y);
            k.scaleX = number(kdef, "scaleX", k.scaleX);
            k.scaleY = number(kdef, "scaleY", k.scaleY);
            k.rotation = number(kdef, "rotation", k.rotation);
            k.alpha = number(kdef, "alpha", k.alpha);
            k.tween = flag(kdef, "tween", false);
            // Frames must rise strictly, so two keys on one frame are refused as well.
            if (!span.keys.empty() && k.frame <= span.keys.back().frame)
                throw BadField("keys must be in frame order (frame " + std::to_string(k.frame) + ")");
            if (k.frame < span.from || k.frame > span.to)
                throw BadField("key at frame " + std::to_string(k.frame) + " lies outside frames " +
                               std::to_string(span.from) + "-" + std::to_string(span.to));
            span.keys.push_back(k);
            previous = k;
        }
    }
    return span;
}

// Accepts "stop", "play" and the two goto verbs with a target after a colon. "gotoAndPlay:12" goes
// to frame 12, while other targets are looked up as labels.
Timeline::Action LayoutReader::readAction(Symbol& s, const std::string& textValue) {
    Timeline::Action a;
    if (textValue == "stop") a.kind = Timeline::Action::Stop;
    else if (textValue == "play") a.kind = Timeline::Action::Play;
    else {
        auto colon = textValue.find(':');
        // Without a colon, substr takes the whole text, and the next test throws because colon is
        // npos.
        std::string verb = textValue.substr(0, colon);
        if (colon == std::string::npos || (verb != "gotoAndPlay" && verb != "gotoAndStop"))
            throw BadField("unknown action \"" + textValue + "\"");
        a.kind = verb == "gotoAndPlay" ? Timeline::Action::GotoAndPlay : Timeline::Action::GotoAndStop;
        std::string target = textValue.substr(colon + 1);
        // Digits are taken as a frame number first, so a label named "12" cannot be reached this
        // way. Whether the frame exists is tested in checkClip, once the length is known.
        if (isFrameNumber(target)) {
            a.frame = std::stoi(target);
        } else {
            a.frame = s.timeline.frameOfLabel(target);
            // frameOfLabel answers 0 for an unknown label.
            if (a.frame == 0) throw BadField("action \"" + textValue + "\": no label \"" + target + "\"");
        }
    }
    return a;
}

void LayoutReader::finish() {
    check();
    for (Symbol& s : library_.symbols_) s.timeline.index();
}

// Also called by LayoutPack::read, so a rule added here holds for packs too. It changes the
// library as well: spans are linked to their symbols, and links that close a cycle are cut.
void LayoutReader::check() {
    for (Symbol& s : library_.symbols_)
        if (s.kind == Symbol::Clip) checkClip(s);
    // Has to follow the loop over all clips, since it walks the span.symbol links that checkClip
    // sets.
    checkCycles();
}

void LayoutReader::checkClip(Symbol& s) {
    Timeline& tl = s.timeline;
    const int total = tl.totalFrames();
    const std::string last = " is past the last frame (" + std::to_string(total) + ")";
    for (auto& [name, frame] : tl.labels)
        if (frame < 1 || frame > total) problem(s, "label \"" + name + "\" on frame " + std::to_string(frame) + last);
    for (auto& [frame, action] : tl.actions) {
        if (frame > total) problem(s, "action on frame " + std::to_string(frame) + last);
        // An upper limit applies to every target, but a lower one only to the kinds from
        // GotoAndPlay on. This relies on the order of the enum, with the kinds that need no target
        // before it.
        if (action.frame > total || (action.kind >= Timeline::Action::GotoAndPlay && action.frame < 1))
            problem(s, "action on frame " + std::to_string(frame) + ": target frame " + std::to_string(action.frame) +
                           last);
    }
    for (auto& layer : tl.layers) {
        // Made anew for each layer, so the same id in two layers does not clash.
        std::map<std::string, const Timeline::Span*> lastOfId;
        for (size_t i = 0; i < layer.spans.size(); ++i) {
            Timeline::Span& span = layer.spans[i];
            // Named only when there is something to say: most spans pass.
            auto where = [&] { return spanName(layer, span); };
            // One id is one object: its spans follow one another.
            auto [previous, first] = lastOfId.emplace(span.id, &span);
            // emplace leaves an existing entry alone, so previous still holds the earlier span of
            // this id. After 1-10, a span from 10 is reported and one from 11 passes.
            if (!first) {
                if (span.from <= previous->second->to)
                    problem(s, where() + ": starts on frame " + std::to_string(span.from) +
                                   ", before the previous span of that id ends");
                // Moves on even after a problem, so the next span is compared with its direct
                // predecessor.
                previous->second = &span;
            }
            if (span.to > total) problem(s, where() + ": frame " + std::to_string(span.to) + last);
            if (span.content != Timeline::Span::SymbolRef) continue;
            // The link is made here and not while reading, as the symbol may have been defined
            // later or in another document.
            span.symbol = library_.find(span.symbolName);
            if (!span.symbol) {
                problem(s, where() + ": unknown symbol " + span.symbolName);
                continue;
            }
            // An image has no timeline to start on, so only clips are compared.
            if (span.symbol->kind == Symbol::Clip && span.frame > span.symbol->timeline.totalFrames())
                problem(s, where() + ": starts " + span.symbolName + " on frame " + std::to_string(span.frame) +
                               ", past its last frame (" + std::to_string(span.symbol->timeline.totalFrames()) + ")");
        }
    }
    checkNames(s);
}

void LayoutReader::checkNames(Symbol& s) {
    // Instance names are how the game finds its children: two on one frame
    // would leave one of them unreachable.
    std::map<std::string, std::vector<const Timeline::Span*>> named;
    // Spans are gathered across all layers, as a name must be unique in the whole clip on each
    // frame. Unnamed spans may overlap freely.
    for (auto& layer : s.timeline.layers)
        for (auto& span : layer.spans)
            if (!span.name.empty()) named[span.name].push_back(&span);
    for (auto& [name, spans] : named) {
        // Frames start at 1, so 0 can mean that no clash was found.
        int first = 0;
        for (size_t i = 0; i < spans.size(); ++i)
            for (size_t j = i + 1; j < spans.size(); ++j) {
                // Two spans share the frames from the later start to the earlier end: 1-10 and
                // 8-20 meet on 8-10, while 1-5 and 6-9 give 6 to 5, which is empty. The earliest
                // shared frame of all pairs is reported, once per name.
                int from = std::max(spans[i]->from, spans[j]->from), to = std::min(spans[i]->to, spans[j]->to);
                if (from <= to && (first == 0 || from < first)) first = from;
            }
        if (first) problem(s, "frame " + std::to_string(first) + ": two instances named " + name);
    }
}

void LayoutReader::checkCycles() {
    // A symbol that contains itself would construct itself without end.
    std::map<const Symbol*, int> state;  // 1 on the path, 2 done
    std::vector<const Symbol*> path;
    // Goes depth first through the clips, with path holding the way from the starting symbol to
    // the current one. A child still on that path closes a cycle; a finished one was already
    // searched and is skipped, so shared symbols are visited once.
    std::function<void(Symbol*)> visit = [&](Symbol* s) {
        state[s] = 1;
        path.push_back(s);
        for (auto& layer : s->timeline.layers)
            for (auto& span : layer.spans) {
                // Spans link to const symbols, but visit needs a mutable one to cut links. The
                // symbols themselves belong to the library, which is not const here.
                Symbol* child = const_cast<Symbol*>(span.symbol);
                if (!child || child->kind != Symbol::Clip) continue;
                if (state[child] == 1) {
                    std::string chain;
                    // Only the part of the path from the child on belongs to the cycle. If A holds
                    // B and B holds A, the path is A, B and the message reads "A > B > A".
                    auto from = std::find(path.begin(), path.end(), child);
                    for (auto it = from; it != path.end(); ++it) chain += (*it)->name + " > ";
                    problem(*child, "contains itself (" + chain + child->name + ")");
                    span.symbol = nullptr;  // never followed again
                } else if (state[child] == 0) {
                    visit(child);
                }
            }
        path.pop_back();
        state[s] = 2;
    };
    // Every clip gets its turn as a start, since a cycle need not be reachable from the first one.
    for (Symbol& s : library_.symbols_)
        if (s.kind == Symbol::Clip && state[&s] == 0) visit(&s);
}

}  // namespace rt
