#include "runtime/Library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "runtime/LayoutPack.h"
#include "runtime/LayoutReader.h"
#include "runtime/LibraryBitmap.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace rt {

namespace {

// A function-local static is created on first use, so other source files may register classes from
// their own static initialisers in whatever order those run. The three accessors below follow the
// same pattern.
std::unordered_map<std::string, Library::ClassFactory>& classes() {
    static std::unordered_map<std::string, Library::ClassFactory> registry;
    return registry;
}

Library::TextFactory& textFactory() {
    static Library::TextFactory factory;
    return factory;
}

std::shared_ptr<Library>& currentLibrary() {
    static std::shared_ptr<Library> library;
    return library;
}

std::size_t& budget() {
    static std::size_t bytes = 0;
    return bytes;
}

bool& prepareArtOn() {
    static bool on = true;
    return on;
}

// Set while makePlain builds a tree: no registered class is used.
thread_local bool plainConstruction = false;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

DisplayObjectPtr makeTextField(const Timeline::TextSpec& spec) {
    auto field = std::make_shared<TextField>(spec.text, spec.font, spec.size, spec.color);
    field->setAlign(spec.align == "center"  ? TextField::Align::Center
                    : spec.align == "right" ? TextField::Align::Right
                                            : TextField::Align::Left);
    field->setBold(spec.bold);
    field->setMultiline(spec.multiline);
    field->setWordWrap(spec.multiline);
    field->setBox(spec.width, spec.height);
    return field;
}

DisplayObjectPtr makeShape(const Timeline::ShapeSpec& spec) {
    auto shape = std::make_shared<Shape>();
    shape->graphics.beginFill(spec.color, spec.alpha);
    // Rectangles start at the origin and a circle is centred on it; the round rectangle is passed
    // twice r, so 10 for an r of 5.
    switch (spec.kind) {
        case Timeline::ShapeSpec::Rect: shape->graphics.drawRect(0, 0, spec.w, spec.h); break;
        case Timeline::ShapeSpec::RoundRect: shape->graphics.drawRoundRect(0, 0, spec.w, spec.h, 2 * spec.r); break;
        case Timeline::ShapeSpec::Circle: shape->graphics.drawCircle(0, 0, spec.r); break;
    }
    shape->graphics.endFill();
    return shape;
}

}  // namespace

LayoutError::LayoutError(const std::vector<std::string>& list)
    : std::runtime_error("layouts:\n" + joined(list)), problems(list) {}

Library::Library() = default;

Library::~Library() = default;

std::shared_ptr<Library> Library::load(const std::string& assetDir) {
    std::vector<std::string> problems;
    std::shared_ptr<Library> library;
    std::ifstream pack(assetDir + "/" + LayoutPack::kPath, std::ios::binary);
    if (pack) {
        std::string bytes;
        pack.seekg(0, std::ios::end);
        const std::streamoff size = pack.tellg();
        pack.seekg(0);
        if (size > 0) bytes.resize(std::size_t(size));
        if (size < 0 || !pack.read(bytes.data(), std::streamsize(bytes.size()))) problems.push_back(std::string(LayoutPack::kPath) + ": cannot be read");
        else library = LayoutPack::read(assetDir, LayoutPack::kPath, bytes, problems);
    } else {
        library = read(assetDir, problems);
    }
    if (!problems.empty()) throw LayoutError(problems);
    return library;
}

// Bad files and symbols end up as lines in problems and a library is returned all the same; load()
// is the strict form that throws if there are lines.
std::shared_ptr<Library> Library::read(const std::string& assetDir, std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    std::vector<Document> docs;
    std::vector<fs::path> files;
    std::error_code ec;
    fs::path dir = fs::path(assetDir) / "layouts";
    for (auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) problems.push_back("layouts: cannot be read in " + assetDir + ": " + ec.message());
    // The first definition of a duplicated name wins, so the order must not depend on how the
    // directory is listed.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::string name = "layouts/" + path.filename().string();
        if (auto doc = LayoutReader::parseFile(path.string(), name, problems)) docs.emplace_back(name, std::move(*doc));
    }
    return fromDocuments(assetDir, docs, problems);
}

std::shared_ptr<Library> Library::fromDocuments(const std::string& assetDir, const std::vector<Document>& docs,
                                                std::vector<std::string>& problems) {
    std::shared_ptr<Library> library(new Library());
    library->assetDir_ = assetDir;
    // Read back with lock(), so it does not keep the library alive by itself; makeFrom() needs it
    // to hand out shared ownership.
    library->self_ = library;
    LayoutReader reader(*library, problems);
    for (auto& [file, doc] : docs) reader.add(file, doc);
    reader.finish();
    return library;
}

const Symbol* Library::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

DisplayObjectPtr Library::make(const std::string& name) const { return makeFrom(name, false); }

DisplayObjectPtr Library::makePlain(const std::string& name) const { return makeFrom(name, true); }

DisplayObjectPtr Library::makeFrom(const std::string& name, bool plain) const {
    const Symbol* symbol = find(name);
    if (!symbol) throw std::out_of_range("Library: no symbol \"" + name + "\" in " + assetDir_ + "/layouts");
    // Saved and put back, on a throw too, because a registered class may build further objects
    // while it is being constructed, and those calls nest.
    bool before = plainConstruction;
    plainConstruction = plain;
    try {
        auto object = instantiateSymbol(self_.lock(), *symbol, 1, std::nullopt);
        plainConstruction = before;
        return object;
    } catch (...) {
        plainConstruction = before;
        throw;
    }
}

namespace {
bool heldElsewhere(const Symbol& s) { return s.bitmap.use_count() > 1; }  // the symbol's own and an instance's
// Decoded, its colours at hand or shed (kept in a window's texture).
bool decodedImage(const Symbol& s) { return s.kind == Symbol::Image && s.bitmap && s.bitmap->decoded(); }
}  // namespace

// Adds to the open scene's set and never removes, so it can run at any time during a visit. An
// image counts if something holds it now or if it was used after sceneStart_.
void Library::noteScene() {
    if (scene_.empty()) return;  // between two scenes
    auto& used = scenes_[scene_];
    for (auto& s : symbols_)
        if (decodedImage(s) && (heldElsewhere(s) || s.bitmap->lastUse() > sceneStart_)) used.insert(&s);
}

void Library::leaveScene() {
    // Has to come while scene_ still names the scene; after the clearing below, its last uses
    // would go unrecorded.
    noteScene();
    scene_.clear();
    lastVisit_.clear();
    sceneStart_ = BitmapData::useClock();
}

void Library::openScene(const std::string& key) {
    // What the thread finished is this scene's (or unheld art the memory
    // timer takes back); what it has not is decoded below, or when drawn.
    takeDecodedAhead();
    if (worker_) worker_->cancel();
    noteScene();
    scene_ = key;
    // This visit starts a set of its own: the last one's is decoded now and
    // kept while the scene is open, but only what this visit uses (or holds)
    // is prepared the next time.
    lastVisit_ = std::move(scenes_[key]);
    scenes_[key].clear();
    aheadQueue_.clear();
    // Art whose colours were shed is left as it is: its texture is most
    // likely still there, and decoding it on this frame would be the hitch
    // the decoding ahead avoids.
    if (prepareArtOn())
        for (const Symbol* s : lastVisit_)
            if (!s->bitmap->decoded()) s->bitmap->prepare();
    // Art guessed from the symbol (not the last visit's) that this visit
    // then never reads is let go again, held or not: code may keep a part
    // hidden that the first frame places.
    unproven_.clear();
    unprovenPasses_ = 0;
    for (const Symbol* s : ahead_)
        if (!lastVisit_.count(s) && s->bitmap->decoded()) unproven_.emplace(s, s->bitmap->lastUse());
    ahead_.clear();
    // After the preparing: decoding it is no use of this visit's.
    sceneStart_ = BitmapData::useClock();
}

std::size_t Library::releaseUnheld(std::size_t keepBytes) {
    std::size_t released = 0;
    // Judged on the second pass after the scene opened, so that its first
    // frames have drawn (read) what they show.
    if (!unproven_.empty() && ++unprovenPasses_ >= 2) {
        auto& sceneArt = scenes_[scene_];
        for (auto [s, stamp] : unproven_) {
            std::size_t size = s->bitmap->decodedBytes();
            if (s->bitmap->lastUse() == stamp && s->bitmap->release()) {
                released += size;
                sceneArt.erase(s);
            }
        }
        unproven_.clear();
    }
    noteScene();
    const auto& used = scenes_[scene_];
    std::vector<BitmapData*> unheld;
    for (auto& s : symbols_)
        if (decodedImage(s) && !heldElsewhere(s) && !used.count(&s) && !lastVisit_.count(&s) && !ahead_.count(&s))
            unheld.push_back(s.bitmap.get());
    std::sort(unheld.begin(), unheld.end(), [](auto* a, auto* b) { return a->lastUse() > b->lastUse(); });
    std::size_t kept = 0;
    for (BitmapData* bitmap : unheld) {
        std::size_t size = bitmap->decodedBytes();
        if (kept + size <= keepBytes)
            kept += size;
        else if (bitmap->release())
            released += size;
    }
    return released;
}

void Library::prepare(const std::string& name) const {
    const Symbol* root = find(name);
    if (!root) throw std::out_of_range("Library: no symbol \"" + name + "\" in " + assetDir_ + "/layouts");
    std::vector<const Symbol*> todo{root};
    // The walk covers the spans of all frames, not just the first, with a list of its own instead
    // of recursion. seen lets a symbol placed many times be visited once.
    std::unordered_map<const Symbol*, bool> seen{{root, true}};
    while (!todo.empty()) {
        const Symbol* s = todo.back();
        todo.pop_back();
        if (s->kind == Symbol::Image) {
            if (s->bitmap) s->bitmap->prepare();
            continue;
        }
        for (auto& layer : s->timeline.layers)
            for (auto& span : layer.spans)
                if (span.content == Timeline::Span::SymbolRef && span.symbol && seen.emplace(span.symbol, true).second)
                    todo.push_back(span.symbol);
    }
}

void Library::firstFrameImages(const Symbol& root, std::vector<const Symbol*>& out) const {
    // (symbol, frame) pairs: a clip placed twice on other frames shows other art.
    std::vector<std::pair<const Symbol*, int>> todo{{&root, 1}};
    std::unordered_set<const Symbol*> images;
    std::unordered_map<const Symbol*, std::unordered_set<int>> seen{{&root, {1}}};
    while (!todo.empty()) {
        auto [s, frame] = todo.back();
        todo.pop_back();
        for (auto& layer : s->timeline.layers)
            for (auto& span : layer.spans) {
                if (span.content != Timeline::Span::SymbolRef || !span.symbol || !span.visible) continue;
                if (frame < span.from || frame > span.to) continue;
                if (span.symbol->kind == Symbol::Image) {
                    if (span.symbol->bitmap && images.insert(span.symbol).second) out.push_back(span.symbol);
                } else if (seen[span.symbol].insert(span.frame).second) {
                    todo.emplace_back(span.symbol, span.frame);
                }
            }
    }
}

void Library::queueAhead(const std::string& key, const std::string& symbol) {
    if (worker_) worker_->cancel();
    aheadQueue_.clear();
    if (!prepareArtOn()) return;
    auto known = scenes_.find(key);
    if (known != scenes_.end() && !known->second.empty()) {
        aheadQueue_.assign(known->second.begin(), known->second.end());
        // The set's order is the hash's: decode in the library's order, so a
        // run decodes the same way each time.
        std::unordered_map<const Symbol*, std::size_t> order;
        for (auto& s : symbols_) order.emplace(&s, order.size());
        std::sort(aheadQueue_.begin(), aheadQueue_.end(),
                  [&](const Symbol* a, const Symbol* b) { return order[a] < order[b]; });
    } else if (const Symbol* root = find(symbol)) {
        firstFrameImages(*root, aheadQueue_);
    }
    aheadQueue_.erase(std::remove_if(aheadQueue_.begin(), aheadQueue_.end(),
                                     [](const Symbol* s) { return s->bitmap->hasPixels(); }),
                      aheadQueue_.end());
    // Last first: decodeAhead takes from the back.
    std::reverse(aheadQueue_.begin(), aheadQueue_.end());
    ahead_.insert(aheadQueue_.begin(), aheadQueue_.end());
    if (aheadQueue_.empty() || !DecodeWorker::available() || noWorker_) return;
    if (!worker_) worker_ = std::make_unique<DecodeWorker>();
    if (!worker_->running()) {
        // Decoded here a slice a frame instead (decodeAhead).
        worker_.reset();
        noWorker_ = true;
        return;
    }
    std::vector<DecodeWorker::Job> jobs;
    for (auto it = aheadQueue_.rbegin(); it != aheadQueue_.rend(); ++it) {
        const BitmapData& bitmap = *(*it)->bitmap;
        jobs.push_back({*it, bitmap.path(), bitmap.pixelWidth(), bitmap.pixelHeight()});
    }
    worker_->submit(std::move(jobs));
}

void Library::takeDecodedAhead() {
    if (!worker_) return;
    auto finished = worker_->collect();
    if (finished.empty()) return;
    // What the open scene used so far is noted before the handing over
    // stamps the art as just used; after it, that stamp is no use of its.
    noteScene();
    for (auto& done : finished) {
        const auto* symbol = static_cast<const Symbol*>(done.key);
        symbol->bitmap->adoptDecoded(std::move(done.pixels));
        aheadQueue_.erase(std::remove(aheadQueue_.begin(), aheadQueue_.end(), symbol), aheadQueue_.end());
    }
    sceneStart_ = BitmapData::useClock();
}

bool Library::decodeAhead(std::size_t bytes) {
    if (aheadQueue_.empty()) return false;
    if (worker_) {
        takeDecodedAhead();
        return !aheadQueue_.empty();
    }
    // As above: the decoding is no use of the open scene's.
    noteScene();
    std::size_t done = 0;
    while (!aheadQueue_.empty() && (done == 0 || done < bytes)) {
        const BitmapData& bitmap = *aheadQueue_.back()->bitmap;
        aheadQueue_.pop_back();
        if (bitmap.hasPixels()) continue;
        bitmap.prepare();
        done += std::max<std::size_t>(1, bitmap.decodedBytes());
    }
    sceneStart_ = BitmapData::useClock();
    return !aheadQueue_.empty();
}

void Library::setPrepareArt(bool on) { prepareArtOn() = on; }

bool Library::prepareArt() { return prepareArtOn(); }

std::size_t Library::decodedBytes() const {
    std::size_t total = 0;
    for (auto& symbol : symbols_)
        if (symbol.bitmap) total += symbol.bitmap->decodedBytes();
    return total;
}

void Library::setArtBudget(std::size_t bytes) { budget() = bytes; }

std::size_t Library::artBudget() { return budget(); }

std::size_t Library::releaseUnused() {
    return currentLibrary() ? currentLibrary()->releaseUnheld(budget()) : 0;
}

void Library::setCurrent(std::shared_ptr<Library> library) { currentLibrary() = std::move(library); }

const std::shared_ptr<Library>& Library::current() { return currentLibrary(); }

DisplayObjectPtr Library::create(const std::string& name) {
    if (!currentLibrary()) throw std::logic_error("Library: create(\"" + name + "\") before a library was loaded");
    return currentLibrary()->make(name);
}

void Library::registerFactory(const std::string& linkage, ClassFactory factory) {
    classes()[linkage] = std::move(factory);
}

void Library::unregisterClass(const std::string& linkage) { classes().erase(linkage); }

bool Library::isRegistered(const std::string& linkage) { return classes().count(linkage) != 0; }

void Library::setTextFactory(TextFactory factory) { textFactory() = std::move(factory); }

DisplayObjectPtr Library::instantiate(const std::shared_ptr<const Timeline>& owner, const Timeline::Span& span) {
    switch (span.content) {
        case Timeline::Span::Text:
            // An empty factory means none is set, and the built-in TextField is used.
            if (auto& make = textFactory()) return make(span.text);
            return makeTextField(span.text);
        case Timeline::Span::Shape: return makeShape(span.shape);
        case Timeline::Span::SymbolRef: break;
    }
    if (!span.symbol) return std::make_shared<Sprite>();  // reported by the reader
    // A clip instance starts on the span's "frame", whichever frame of the
    // span the holder entered it on.
    return instantiateSymbol(owner, *span.symbol, span.frame, span.playing);
}

DisplayObjectPtr Library::instantiateSymbol(const std::shared_ptr<const void>& owner, const Symbol& symbol,
                                            int frame, std::optional<bool> playing) {
    if (symbol.kind == Symbol::Image) return std::make_shared<LibraryBitmap>(symbol.bitmap, symbol.x, symbol.y);
    MovieClip::Construction c;
    // Aliasing constructor: the pointer leads to the timeline but shares ownership with owner, so
    // whoever keeps it keeps the symbols alive too.
    c.timeline = std::shared_ptr<const Timeline>(owner, &symbol.timeline);
    c.symbol = &symbol;
    c.frame = frame;
    c.playing = playing;
    // Factories take no arguments, so the construction data reaches the clip through prepared,
    // which must live until the clip is constructed.
    MovieClip::Prepared prepared(&c);
    MovieClipPtr clip;
    // A plain build takes the same path as a symbol with no registered class.
    auto it = plainConstruction ? classes().end() : classes().find(symbol.linkage());
    if (it != classes().end()) {
        clip = it->second();
        // Catches a factory that returned null and one whose object never took the prepared data,
        // and so has not received its timeline.
        if (!clip || !prepared.taken())
            throw std::logic_error(symbol.where() + ": the class registered as " + symbol.linkage() +
                                   " did not construct a MovieClip");
    } else {
        clip = std::make_shared<MovieClip>();
    }
    return clip;
}

}  // namespace rt
